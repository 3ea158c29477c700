// The row base of a hinged-door wardrobe: neighbours on either side by whole-face contact or by
// a short ray, basic or add-on unit, shared middle sides, the height-difference message.
#include "recorded_calls.h"
#include "wardrobe_scene.h"

#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include <limits>

namespace wardrobetest {
namespace {

constexpr char kLeftHigher[] = "GrundAnbauHoehenUnterschiedLinks";
constexpr char kRightHigher[] = "GrundAnbauHoehenUnterschiedRechts";

class RowBase : public WardrobeScene {
protected:
    // Outer side thickness 19 mm, middle side 16 mm, and row kind "DT".
    void SetUp() override {
        WardrobeScene::SetUp();
        SideThicknesses();
        FinishCatalogue();
    }
    C_BRAKVEL_GA_SCHRA_PO* RowWardrobe(double x, double dz = 2200, const std::string& cft = "",
                                       const std::string& prog = "VQ10") {
        auto* w = Wardrobe(x, 1000, 600, dz, prog);
        w->AddString(VAR_ZR_GA_TYP_VORGABE_S, "DT", true);
        if (!cft.empty())
            w->F_SS(ZR_CFT, cft);
        return w;
    }
    static std::string Side(CPO_ZR* w, long var) { return w->GetStringLocal(var, "-"); }
};

TEST_F(RowBase, AWardrobeStandingAloneHasBothOuterSidesAndNoNeighbours) {
    auto* w = RowWardrobe(0);
    // What an earlier recompute found beside it is forgotten.
    w->AddString(VAR_BRAKVEL_NACHBAR_LI_CFT_S, "1", true);
    w->AddLong(VAR_BRAKVEL_NACHBAR_LI_L, 1, true);
    w->AddString(VAR_BRAKVEL_NACHBAR_RE_CFT_S, "1", true);
    w->AddLong(VAR_BRAKVEL_NACHBAR_RE_L, 1, true);
    w->SetPos(0, 0, 120); // lifted: the row base puts it on the floor
    w->Run();
    EXPECT_EQ(w->GetPosZ(), 0.0);
    EXPECT_FALSE(w->HasString(VAR_BRAKVEL_NACHBAR_LI_CFT_S));
    EXPECT_FALSE(w->HasLong(VAR_BRAKVEL_NACHBAR_LI_L));
    EXPECT_FALSE(w->HasString(VAR_BRAKVEL_NACHBAR_RE_CFT_S));
    EXPECT_FALSE(w->HasLong(VAR_BRAKVEL_NACHBAR_RE_L));
    EXPECT_EQ(Side(w, VAR_BRAKVEL_SEITE_LI_S), "seite_li");
    EXPECT_EQ(Side(w, VAR_BRAKVEL_SEITE_RE_S), "seite_re");
    EXPECT_EQ(w->GetStringLocal(VAR_ZR_GA_TYP_S, ""), "DT");
    EXPECT_EQ(w->GetDoubleLocal(VAR_ZR_GA_SEITENDICKE_1_D, 0), 19.0);
    EXPECT_EQ(w->GetDoubleLocal(VAR_ZR_GA_SEITENDICKE_2_D, 0), 19.0);
    EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_GRUNDANBAU_S, ""), "G");
    EXPECT_EQ(Messages(w, kLeftHigher) + Messages(w, kRightHigher), 0);
}

TEST_F(RowBase, ARowOfThreeSharesItsMiddleSidesAndHasOneBasicUnit) {
    auto* a = RowWardrobe(0, 2200, "A1");
    auto* b = RowWardrobe(1000, 2200, "B1");
    auto* c = RowWardrobe(2000, 2200, "C1");
    for (auto* w : {a, b, c})
        w->Run();
    EXPECT_EQ(Side(a, VAR_BRAKVEL_SEITE_LI_S), "seite_li");
    EXPECT_EQ(Side(a, VAR_BRAKVEL_SEITE_RE_S), "seite_mi");
    EXPECT_EQ(Side(b, VAR_BRAKVEL_SEITE_LI_S), "seite_mi");
    EXPECT_EQ(Side(b, VAR_BRAKVEL_SEITE_RE_S), "seite_mi");
    EXPECT_EQ(Side(c, VAR_BRAKVEL_SEITE_LI_S), "seite_mi");
    EXPECT_EQ(Side(c, VAR_BRAKVEL_SEITE_RE_S), "seite_re");
    // Each records its neighbours' cabinet-form types.
    EXPECT_EQ(Side(b, VAR_BRAKVEL_NACHBAR_LI_CFT_S), "A1");
    EXPECT_EQ(Side(b, VAR_BRAKVEL_NACHBAR_RE_CFT_S), "C1");
    EXPECT_EQ(b->GetLongLocal(VAR_BRAKVEL_NACHBAR_LI_L, 0), 1);
    EXPECT_EQ(b->GetLongLocal(VAR_BRAKVEL_NACHBAR_RE_L, 0), 1);
    // The first is the basic unit, the others are add-on units.
    EXPECT_EQ(a->GetStringLocal(VAR_BRAKVEL_GRUNDANBAU_S, ""), "G");
    EXPECT_EQ(b->GetStringLocal(VAR_BRAKVEL_GRUNDANBAU_S, ""), "A");
    EXPECT_EQ(c->GetStringLocal(VAR_BRAKVEL_GRUNDANBAU_S, ""), "A");
    for (auto* w : {a, b, c})
        EXPECT_EQ(Messages(w, kLeftHigher) + Messages(w, kRightHigher), 0);
}

