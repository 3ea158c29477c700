// The bed sample run by the host program through the plug-in's entry points: each bed's calls
// and positions, the components the catalogue assemblies expand into, the BB bed's drop by its
// align table and its print text; a bed standing in a planning group built as it is alone.
#include "grouped_planning.h"
#include "sample_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::Json;

class BedSample : public sampletest::SampleTest {
protected:
    BedSample() : SampleTest("beds") {}
};

TEST_F(BedSample, EachBedShowsItsCallsPositionsAndExpandedComponents) {
    ASSERT_EQ(code, 0) << err.str();
    for (const char* line : {
             "C_BRAKVEL_BETT_PO (8300115) \"bed-modular\"",
             "assembly \"bett_rahmen_2\"",
             "article \"weissUK-53-180\" x 1",
             "article \"weissKP-180\" x 1",
             "assembly \"bett_kopfteil_2polster\"",
             "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN (8300142)",
             "[70|2] C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE (8300143)",
             "article \"weissBSK-Q\" x 1",
             "C_BRAKVEL_BETT_SOLO_PO (8300127) \"bed-single\"",
             "article \"weissnachtkonsole_eiche\" x 1",
             "article \"weissLED-KT\" x 1",
             "[5455|87874] article position (30010)",
             "article \"weissPOL-140\" x 1",
             "C_BRAKVEL_BETT_SOLO_BG_PO (8300134) \"bed-solo\"",
             "assembly \"solo_seite_li\"",
             "assembly \"solo_seite_re_led\"",
             "C_BRAKVEL_CL_LATTENROST (8300136)",
             "article \"weissLR-180\" x 1",
             "assembly \"regal_180\"",
             "article \"weissSE-EI\" x 1",
             "trace lines: 0, caught exceptions: 0",
         })
        EXPECT_TRUE(Says(line)) << line << "\n" << out.str();
    EXPECT_EQ(Object("bed-single")["string"].value("10542", ""), "weissSB140-L");
    EXPECT_EQ(Object("bed-solo")["string"].value("10542", ""), "weissSBG180-WM");
    EXPECT_EQ(Object("bed-bb")["double"].value("8300714", 0.0), 520.0 - 107.0);
}

TEST_F(BedSample, TheBBBedStandsAgainstTheSideboardAndPrintsItsTotalDepth) {
    ASSERT_EQ(code, 0) << err.str();
    const Json& bb = Object("bed-bb");
    EXPECT_EQ(bb["pos"], Json::array({2500, 1900, 0}));
    EXPECT_TRUE(Says("drop bed-bb, placed, hit sideboard")) << out.str();
    EXPECT_TRUE(Says("view 10 \"bed-bb\": text Gesamttiefe 215cm")) << out.str();
}

// The first object of that class in o's tree, null when none.
const Json* FindClass(const Json& o, long classId) {
    if (o.value("class", 0L) == classId)
        return &o;
    if (const auto it = o.find("children"); it != o.end())
        for (const Json& c : *it)
            if (const Json* found = FindClass(c, classId))
                return found;
    return nullptr;
}

// Ordered from the accessory catalogue, the solo bed's slatted base carries that catalogue's
// programme; it still finds its article in its own range table, on the first pass as on the
// tenth, and orders it under the accessory catalogue alone.
TEST(BedSampleSlattedBase, OrdersTheSameAccessoryArticleOnEveryPass) {
    const std::string accessory = "INSERT INTO ctp VALUES ('CTP_BRAKVEL_ARTIKEL_IM_ZUB1_S', "
                                  "'progschalter', 'C_BRAKVEL_CL_LATTENROST', 'JA');";
    for (long passes : {1, 2, 10}) {
        SCOPED_TRACE(std::to_string(passes) + " passes");
        Json planning = fixture::SampleRun::Planning("beds");
        planning["steps"] = Json::array({{{"recompute", passes}}});
        const fixture::SampleRun run("beds", planning, accessory);
        ASSERT_EQ(run.exitCode, 0) << run.summary;
        const Json* base = FindClass(run.Object("bed-solo"), 8300136);
        ASSERT_NE(base, nullptr) << run.summary;
        const Json* call = fixture::SampleRun::Child(*base, 50, 0);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(fixture::SampleRun::Str(*call, "1000"), "LR-180");
        EXPECT_EQ(fixture::SampleRun::PosText(fixture::SampleRun::Child(*base, 55, 1)), "LR-180");
        EXPECT_EQ(fixture::SampleRun::Child(*base, 51, 1), nullptr);
        EXPECT_EQ(fixture::SampleRun::Str(*base, "10500"), "ZUB1");
        EXPECT_EQ(fixture::SampleRun::Str(*base, "10513"), "ZUB1");
    }
}

// A bed standing in a planning group (larger than it, of no programme) is built as it is alone:
// its drawers read and write the bed, and nothing lands on the group above it.
TEST(BedSampleInAGroup, TheBedIsBuiltAsAloneAndTheGroupKeepsNothing) {
    for (const char* bed : {"bed-modular", "bed-bb", "bed-solo"})
        fixture::ExpectBuiltAsAloneInANewGroup("beds", bed);
}

} // namespace
