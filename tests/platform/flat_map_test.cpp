// The sorted-vector map behind object variables and features, checked against std::map.
#include "ZrSceneLib/ZrFlatMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

template <class K, class V, class MakeKey>
void AgreesWithStdMapUnderRandomEdits(MakeKey makeKey, int keySpace, int steps) {
    platform::FlatMap<K, V> flat;
    std::map<K, V> ref;
    std::mt19937 rng(7);
    for (int step = 0; step < steps; ++step) {
        const K k = makeKey(static_cast<int>(rng() % keySpace));
        switch (rng() % 4) {
        case 0:
        case 1:
            flat[k] = V(step);
            ref[k] = V(step);
            break;
        case 2:
            ASSERT_EQ(flat.erase(k), ref.erase(k)) << step;
            break;
        default: {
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
                EXPECT_THROW(flat.at(k), std::out_of_range);
            }
        }
        }
        ASSERT_EQ(flat.size(), ref.size());
    }
    // Iteration in key order, entry for entry.
    std::vector<std::pair<K, V>> seen(flat.begin(), flat.end());
    EXPECT_EQ(seen, (std::vector<std::pair<K, V>>(ref.begin(), ref.end())));
}

TEST(PlatformFlatMap, NumberKeysBehaveAsAStdMapForFewAndManyEntries) {
    auto key = [](int n) { return static_cast<long>(n) * 37 - 500; }; // negatives too
    AgreesWithStdMapUnderRandomEdits<long, long>(key, 6, 400);
    AgreesWithStdMapUnderRandomEdits<long, long>(key, 300, 4000);
}

TEST(PlatformFlatMap, TextKeysBehaveAsAStdMapForFewAndManyEntries) {
    // Names of one length differ in their last characters only; short and heap-held names mix.
    auto key = [](int n) {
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
    EXPECT_EQ(m.at(std::string_view("ABCD", 3)), 2);
    EXPECT_EQ(m.count("A"), 0u);
    EXPECT_EQ(m.count(""), 0u);
    m[""] = 3;
    EXPECT_EQ(m.begin()->first, "");
}

} // namespace
