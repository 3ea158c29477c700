// The GUID registry: counter-form GUIDs by number, any other text by text, checked against a
// plain map. The objects' part in it (construction, SetGUID, destruction) is in core_test.
#include "ZrSceneLib/ZrGuidRegistry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <random>
#include <string>

namespace {

TEST(PlatformGuidRegistry, AgreesWithAPlainMapUnderRandomSetsAndForgets) {
    // Stand-in objects: the registry only stores and compares the pointers.
    static char pool[8];
    auto object = [](int i) { return reinterpret_cast<CPO_ZR*>(pool + i); };
    // Counter numbers in sequence, scattered and huge; their lower-case twins and other texts.
    auto guid = [](int k) {
        switch (k % 5) {
        case 0:
        case 1:
            return platform::CounterGuid(static_cast<std::uint64_t>(k));
        case 2:
            return platform::CounterGuid(static_cast<std::uint64_t>(k) << 36);
        case 3: {
            std::string g = platform::CounterGuid(static_cast<std::uint64_t>(k) * 0xABC);
            for (char& c : g)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return g;
        }
        default:
            return "{given-" + std::to_string(k) + "}";
        }
    };
    platform::GuidRegistry reg;
    std::map<std::string, CPO_ZR*> ref;
    std::mt19937 rng(11);
    // Enough keys to grow the table several times; forgets in between shift probe runs.
    for (int step = 0; step < 60000; ++step) {
        const std::string g = guid(static_cast<int>(rng() % 6000));
        CPO_ZR* obj = object(static_cast<int>(rng() % 4) + 1);
        switch (rng() % 3) {
        case 0:
            reg.Set(g, obj);
            ref[g] = obj;
            break;
        case 1:
            reg.Forget(g, obj);
            if (auto it = ref.find(g); it != ref.end() && it->second == obj)
                ref.erase(it);
            break;
        default:
            break;
        }
        const auto it = ref.find(g);
        ASSERT_EQ(reg.Find(g), it == ref.end() ? nullptr : it->second) << step << " " << g;
        if (std::uint64_t n = 0; platform::CounterGuidNumber(g, n)) {
            ASSERT_EQ(reg.FindNumber(n), reg.Find(g)) << step << " " << g;
        }
    }
    for (const auto& [g, obj] : ref)
        ASSERT_EQ(reg.Find(g), obj) << g;
}

TEST(PlatformGuidRegistry, TheCounterFormIsExact) {
    std::uint64_t n = 0;
    EXPECT_EQ(platform::CounterGuid(42), "{00000000-0000-0000-0000-00000000002A}");
    EXPECT_TRUE(platform::CounterGuidNumber("{00000000-0000-0000-0000-00000000002A}", n));
    EXPECT_EQ(n, 42u);
    EXPECT_TRUE(platform::CounterGuidNumber("{00000000-0000-0000-0000-FFFFFFFFFFFF}", n));
    EXPECT_EQ(n, 0xFFFFFFFFFFFFu);
    for (const char* other : {"{00000000-0000-0000-0000-00000000002a}", // lower case
                              "{00000000-0000-0000-0000-00000000002A",  // no brace
                              "{00000000-0000-0000-0000-0000000002A}",  // 11 digits
                              "{00000000-0000-0000-0001-00000000002A}", // other prefix
                              "{00000000-0000-0000-0000-00000000002G}", ""})
        EXPECT_FALSE(platform::CounterGuidNumber(other, n)) << other;
    EXPECT_TRUE(platform::CounterGuidNumber("{00000000-0000-0000-0000-00000000002a}", n, true));
    EXPECT_EQ(n, 42u);
}

} // namespace