TEST_F(RowBase, TheHeightMessageGoesToTheLowerWardrobeOnly) {
    // Lower on the right: its left face lies wholly against the higher one.
    auto* high = RowWardrobe(0, 2300);
    auto* low = RowWardrobe(1000, 2200);
    high->Run();
    low->Run();
    EXPECT_EQ(Messages(low, kLeftHigher), 1);
    EXPECT_EQ(Messages(low, kRightHigher), 0);
    EXPECT_EQ(Messages(high, kLeftHigher) + Messages(high, kRightHigher), 0);
    EXPECT_EQ(Side(low, VAR_BRAKVEL_SEITE_LI_S), "seite_mi");
    // The higher one's face is not covered: no contact, and the ray takes row wardrobes not.
    EXPECT_EQ(Side(high, VAR_BRAKVEL_SEITE_RE_S), "seite_re");

    // Lower on the left.
    auto* low2 = RowWardrobe(3000, 2200);
    auto* high2 = RowWardrobe(4000, 2300);
    low2->Run();
    high2->Run();
    EXPECT_EQ(Messages(low2, kRightHigher), 1);
    EXPECT_EQ(Messages(low2, kLeftHigher), 0);
    EXPECT_EQ(Messages(high2, kLeftHigher) + Messages(high2, kRightHigher), 0);
}

TEST_F(RowBase, HeightsAreComparedExactly) {
    auto* a = RowWardrobe(0, 2200.0004);
    auto* b = RowWardrobe(1000, 2200);
    a->Run();
    b->Run();
    EXPECT_EQ(Messages(a, kRightHigher), 1);
    EXPECT_EQ(Messages(b, kLeftHigher), 1);
}

TEST_F(RowBase, OnTheLeftOnlyARowWardrobeIsANeighbourOnTheRightAnyPlanningObject) {
    // A corner wardrobe covering the whole left face is no row neighbour; what was recorded on
    // that side stays as it was.
    Generic(CLASSID_BRAKVEL_ECKSCHRANK_PO, -1000, 1000, 600, 2300);
    auto* w = RowWardrobe(0);
    w->AddString(VAR_BRAKVEL_NACHBAR_LI_CFT_S, "old", true);
    w->Run();
    EXPECT_EQ(Side(w, VAR_BRAKVEL_NACHBAR_LI_CFT_S), "old");
    EXPECT_FALSE(w->HasLong(VAR_BRAKVEL_NACHBAR_LI_L));
    EXPECT_EQ(Side(w, VAR_BRAKVEL_SEITE_LI_S), "seite_li");
    EXPECT_EQ(Messages(w, kLeftHigher), 0);

    // On the right a shelf element covering the face is a neighbour (and its height counts).
    CPO_ZR* shelf = Generic(CLASSID_BRAKVEL_REGALELEMENT_PO, 1000, 500, 600, 2400);
    shelf->F_SS(ZR_CFT, "R");
    w->Run();
    EXPECT_EQ(Side(w, VAR_BRAKVEL_NACHBAR_RE_CFT_S), "R");
    EXPECT_EQ(Side(w, VAR_BRAKVEL_SEITE_RE_S), "seite_mi");
    EXPECT_EQ(Messages(w, kRightHigher), 1);
}

TEST_F(RowBase, AModularWardrobeFoundByTheRayMakesAnAddOnUnitInTheRangesProgrammesOnly) {
    // 10 mm to the left, lower than the wardrobe so it does not cover the face.
    CPO_ZR* modular = Generic(CLASSID_BRAKVEL_MSCHRANK_PO, -1010, 1000, 600, 1800);
    modular->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_dt");
    modular->F_SS(ZR_CFT, "M");
    auto* vq = RowWardrobe(0, 2200, "", "VQ10");
    vq->Run();
    EXPECT_EQ(Side(vq, VAR_BRAKVEL_NACHBAR_LI_CFT_S), "M");
    EXPECT_EQ(vq->GetLongLocal(VAR_BRAKVEL_NACHBAR_LI_L, 0), 1);
    EXPECT_EQ(Side(vq, VAR_BRAKVEL_SEITE_LI_S), "seite_mi");
    EXPECT_EQ(vq->GetStringLocal(VAR_ZR_GRUNDANBAU_S, ""), "G");
    EXPECT_EQ(vq->GetStringLocal(VAR_BRAKVEL_GRUNDANBAU_S, ""), "A");
    // Found by the ray only: no height message whatever its height.
    EXPECT_EQ(Messages(vq, kLeftHigher), 0);

    vq->AddString(VAR_ZR_PROGRAMM_S, "MEVR", true);
    vq->Run();
    EXPECT_EQ(vq->GetStringLocal(VAR_BRAKVEL_GRUNDANBAU_S, ""), "G");
}

