// The sorted-vector map behind object variables and features, checked against std::map.
#include "ZrSceneLib/ZrFlatMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs steps random edits on a FlatMap and a std::map side by side and fails at the first
// disagreement. The fixed seed 7 makes every run draw the same keys and operations. A small
// keySpace keeps the map short and revisits keys often, while a large one makes it grow.
template <class K, class V, class MakeKey>
void AgreesWithStdMapUnderRandomEdits(MakeKey makeKey, int keySpace, int steps) {
    platform::FlatMap<K, V> flat;
    std::map<K, V> ref;
    std::mt19937 rng(7);
    for (int step = 0; step < steps; ++step) {
        const K k = makeKey(static_cast<int>(rng() % keySpace));
        // Draws 0 and 1 both write, so writes are half of all steps and the map fills up despite
        // the erasures.
        switch (rng() % 4) {
        case 0:
        case 1:
            flat[k] = V(step);
            ref[k] = V(step);
            break;
        case 2:
            // erase returns how many entries it removed, so the results must agree on both 0 for
            // an absent key and 1 for a present one.
            ASSERT_EQ(flat.erase(k), ref.erase(k)) << step;
            break;
        default: {
            // The lookup forms Find, count, find and at must agree with each other and with
            // std::map, whether the key is present or absent.
            const auto* held = flat.Find(k);
            const auto it = ref.find(k);
            ASSERT_EQ(held != nullptr, it != ref.end()) << step;
            ASSERT_EQ(flat.count(k), ref.count(k));
            ASSERT_EQ(flat.find(k) == flat.end(), it == ref.end());
            if (held) {
                EXPECT_EQ(*held, it->second);
                EXPECT_EQ(flat.at(k), it->second);
                EXPECT_EQ(flat.find(k)->second, it->second);
            } else {
                // As in std::map, at on an absent key throws rather than inserting it.
                EXPECT_THROW(flat.at(k), std::out_of_range);
            }
        }
        }
        // The size is checked after every step, so a lost or duplicated entry fails at the step
        // that caused it.
        ASSERT_EQ(flat.size(), ref.size());
    }
    // Iteration in key order, entry for entry.
    std::vector<std::pair<K, V>> seen(flat.begin(), flat.end());
    EXPECT_EQ(seen, (std::vector<std::pair<K, V>>(ref.begin(), ref.end())));
}

TEST(PlatformFlatMap, NumberKeysBehaveAsAStdMapForFewAndManyEntries) {
    // Keys are spaced 37 apart from -500: n = 0 gives -500 and n = 5 gives -315, so keySpace 6
    // gives only negative keys. n = 299 gives 10563.
    auto key = [](int n) { return static_cast<long>(n) * 37 - 500; }; // negatives too
    AgreesWithStdMapUnderRandomEdits<long, long>(key, 6, 400);
    AgreesWithStdMapUnderRandomEdits<long, long>(key, 300, 4000);
}

TEST(PlatformFlatMap, TextKeysBehaveAsAStdMapForFewAndManyEntries) {
    // Names of one length differ in their last characters only; short and heap-held names mix.
    auto key = [](int n) {
        // n = 4 gives "FN_BRAKVEL_LONG_FEATURE_NAME_4_L" and n = 3 gives "F_3_S", so long and
        // short keys share digits and suffixes.
        return (n % 3 ? std::string("FN_BRAKVEL_LONG_FEATURE_NAME_") : std::string("F_")) +
               std::to_string(n % 97) + (n % 2 ? "_S" : "_L");
    };
    AgreesWithStdMapUnderRandomEdits<std::string, double>(key, 6, 400);
    AgreesWithStdMapUnderRandomEdits<std::string, double>(key, 300, 4000);
}

TEST(PlatformFlatMap, TextKeysAreFoundByViewWithoutAMatchOnAPrefix) {
    platform::FlatMap<std::string, long> m;
    m["AB"] = 1;
    m["ABC"] = 2;
    // The view covers "ABC" of "ABCD", so the lookup must honour the view's length and land on the
    // entry for "ABC", not "AB".
    EXPECT_EQ(m.at(std::string_view("ABCD", 3)), 2);
    // "A" and "" are prefixes of both keys but are not keys themselves, so neither may count as
    // found.
    EXPECT_EQ(m.count("A"), 0u);
    EXPECT_EQ(m.count(""), 0u);
    m[""] = 3;
    // The empty text sorts before every other key, so it must come first in iteration.
    EXPECT_EQ(m.begin()->first, "");
}

} // namespace

TEST(PlatformFlatMap, HeldTextsSurviveGrowthShiftsCopiesAndMoves) {
    // Values long enough to live on the heap: every move and copy of an entry must carry them.
    auto text = [](int n) { return "a value too long to be kept inline #" + std::to_string(n); };
    platform::FlatMap<long, std::string> flat;
    std::map<long, std::string> ref;
    std::mt19937 rng(3);
    for (int step = 0; step < 3000; ++step) {
        const long k = static_cast<long>(rng() % 80);
        if (rng() % 3) {
            flat[k] = text(step);
            ref[k] = text(step);
        } else {
            ASSERT_EQ(flat.erase(k), ref.erase(k));
        }
        // This runs at steps 250, 750, 1250 and so on, in the middle of the edits rather than at
        // their start.
        if (step % 500 == 250) {
            // A copy is independent of its source; a moved-from map is empty and usable.
            platform::FlatMap<long, std::string> copy(flat);
            flat.clear();
            EXPECT_TRUE(flat.empty());
            flat = copy;
            copy[-1] = "only in the copy";
            // Keys are drawn from 0 to 79, so the reference never holds -1. The restored map must
            // not see the copy's later write.
            EXPECT_EQ(flat.count(-1), ref.count(-1));
            platform::FlatMap<long, std::string> moved(std::move(copy));
            // The moved-from map is checked empty and then written to, to show it is still usable.
            EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): documented state
            copy[1] = "x";
            EXPECT_EQ(moved.at(-1), "only in the copy");
        }
        using Entries = std::vector<std::pair<long, std::string>>;
        // Entries are compared in order after every step, so each held text must survive every
        // shift and regrowth.
        ASSERT_EQ(Entries(flat.begin(), flat.end()), Entries(ref.begin(), ref.end()));
    }
}
