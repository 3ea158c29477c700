// Drop placement of the sliding-door wardrobe: the row placement with the side thicknesses, the
// corrections beside a corner wardrobe and a shelf wardrobe with the recompute after them, and
// the master placement when the row placement fails.
#include "plugin_support.h"
#include "recorded_calls.h"

#include "modular_wardrobes/BrakvelModularKeys.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"

#include "PikrelTrace/Sinks.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

constexpr char kFile[] = "modular_wardrobes/C_BRAKVEL_MSCHRANK_STS_PO.cpp";
constexpr char kName[] = "C_BRAKVEL_MSCHRANK_STS_PO::SetAlignByDrop";

class StsPlacement : public plugintest::PluginSceneTest {
protected:
    void SetUp() override {
        SideThicknesses();
        wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_STS_PO).dim(1000, 600, 2200);
        Programme(wardrobe, "VQ20");
        wardrobe->AddString(VAR_ZR_GA_TYP_S, "DT", true);
        platform::TestHooks::Get().callLog = true;
    }
    // An object the wardrobe can be dropped on: class id, depth and construction type.
    CPO_ZR* Hit(long classId, double depth, const std::string& constrType) {
        return scene.addGeneric(classId, true)
            .dim(800, depth, 2200)
            .feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, constrType);
    }
    // A corner wardrobe of cabinet form cft with the two end values cl and cr.
    CPO_ZR* Corner(const std::string& cft, double cl, double cr,
                   const std::string& constrType = "") {
        return scene.addGeneric(CLASSID_BRAKVEL_ECKSCHRANK_PO, true)
            .dim(1200, 600, 2200)
            .feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, constrType)
            .feature(ZR_CFT, cft)
            .feature(ZR_CFT_CL, cl)
            .feature(ZR_CFT_CR, cr);
    }
    // Drops the wardrobe onto hit (null: onto nothing) at side; the placement's result.
    bool DropOn(CPO_ZR* hit, long side) {
        platform::TestHooks::Get().scriptedHit = hit;
        GetVarGlobalTemp()->AddLongTemp(GTMP_ZR_DROP_SEITE_L, side);
        double m[4][4];
        CZrMath3D::MatTranslation(m, 5000, 0, 0);
        return wardrobe->SetAlignByDrop(1, m);
    }
    static Strings Distances(const char* op) {
        Strings out;
        for (const auto& move : recorded::Of<recorded::Move>(op))
            out.push_back(move.Distance());
        return out;
    }
    static Strings Sideways() { return Distances(recorded::Move::kSideways); }
    static Strings FrontBack() { return Distances(recorded::Move::kFrontBack); }
    // The row placements as (mode, outer side, middle side, row kind).
    static std::vector<Strings> RowPlacements() {
        std::vector<Strings> out;
        for (const auto& p : recorded::Of<recorded::RowPlacement>())
            out.push_back({p.Mode(), p.OuterSide(), p.MiddleSide(), p.RowKind()});
        return out;
    }
    void RowPlacementFails() {
        platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::GA_SetAlignByDrop"] = false;
    }

    CPO_ZR* wardrobe = nullptr;
};

TEST_F(StsPlacement, TheRowPlacementGetsTheSideThicknessesOnlyInARow) {
    ASSERT_TRUE(DropOn(nullptr, 0));
    wardrobe->AddString(VAR_ZR_GA_TYP_S, "", true);
    ASSERT_TRUE(DropOn(nullptr, 0));
    EXPECT_EQ(RowPlacements(),
              (std::vector<Strings>{{"1", "19", "16", "DT"}, {"1", "0", "0", ""}}));
    // Without a hit object the placement stands as made.
    EXPECT_TRUE(Sideways().empty());
    EXPECT_TRUE(FrontBack().empty());
    EXPECT_EQ(wardrobe->GetBaseRunCount(), 0);
    EXPECT_TRUE(platform::GetSinks().journal.empty());
}