TEST_F(RowBase, AModularWardrobeOnTheRightIsFoundByTheRayToo) {
    auto* vq = RowWardrobe(0, 2200, "", "VQ10");
    CPO_ZR* modular = Generic(CLASSID_BRAKVEL_MSCHRANK_PO, 1010, 1000, 600, 1800);
    modular->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_dt");
    vq->Run();
    EXPECT_EQ(vq->GetLongLocal(VAR_BRAKVEL_NACHBAR_RE_L, 0), 1);
    EXPECT_EQ(vq->GetStringLocal(VAR_BRAKVEL_GRUNDANBAU_S, ""), "A");
    // Anything else the ray meets is no neighbour.
    modular->m_ClassId = CLASSID_BRAKVEL_GA_SCHRA_PO;
    vq->Run();
    EXPECT_FALSE(vq->HasLong(VAR_BRAKVEL_NACHBAR_RE_L));
}

TEST_F(RowBase, CabinetFormContoursAreUsedOnlyWhenTheyHaveThePoints) {
    platform::TestHooks::Get().callLog = true;
    // Form "1" without a contour: the corner points, so the left neighbour is still found.
    RowWardrobe(0);
    auto* w = RowWardrobe(1000, 2200, "1");
    w->Run();
    EXPECT_EQ(Side(w, VAR_BRAKVEL_SEITE_LI_S), "seite_mi");
    auto rects = recorded::Of<recorded::RectangleProbe>();
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(rects[0].P1(), "-19,600,0");
    EXPECT_EQ(rects[0].Mode(), "7");
    EXPECT_EQ(rects[1].P1(), "1019,600,0");
    EXPECT_EQ(rects[1].Mode(), "3");

    // With a contour: points 6, 6 and 1 on the left, 4, 4 and 3 on the right moved along y.
    platform::TestHooks::Get().calls.clear();
    std::vector<CZrPoint> bottom, top;
    for (int i = 1; i <= 6; ++i) {
        bottom.emplace_back(i * 10.0, i * 20.0, 0.0);
        top.emplace_back(i * 10.0, i * 20.0, 2200.0);
    }
    w->SetCftContour(bottom, top);
    w->Run();
    rects = recorded::Of<recorded::RectangleProbe>();
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(rects[0].P1(), "41,120,0");
    EXPECT_EQ(rects[0].P2(), "41,120,2200");
    EXPECT_EQ(rects[0].P3(), "-9,20,0");
    EXPECT_EQ(rects[1].P1(), "40,61,0");
    EXPECT_EQ(rects[1].P2(), "40,61,2200");
    EXPECT_EQ(rects[1].P3(), "30,41,0");

    // Form "2_BS" moves only the right probe, to points 3, 3 and 2.
    platform::TestHooks::Get().calls.clear();
    w->F_SS(ZR_CFT, "2_BS");
    w->Run();
    rects = recorded::Of<recorded::RectangleProbe>();
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(rects[0].P1(), "-19,600,0");
    EXPECT_EQ(rects[1].P1(), "30,41,0");
    EXPECT_EQ(rects[1].P3(), "20,21,0");
}

TEST_F(RowBase, TheRowToolsGetTheirArguments) {
    auto* w = RowWardrobe(0);
    w->AddDouble(VAR_ZR_DZ_MIN_D, 1800, true);
    w->AddString(VAR_ZR_ANSCHLAG_S, "R", true);
    w->AddString(VAR_ZR_VAR1_S, "v1", true);
    w->AddString(VAR_ZR_VAR5_S, "v5", true);
    w->AddString(VAR_ZR_GA_PARAM_S, "p", true);
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 7, true);
    platform::TestHooks::Get().callLog = true;
    w->Run();
    const auto ga = Calls("ClTools::GA_SetGrundAnbauMitNachbarFindung");
    ASSERT_EQ(ga.size(), 1u);
    EXPECT_EQ(ga[0].args,
              (std::vector<std::string>{w->I(false), "DT", "16", "1800", "10", "100", "false"}));
    const auto art = Calls("ClTools::GA_Artikelfindung");
    ASSERT_EQ(art.size(), 1u);
    // No limit on the sizes (the lowest double) nor on the type group.
    const std::string none = Zr2String(std::numeric_limits<double>::lowest());
    EXPECT_EQ(art[0].args, (std::vector<std::string>{
                               w->I(false), "2",     "G",    "R",  "7",  "v1", "",   "",
                               "",          "v5",    "p",    "",   none, none, none, "-2147483647",
                               "-1",        "false", "1023", "-1", "-1", "-1"}));
    EXPECT_EQ(Calls("ClTools::GA_SetDist4VerschiebungUmSeitendicke").size(), 1u);
}

} // namespace
} // namespace wardrobetest
