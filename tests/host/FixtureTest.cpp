// The shared fixture itself: what other folders' tests build on.
#include "fixture.h"

#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

namespace {

class FixtureTest : public fixture::SceneTest {};

// A finish defined with one number maps to itself, and one defined with two maps the first number
// to the second; the value entry gives the family found for a finish value.
TEST_F(FixtureTest, FinishesAreDefinedPerProgrammeAsTheFinishLookupsReadThem) {
    scene.defineFinish("VQ10", 546);
    scene.defineFinish("VQ10", 500, 5000);
    scene.defineFinishValue("VQ10", 513, "weiss_hg", "lack");
    // The programme string ties the object to VQ10's finish definitions.
    CPO_ZR* w = scene.add(12345).str(VAR_ZR_PROGRAMM_S, "VQ10").str(VAR_ZR_HERSTELLER_S, "Brakvel");
    w->AddString(513, "weiss_hg", true);
    ClTools* tools = GetClTools();
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(w, 546, false, false), 546);
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(w, 500, false, false), 5000);
    // 541 was never defined for VQ10, so the lookup gives 0.
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(w, 541, false, false), 0);
    EXPECT_EQ(tools->GetAusfFamilie_VonProgproperties(w, 513, 0, false), "lack");
}

// Each chain call sets the named property on the object it returns.
TEST_F(FixtureTest, ObjectsCarryWhatTheChainSets) {
    CPO_ZR* top =
        scene.add(30012, "group").dim(1, 2, 3).pos(4, 5, 6).rotz(90).lng(1, 2).dbl(3, 4.5);
    CPO_ZR* part = scene.child(top, 10, 0, 30000).feature("F_S", "a").feature("G_D", 1.5).key(77);
    EXPECT_EQ(scene.hostScene().FindByRef("group"), top);
    EXPECT_TRUE(top->IsPlanningObject());
    // An object made by child is a part and not a planning object.
    EXPECT_FALSE(part->IsPlanningObject());
    EXPECT_EQ(top->GetRotZ(), 90);
    EXPECT_EQ(top->GetLongLocal(1, 0), 2);
    EXPECT_EQ(part->F_GD("G_D", 0, 0), 1.5);
    EXPECT_TRUE(part->IfIsKey(77));
    // The fixture's mc is the one that the global accessor returns.
    EXPECT_EQ(GetZrMc(), &scene.mc());
    scene.recompute(top);
    // One recompute of the top object also runs its part, and that part runs exactly once.
    EXPECT_EQ(part->RunCounterGetRunCounterThisSession(), 1);
}

} // namespace
