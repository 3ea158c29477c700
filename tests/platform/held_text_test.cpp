// Text variables as objects hold them: inline short texts, shared long ones, and the answer of a
// write that says whether the value changed.
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrHeldText.h"
#include "ZrSceneLib/ZrTextBlock.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

const std::string k15 = "abcdefghijklmno";  // the longest inline text
const std::string k16 = "abcdefghijklmnop"; // the shortest shared one

// Each case writes first, then second, to key 7 of a fresh object and checks the change flag the
// write returns and what every read gives back.
TEST(PlatformHeldText, AWriteSaysWhetherTheTextChangedAndTheReadGivesItBack) {
    struct Case {
        const char* what;
        std::string first, second;
    };
    const std::vector<Case> cases = {
        {"empty, again", "", ""},
        {"empty to one character", "", "a"},
        {"inline, equal", k15, std::string(k15)},
        {"inline, last character differs", k15, "abcdefghijklmnX"},
        {"inline to shared, same prefix", k15, k16},
        {"shared to inline, same prefix", k16, k15},
        {"shared, equal", k16, std::string(k16)},
        {"shared, last character differs", k16, "abcdefghijklmnoX"},
        {"shared, middle differs", std::string(200, 'x'),
         std::string(99, 'x') + "y" + std::string(100, 'x')},
        {"shared, one longer", std::string(40, 'x'), std::string(41, 'x')},
        {"NUL inside, inline", "a\0b"s, "a\0c"s},
        {"trailing NUL counts", "abc", "abc\0"s},
        {"NUL inside, shared", "0123456789\0abcdefgh"s, "0123456789\0abcdefgX"s},
        {"NUL only", ""s, std::string(20, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPO_ZR o;
        // The key is new on a fresh object, so even an empty first text reports a change.
        EXPECT_TRUE(o.AddString(7, c.first));
        EXPECT_FALSE(o.AddString(7, c.first));
        EXPECT_EQ(o.GetStringLocal(7, "def"), c.first);
        // Texts compare by their full length, NULs included. "abc" against "abc\0" has 3 against 4
        // characters, so it counts as a change.
        EXPECT_EQ(o.AddString(7, c.second), c.first != c.second);
        EXPECT_EQ(o.GetStringLocal(7, "def"), c.second);
        EXPECT_EQ(o.GetStringGlobal(7, "def"), c.second);
        EXPECT_EQ(o.Strings().at(7).View(), c.second);
        // Compares the held value with a HeldText built from the first text. They are equal
        // exactly when the case's two texts are.
        EXPECT_EQ(o.Strings().at(7) == platform::HeldText(c.first), c.first == c.second);
        // Temporaries are a separate store from the variables and are read back with their own
        // getter.
        o.AddStringTemp(7, c.second);
        EXPECT_EQ(o.GetStringLocalTemp(7, "def"), c.second);
    }
}

TEST(PlatformHeldText, EqualLongTextsShareOneCopyThatGoesWithItsLastHolder) {
    // Counts are taken relative to before, since other tests may still hold shared texts, and this
    // text is held by no one else.
    const std::size_t before = platform::HeldText::SharedCount();
    const std::string text = "a text no other test holds, long enough to be shared";
    {
        CPO_ZR a, b;
        a.AddString(1, text);
        b.AddString(2, std::string(text));
        EXPECT_EQ(platform::HeldText::SharedCount(), before + 1);
        // Equal long texts in two objects point at the same characters, which is why the count
        // rose by one and not two.
        EXPECT_EQ(a.Strings().at(1).data(), b.Strings().at(2).data());
        a.AddString(1, text + "!");
        // a's new text needs a copy of its own, while b keeps the old one.
        EXPECT_EQ(platform::HeldText::SharedCount(), before + 2);
        EXPECT_EQ(b.GetStringLocal(2, ""), text);
        b.AddString(2, "short");
        // b's short text is held inline, so the old long copy loses its last holder and goes.
        EXPECT_EQ(platform::HeldText::SharedCount(), before + 1);
        b.AddString(2, text + "!");
        // b writes a text equal to a's and joins a's copy, so the count stays at before + 1.
        EXPECT_EQ(b.Strings().at(2), a.Strings().at(1));
        EXPECT_TRUE(a.DelString(1));
        // b still holds the copy, so deleting a's variable keeps it alive.
        EXPECT_EQ(platform::HeldText::SharedCount(), before + 1);
    }
    EXPECT_EQ(platform::HeldText::SharedCount(), before);
}

TEST(PlatformHeldText, AWriteOfAPartOfTheHeldTextTakesItBeforeTheOldOneGoes) {
    // 128 characters: 64 'a' then 64 'b'. Assigning its own view is no change and returns false.
    platform::HeldText t(std::string(64, 'a') + std::string(64, 'b'));
    EXPECT_FALSE(t.Assign(t.View()));
    // The view points into the held copy, so the new text must be taken before the old copy is
    // released. 128 - 60 = 68 characters remain.
    EXPECT_TRUE(t.Assign(t.View().substr(60)));
    EXPECT_EQ(t.View(), std::string(4, 'a') + std::string(64, 'b'));
    // 68 - 60 leaves the last 8 'b', short enough to go inline.
    EXPECT_TRUE(t.Assign(t.View().substr(60)));
    EXPECT_EQ(t.View(), std::string(8, 'b'));
    // Shrinking an inline text by one character from its own inline storage, which overlaps its
    // destination.
    EXPECT_TRUE(t.Assign(t.View().substr(1)));
    EXPECT_EQ(t.View(), std::string(7, 'b'));
}

TEST(PlatformHeldText, MapsOfTextsCopyMoveAndIterateInKeyOrder) {
    // Random writes and erasures of short and long texts against a std::map; copies taken on the
    // way stay as they were while the source changes.
    auto text = [](unsigned n) {
        // Multiples of 3 give short decimal texts. All other n give one of 50 long texts, so equal
        // long values recur.
        return n % 3 == 0 ? std::to_string(n)
                          : "a value too long to be kept inline #" + std::to_string(n % 50);
    };
    platform::StringVars flat;
    std::map<long, std::string> ref;
    std::vector<std::pair<platform::StringVars, std::map<long, std::string>>> copies;
    std::mt19937 rng(5);
    for (int step = 0; step < 3000; ++step) {
        // Keys run from -20 to 39, so negative keys are included.
        const long k = static_cast<long>(rng() % 60) - 20;
        if (rng() % 3) {
            const std::string v = text(rng());
            flat[k].Assign(v);
            ref[k] = v;
        } else {
            ASSERT_EQ(flat.erase(k), ref.erase(k));
        }
        // Snapshots taken at steps 7, 407, 807 and so on pair the map with the reference as it was
        // at that step.
        if (step % 400 == 7)
            copies.emplace_back(flat, ref);
        if (step % 900 == 11) {
            // At steps 11, 911, 1811 and 2711 the map is moved out and back, and it must keep its
            // entries.
            platform::StringVars moved(std::move(flat));
            flat = std::move(moved);
        }
    }
    auto entries = [](const platform::StringVars& m) {
        std::vector<std::pair<long, std::string>> out;
        for (const auto& [k, v] : m)
            out.emplace_back(k, v.Str());
        return out;
    };
    using Entries = std::vector<std::pair<long, std::string>>;
    EXPECT_EQ(entries(flat), Entries(ref.begin(), ref.end()));
    // Each snapshot must still match the reference taken with it, however the source changed
    // afterwards.
    for (const auto& [copy, was] : copies)
        EXPECT_EQ(entries(copy), Entries(was.begin(), was.end()));
}

// What a prefetch list takes of a text besides the object: the block its characters lie in when
// the object does not hold them, at the boundary of both forms.
TEST(PlatformHeldText, ATextsOutsideBlockIsItsCharactersWhenTheObjectDoesNotHoldThem) {
    const platform::HeldText inlineText(k15), sharedText(k16), empty;
    const std::string shortString = "abc", longString(40, 'l');
    const std::pair<const char*, std::size_t> none{nullptr, 0};
    EXPECT_EQ(platform::OutsideBlock(inlineText), none);
    EXPECT_EQ(platform::OutsideBlock(empty), none);
    EXPECT_EQ(platform::OutsideBlock(shortString), none);
    // A shared text reports its characters plus the terminator: 16 + 1 = 17 bytes.
    EXPECT_EQ(platform::OutsideBlock(sharedText),
              std::make_pair(sharedText.data(), k16.size() + 1));
    // The test expects a 40-character std::string to report its heap block of 41 bytes, and the
    // 3-character one none.
    EXPECT_EQ(platform::OutsideBlock(longString),
              std::make_pair(longString.data(), std::size_t{41}));
}

} // namespace
