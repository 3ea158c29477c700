// Drop placement of the corner wardrobe: the row placement with the side thicknesses of a row,
// the recompute beside a modular or sliding-door wardrobe, nothing more beside anything else.
#include "eck_scene.h"
#include "recorded_calls.h"

#include "plugin_support.h"

#include "PikrelTrace/Sinks.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/ZrTables.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"

namespace wardrobetest {
namespace {

using Strings = std::vector<std::string>;

class CornerDrop : public CornerScene {
protected:
    void SetUp() override {
        CornerScene::SetUp();
        SideThicknesses();
        Corner();
        FinishCatalogue();
        platform::TestHooks::Get().callLog = true;
    }
    // Drops the corner wardrobe onto hit (or onto nothing) at side 4; the placement's result.
    bool DropOn(CPO_ZR* hit, double atX = 5000) {
        GetVarGlobalTemp()->AddLongTemp(GTMP_ZR_DROP_SEITE_L, DROP_ZR_SEITE_RECHTS);
        scene.mc().SetDropState(corner, hit, CZrPoint());
        double m[4][4];
        CZrMath3D::MatTranslation(m, atX, 0, 0);
        const bool placed = corner->SetAlignByDrop(1, m);
        scene.mc().ClearDropState();
        return placed;
    }
    // The row placements as (mode, outer side, middle side, row kind).
    static std::vector<Strings> Placements() {
        std::vector<Strings> out;
        for (const auto& p : recorded::Of<recorded::RowPlacement>())
            out.push_back({p.Mode(), p.OuterSide(), p.MiddleSide(), p.RowKind()});
        return out;
    }
    static size_t Moves() {
        return Calls("CPO_ZR::MovePOLeftRight").size() + Calls("CPO_ZR::MovePOFrontBack").size();
    }
};

TEST_F(CornerDrop, InARowTheSideThicknessesGoToTheRowPlacement) {
    corner->AddString(VAR_ZR_GA_TYP_S, "DT", true);
    ASSERT_TRUE(DropOn(nullptr));
    EXPECT_EQ(Placements(), (std::vector<Strings>{{"1", "19", "16", "DT"}}));
    // The middle side is asked for before the outer side, both without selectors.
    EXPECT_EQ(CtpLookups(CTP_ZR_MITTELSEITE_DICKE_D),
              (std::vector<std::pair<std::string, std::string>>{{"", ""}}));
    const auto ctp = recorded::Of<recorded::CtpLookup>();
    ASSERT_EQ(ctp.size(), 2u);
    EXPECT_EQ(ctp[0].Key(), CTP_ZR_MITTELSEITE_DICKE_D);
    EXPECT_EQ(ctp[1].Key(), CTP_ZR_AUSSENSEITE_DICKE_D);
    EXPECT_EQ(ctp[1].Flag(), "false");
}

TEST_F(CornerDrop, OutsideARowTheSidesCountZero) {
    ASSERT_TRUE(DropOn(nullptr, 2500));
    EXPECT_EQ(Placements(), (std::vector<Strings>{{"1", "0", "0", ""}}));
    // Placed where it was dropped, and nothing more.
    EXPECT_DOUBLE_EQ(corner->GetPosX(), 2500);
    EXPECT_EQ(Moves(), 0u);
    EXPECT_EQ(corner->GetBaseRunCount(), 0);
    EXPECT_TRUE(platform::GetSinks().journal.empty());
}

struct HitCase {
    const char* name;
    long hitClass;
    bool recomputes;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

const HitCase kHits[] = {
    {"SlidingDoorWardrobe", CLASSID_BRAKVEL_MSCHRANK_STS_PO, true},
    {"ModularWardrobe", CLASSID_BRAKVEL_MSCHRANK_PO, true},
    {"HingedDoorWardrobe", CLASSID_BRAKVEL_GA_SCHRA_PO, false},
    {"ShelfElement", CLASSID_BRAKVEL_REGALELEMENT_PO, false},
    {"AnotherCornerWardrobe", CLASSID_BRAKVEL_ECKSCHRANK_PO, false},
};

class CornerDropOn : public CornerDrop, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CornerDropOn, BesideAModularOrSlidingDoorWardrobeItBuildsItselfAgain) {
    const HitCase& c = GetParam();
    CPO_ZR* hit = Generic(c.hitClass, 0, 2000, 600, 2200);
    ASSERT_TRUE(DropOn(hit));
    // Flush beside the hit, backs aligned; the moves are by nothing.
    EXPECT_DOUBLE_EQ(corner->GetPosX(), 2000);
    EXPECT_DOUBLE_EQ(corner->GetPosY(), 600 - 1200);
    if (c.recomputes) {
        EXPECT_EQ(ArgsOf("CPO_ZR::MovePOLeftRight"),
                  (std::vector<Strings>{{corner->I(false), "0"}}));
        EXPECT_EQ(ArgsOf("CPO_ZR::MovePOFrontBack"),
                  (std::vector<Strings>{{corner->I(false), "0"}}));
    } else {
        EXPECT_EQ(Moves(), 0u);
    }
    EXPECT_EQ(corner->GetBaseRunCount(), c.recomputes ? 1 : 0);
    EXPECT_EQ(corner->ChildRunRequested(), c.recomputes);
    // The recompute runs after the moves, so it sees where the corner wardrobe ended.
    EXPECT_EQ(plugintest::MovesAndRecomputes(), c.recomputes ? "MR" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerDropOn, ::testing::ValuesIn(kHits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerDrop, AFailedRowPlacementEndsTheDrop) {
    CPO_ZR* hit = Generic(CLASSID_BRAKVEL_MSCHRANK_STS_PO, 0, 2000, 600, 2200);
    platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::GA_SetAlignByDrop"] = false;
    EXPECT_FALSE(DropOn(hit));
    EXPECT_TRUE(Calls("CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo").empty());
    EXPECT_EQ(Moves(), 0u);
    EXPECT_EQ(corner->GetBaseRunCount(), 0);
}

TEST_F(CornerDrop, AFailureInsideThePlacementIsCaughtAndReportsFalse) {
    platform::TestHooks::Get().ThrowOn("CClAlignAndDrop::GA_SetAlignByDrop");
    EXPECT_FALSE(DropOn(nullptr));
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, "C_BRAKVEL_ECKSCHRANK_PO::SetAlignByDrop");
}

} // namespace
} // namespace wardrobetest