struct MoveCase {
    const char* name;
    const char* cft; // corner wardrobe's cabinet form; nullptr: the hit is no corner wardrobe
    double cl, cr;
    const char* constrType;
    double hitDepth;
    long side;
    // expected, one entry per move and recompute
    Strings sideways, frontBack;
    long recomputes;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

const MoveCase kMoves[] = {
    {"CornerRightSide", "1", 5, 5, "", 600, 8, {"22"}, {"17"}, 1},
    {"CornerLeftSide", "1", 5, 5, "", 600, 4, {"-22"}, {"0"}, 1},
    {"CornerNoSide", "1", 5, 5, "", 600, 0, {"0"}, {"0"}, 1},
    {"CornerUnequalEnds", "1", 5, 7, "", 600, 8, {"0"}, {"0"}, 1},
    {"CornerOtherForm", "2", 5, 5, "", 600, 8, {"0"}, {"0"}, 1},
    {"ShelfRightSide", nullptr, 0, 0, "ct_schra_regal", 300, 8, {"0"}, {"300"}, 1},
    {"ShelfLeftSide", nullptr, 0, 0, "ct_schra_regal", 450, 4, {"0"}, {"150"}, 1},
    {"ShelfNoSide", nullptr, 0, 0, "ct_schra_regal", 300, 0, {"0"}, {"0"}, 1},
    // A corner wardrobe that is a shelf wardrobe too gets both corrections.
    {"CornerShelfRightSide", "1", 5, 5, "ct_schra_regal", 300, 8, {"22", "0"}, {"17", "300"}, 2},
    {"CornerShelfNoSide", "1", 5, 5, "ct_schra_regal", 300, 0, {"0", "0"}, {"0", "0"}, 2},
    {"ModularDoorWardrobe", nullptr, 0, 0, "ct_schra_dt", 300, 8, {}, {}, 0},
};

class StsPlacementBeside : public StsPlacement, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(StsPlacementBeside, MovesAndRecomputes) {
    const MoveCase& c = GetParam();
    CPO_ZR* hit = c.cft ? Corner(c.cft, c.cl, c.cr, c.constrType)
                        : Hit(CLASSID_BRAKVEL_MSCHRANK_PO, c.hitDepth, c.constrType);
    if (c.cft)
        hit->SetDimY(c.hitDepth);
    EXPECT_TRUE(DropOn(hit, c.side));
    EXPECT_EQ(Sideways(), c.sideways);
    EXPECT_EQ(FrontBack(), c.frontBack);
    EXPECT_EQ(wardrobe->GetBaseRunCount(), c.recomputes);
    EXPECT_TRUE(Distances("CClAlignAndDrop::SetAlignByDrop_Masterpo").empty());
    // Each recompute runs after its moves, so it sees where the wardrobe ended.
    std::string order;
    for (long i = 0; i < c.recomputes; ++i)
        order += "MR";
    EXPECT_EQ(plugintest::MovesAndRecomputes(), order);
}

INSTANTIATE_TEST_SUITE_P(Cases, StsPlacementBeside, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StsPlacement, TheMovesShiftTheWardrobeAfterTheRowPlacement) {
    CPO_ZR* hit = Hit(CLASSID_BRAKVEL_MSCHRANK_PO, 300, "ct_schra_regal");
    ASSERT_TRUE(DropOn(hit, DROP_ZR_SEITE_LINKS));
    // Flush left of the hit (its P3 on the hit's P4), backs aligned, then 300 along its y axis.
    EXPECT_DOUBLE_EQ(wardrobe->GetPosX(), -1000);
    EXPECT_DOUBLE_EQ(wardrobe->GetPosY(), 300 - 600 + 300);
}

struct FallbackCase {
    const char* name;
    bool shelf;
    long side;
    Strings frontBack; // empty: no move and no recompute
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

const FallbackCase kFallbacks[] = {
    {"ShelfRightSide", true, 8, {"600"}},
    {"ShelfLeftSide", true, 4, {"600"}},
    {"ShelfNoSide", true, 0, {"0"}},
    {"OtherHit", false, 8, {}},
};

class StsPlacementFallback : public StsPlacement,
                             public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(StsPlacementFallback, MasterPlacementThenTheShelfCorrection) {
    const FallbackCase& c = GetParam();
    CPO_ZR* hit =
        c.shelf ? Hit(CLASSID_BRAKVEL_MSCHRANK_PO, 300, "ct_schra_regal") : Corner("1", 5, 5);
    RowPlacementFails();
    EXPECT_TRUE(DropOn(hit, c.side));
    EXPECT_EQ(Distances("CClAlignAndDrop::SetAlignByDrop_Masterpo").size(), 1u);
    EXPECT_EQ(FrontBack(), c.frontBack);
    EXPECT_EQ(Sideways(), c.frontBack.empty() ? Strings{} : Strings{"0"});
    EXPECT_EQ(wardrobe->GetBaseRunCount(), c.frontBack.empty() ? 0 : 1);
    EXPECT_EQ(plugintest::MovesAndRecomputes(), c.frontBack.empty() ? "" : "MR");

    // One journal line for the master placement, whatever follows.
    const auto& journal = platform::GetSinks().journal;
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].kind, "LogCLFStampLO");
    EXPECT_EQ(journal[0].instanceId, wardrobe->GetInstanzIdent());
    EXPECT_EQ(journal[0].objData, wardrobe->I(false));
    EXPECT_EQ(journal[0].line, plugintest::SourceLineOf(kFile, "LogCLFStampLO("));
    EXPECT_EQ(journal[0].func, kName);
    EXPECT_EQ(journal[0].text, "SetAlignByDrop_Masterpo");
}

INSTANTIATE_TEST_SUITE_P(Cases, StsPlacementFallback, ::testing::ValuesIn(kFallbacks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StsPlacement, WithoutAHitTheMasterPlacementStandsAtTheDropPoint) {
    RowPlacementFails();
    ASSERT_TRUE(DropOn(nullptr, DROP_ZR_SEITE_LINKS));
    EXPECT_DOUBLE_EQ(wardrobe->GetPosX(), 5000);
    EXPECT_TRUE(FrontBack().empty());
    EXPECT_EQ(wardrobe->GetBaseRunCount(), 0);
    EXPECT_EQ(platform::GetSinks().journal.size(), 1u);
}

TEST_F(StsPlacement, AFailedMasterPlacementIsTheOnlyPlainFalse) {
    CPO_ZR* hit = Hit(CLASSID_BRAKVEL_MSCHRANK_PO, 300, "ct_schra_regal");
    RowPlacementFails();
    platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::SetAlignByDrop_Masterpo"] = false;
    EXPECT_FALSE(DropOn(hit, DROP_ZR_SEITE_LINKS));
    EXPECT_TRUE(Sideways().empty());
    EXPECT_TRUE(FrontBack().empty());
    EXPECT_EQ(wardrobe->GetBaseRunCount(), 0);
    EXPECT_TRUE(platform::GetSinks().journal.empty());
}

TEST_F(StsPlacement, AFailureInsideThePlacementIsCaughtAndReportsFalse) {
    CPO_ZR* hit = Corner("1", 5, 5);
    platform::TestHooks::Get().ThrowOn("CClAlignAndDrop::GA_SetAlignByDrop");
    EXPECT_FALSE(DropOn(hit, DROP_ZR_SEITE_LINKS));
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, kName);
    EXPECT_TRUE(Sideways().empty());
    EXPECT_EQ(wardrobe->GetBaseRunCount(), 0);
}

} // namespace
