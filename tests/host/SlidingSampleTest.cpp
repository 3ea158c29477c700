// The sliding-door sample run by the host program, which loads the plug-in through its entry
// points: a three-door wardrobe beside a corner wardrobe and a shelf element, with its modules,
// side panels, sliding fronts, LED frame (its LED count back on the wardrobe), glass tops on both
// side panels, dampers and a mirror inside its right door, an LED light panel in its last module
// beside that mirror; a wardrobe set whose oak member fails the set's combination check and is
// removed; and a wardrobe dropped beside the shelf element.
#include "grouped_planning.h"
#include "sample_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fixture::SampleRun;
using host::Json;

class SlidingSample : public sampletest::SampleTest {
protected:
    SlidingSample() : SampleTest("sliding") {}

    static long Long(const Json& o, const char* index) { return o["long"].value(index, -1L); }
};

TEST_F(SlidingSample, TheThreeDoorWardrobeIsBuiltWithItsModulesSidesAndFronts) {
    ASSERT_EQ(code, 0) << out.str();
    const Json& w = Object("sts");
    // Its article from the front family and the mirror of the middle door, at 2400 mm.
    EXPECT_EQ(SampleRun::Str(w, "10542"), "weissSTS7240");
    EXPECT_EQ(SampleRun::Str(w, "8300827"), "fspiegel");

    // Three modules after the 18 mm outer side, 776 wide with 18 mm middle sides.
    EXPECT_EQ(Long(w, "8300701"), 3);
    for (long i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Json* m = SampleRun::Child(w, 33, i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ((*m)["pos"][0].get<double>(), 18 + (i - 1) * (776 + 18));
        EXPECT_EQ((*m)["dim"][0].get<double>(), 776);
    }
    // The side panels at both ends report their names and depths to the wardrobe.
    const Json* right = SampleRun::Child(w, 12, 0);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ((*right)["pos"][0].get<double>(), 2400 - 18);
    EXPECT_EQ(SampleRun::Str(w, "8300833"), "_sts_seite_li");
    EXPECT_EQ(SampleRun::Str(w, "8300834"), "_sts_seite_re");
    EXPECT_EQ(w["double"].value("8300835", 0.0), 650);
    EXPECT_EQ(w["double"].value("8300836", 0.0), 650);
    // The three sliding fronts of the front division are counted and report their set-off.
    const Json* division = SampleRun::Child(w, 13, 0);
    ASSERT_NE(division, nullptr);
    EXPECT_EQ(SampleRun::Str(*division, "1000"), "fa_3sts");
    EXPECT_EQ(Long(w, "8300892"), 3);
    EXPECT_EQ(SampleRun::Str(w, "8300816"), "alu_matt");
    // Beside the shelf element the planner is told it does not go with sliding doors; the corner
    // wardrobe is allowed for this programme.
    EXPECT_EQ(w["redbox"],
              Json::array({"RegalelementNichtMitSchweber", "NichtInVerbindungMitGlasAuflage"}));
}

TEST_F(SlidingSample, FrameTopsDampersAndTheMirrorAreOrdered) {
    ASSERT_EQ(code, 0) << out.str();
    const Json& w = Object("sts");
    // The LED frame: built under its LED count, its article by width and height, and the count
    // handed back to the wardrobe.
    const Json* frame = SampleRun::Child(w, 979, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SampleRun::Str(*frame, "1000"), "pprahmen_sts_led_4");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(w, 777779, 1)), "weissPPL3-240");
    EXPECT_EQ(Long(w, "8300779"), 4);
    // Glass tops on both side panels, ordered as a pair.
    EXPECT_EQ(SampleRun::Str(*SampleRun::Child(w, 129, 0), "1000"), "glasauflage_li");
    EXPECT_EQ(SampleRun::Str(*SampleRun::Child(w, 130, 0), "1000"), "glasauflage_re");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(w, 777930, 1)), "weissGAP3");
    EXPECT_EQ(SampleRun::Child(w, 777129, 1), nullptr);
    EXPECT_EQ(SampleRun::Child(w, 777130, 1), nullptr);
    // The three dampers for three doors, each with its hint.
    struct Damper {
        long main, index;
        const char* text;
        const char* hint;
    };
    for (const Damper& d : {Damper{542, 5429, "weissKD-3", "Kollisionsdaempfer fuer drei Tueren"},
                            Damper{543, 5439, "weissSE-3", "Selbsteinzug fuer die Aussentueren"},
                            Damper{544, 5449, "weissSEM-3", "Selbsteinzug fuer die Mitteltuer"}}) {
        SCOPED_TRACE(d.text);
        const Json* pos = SampleRun::Child(w, d.main, d.index);
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(SampleRun::PosText(pos), d.text);
        EXPECT_EQ(SampleRun::Str(*pos, "10604"), d.hint);
    }
    // The mirror inside the door right of the middle: its right variant and its article.
    const Json* mirror = SampleRun::Child(w, 60, 1);
    ASSERT_NE(mirror, nullptr);
    const Json* call = SampleRun::Child(*mirror, 10, 0);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(SampleRun::Str(*call, "1000"), "innenspiegel_R");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(*mirror, 110, 0)), "weissX42");
    EXPECT_FALSE(mirror->contains("redbox")); // at home in a sliding-door wardrobe
}

TEST_F(SlidingSample, TheSetMemberThatFailsTheCombinationCheckIsGone) {
    ASSERT_EQ(code, 0) << out.str();
    const Json& group = Object("group");
    const Json* white = SampleRun::Child(group, 1, 0);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(SampleRun::Str(*white, "10542"), "weissSTS7180");
    EXPECT_EQ(SampleRun::Child(group, 2, 0), nullptr);
    // The set is ordered under its own number.
    EXPECT_EQ(SampleRun::Str(group, "10542"), "weissVZ-2");
    EXPECT_FALSE(Says("group-oak"));
}

TEST_F(SlidingSample, TheWardrobeDroppedBesideTheShelfElementStandsFlushWithIt) {
    ASSERT_EQ(code, 0) << out.str();
    const Json& w = Object("dropped");
    // Right of the shelf element, fronts flush although it is deeper, and recomputed there.
    EXPECT_EQ(w["pos"], Json::array({4400, 0, 0}));
    EXPECT_EQ(SampleRun::Str(w, "10542"), "weissSTS7180");
    EXPECT_EQ(Long(w, "8300701"), 2);
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(w, 542, 5429)), "weissKD-2");
    EXPECT_TRUE(Says("drop dropped, placed, hit regal"));
}

// What a user reads in the summary of `make run`.
TEST_F(SlidingSample, TheSummaryShowsWhatThePlannerChose) {
    ASSERT_EQ(code, 0) << out.str();
    for (const char* text :
         {"C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK (8300110)  776 x 650 x 2200 at (18, 0, 0)",
          "assembly \"pprahmen_sts_led_4\"", "C_BRAKVEL_CL_PPRAHMEN (8300122)",
          "ERP article \"weissSTS7240\"", "assembly \"glasauflage_li\"",
          "assembly \"glasauflage_re\"", "1 x \"weissGAP3\"", "1 x \"weissPPL3-240\"",
          "1 x \"weissKD-3\"", "1 x \"weissSE-3\"", "1 x \"weissSEM-3\"",
          "assembly \"innenspiegel_R\"", "1 x \"weissX42\"", "ERP article \"weissVZ-2\""})
        EXPECT_TRUE(Says(text)) << text;
}

// The LED light panel high in the last module: behind the glass front on the right its article
// is the glass one, and beside the interior mirror it tells the planner the two do not go
// together. The dropped wardrobe's panel, behind a plain front and without a mirror, does not.
TEST_F(SlidingSample, TheLightPanelBesideTheMirror) {
    ASSERT_EQ(code, 0) << out.str();
    auto panel = [](const Json& w, long module) -> const Json* {
        const Json* m = SampleRun::Child(w, 33, module);
        const Json* carcass = m ? SampleRun::Child(*m, 130, 0) : nullptr;
        return carcass ? SampleRun::Child(*carcass, 40, 0) : nullptr;
    };
    const Json* p = panel(Object("sts"), 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((*p)["class"], 8300137);
    const Json* call = SampleRun::Child(*p, 15, 0);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(SampleRun::Str(*call, "1000"), "LBG-80");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(*p, 888888, 1)), "weissLBG-80");
    EXPECT_EQ((*p)["redbox"], Json::array({"NichtInVerbindungMitInnenspiegel"}));

    const Json* plain = panel(Object("dropped"), 2);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(*plain, 888888, 1)), "weissLB-80");
    EXPECT_FALSE(plain->contains("redbox"));
    EXPECT_TRUE(Says("1 x \"weissLBG-80\""));
}

// The three-door wardrobe standing in a planning group (larger than it, of no programme) is built
// as it is alone: its side panels and sliding fronts report to it, its glass tops take their
// depths from them, its mirror is at home there, and nothing lands on the group above it.
TEST(SlidingSampleInAGroup, TheWardrobeIsBuiltAsAloneAndTheGroupKeepsNothing) {
    fixture::ExpectBuiltAsAloneInANewGroup("sliding", "sts");
}

} // namespace
