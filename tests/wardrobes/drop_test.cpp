// Drop placement of a hinged-door wardrobe: the row placement, the sideways moves beside
// function and modular wardrobes, the recompute after them, the free-standing drop.
#include "recorded_calls.h"
#include "wardrobe_scene.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"

namespace wardrobetest {
namespace {

// Every test starts with side thicknesses, a finished catalogue and the call log on, so the
// recorded moves, placements and recomputes are those of the drop.
class Drop : public WardrobeScene {
protected:
    void SetUp() override {
        WardrobeScene::SetUp();
        SideThicknesses();
        FinishCatalogue();
        platform::TestHooks::Get().callLog = true;
    }
    // Drops w onto hit (or onto nothing) at side; returns the placement's result.
    bool DropOn(C_BRAKVEL_GA_SCHRA_PO* w, CPO_ZR* hit, long side, double atX = 5000) {
        // The drop side is read from the global temporary store, set here before the drop.
        GetVarGlobalTemp()->AddLongTemp(GTMP_ZR_DROP_SEITE_L, side);
        scene.mc().SetDropState(w, hit, CZrPoint());
        double m[4][4];
        CZrMath3D::MatTranslation(m, atX, 0, 0);
        // The drop state is cleared after the placement whatever it returns, so a later drop never
        // sees this hit.
        const bool placed = w->SetAlignByDrop(1, m);
        scene.mc().ClearDropState();
        return placed;
    }
    static std::vector<std::string> Moves() {
        std::vector<std::string> out;
        // Each sideways move as its distance text, e.g. "-19".
        for (const auto& move : recorded::Of<recorded::Move>(recorded::Move::kSideways))
            out.push_back(move.Distance());
        return out;
    }
    // Recomputes of the wardrobe run by its placement (the row base runs once in each).
    static size_t Recomputes() {
        // Each recompute runs this row-base call once, so the count of its calls is the count of
        // recomputes.
        return Calls("ClTools::GA_SetDist4VerschiebungUmSeitendicke").size();
    }
};

struct DropCase {
    const char* name;
    const char* programme;
    const char* ownType;
    long hitClass;
    const char* hitType;
    long side;
    // expected
    const char* move; // "" = no move
    size_t recomputes;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

// For a side other than DROP_ZR_SEITE_LINKS the wardrobe lands flush at x 1000, so a move of "-19"
// ends at 981. A move of "0" still counts as a move, while "" with 0 recomputes means neither
// happened.
const DropCase kDrops[] = {
    // Two function wardrobes keep both their sides.
    {"FunkRightOfFunk", "VQ10", "ct_schra_funk", 8300130, "ct_schra_funk", 4, "-19", 1},
    {"FunkLeftOfFunk", "VQ10", "ct_schra_funk", 8300130, "ct_schra_funk", 8, "19", 1},
    {"OrdinaryBesideFunk", "VQ10", "ct_schra_dt", 8300130, "ct_schra_funk", 8, "0", 1},
    {"FunkNoSide", "VQ10", "ct_schra_funk", 8300130, "ct_schra_funk", 0, "0", 1},
    {"OtherProgrammeBesideRowWardrobe", "MEVR", "", 8300130, "", 4, "0", 1},
    // Beside a modular hinged-door or shelf wardrobe, the opposite signs.
    {"RightOfModularShelf", "VQ10", "", 8300109, "ct_schra_regal", 4, "19", 1},
    {"LeftOfModularShelf", "VQ10", "", 8300109, "ct_schra_regal", 8, "-19", 1},
    {"RightOfModularDoors", "KZ20", "", 8300109, "ct_schra_dt", 4, "19", 1},
    {"BesideOtherModular", "VQ10", "", 8300109, "ct_sts", 4, "0", 1},
    {"ModularOutsideTheProgrammes", "MEVR", "", 8300109, "ct_schra_regal", 4, "", 0},
    {"OtherObject", "VQ10", "", 8300124, "", 4, "", 0},
};

class DropBeside : public Drop, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropBeside, MovesSidewaysAndRecomputes) {
    const DropCase& c = GetParam();
    // Only a hit of the row-wardrobe class is built as a wardrobe; every other class is a generic
    // object, and both get the construction type as a feature.
    CPO_ZR* hit = c.hitClass == CLASSID_BRAKVEL_GA_SCHRA_PO
                      ? Wardrobe(0, 1000, 600, 2200, "VQ10", c.hitType)
                      : Generic(c.hitClass, 0, 1000, 600, 2200);
    hit->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, c.hitType);
    auto* w = Wardrobe(3000, 800, 600, 2200, c.programme, c.ownType);
    ASSERT_TRUE(DropOn(w, hit, c.side));

    // The row placement put it flush beside the hit, then the move corrects it.
    const double flushX = c.side == DROP_ZR_SEITE_LINKS ? -800.0 : 1000.0;
    const double move = *c.move ? std::stod(c.move) : 0.0;
    EXPECT_DOUBLE_EQ(w->GetPosX(), flushX + move);
    EXPECT_EQ(Moves(), *c.move ? std::vector<std::string>{c.move} : std::vector<std::string>{});
    EXPECT_EQ(Recomputes(), c.recomputes);
    const auto placements = recorded::Of<recorded::RowPlacement>();
    ASSERT_EQ(placements.size(), 1u);
    // Whatever the case, the row placement receives the side thicknesses "19" outer and "16"
    // middle.
    EXPECT_EQ(placements[0].OuterSide(), "19");
    EXPECT_EQ(placements[0].MiddleSide(), "16");
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, DropBeside, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a hit the wardrobe is placed at x 2500 alone: no move, no recompute, nothing caught.
TEST_F(Drop, AFreeStandingDropPlacesTheWardrobeAndDoesNothingMore) {
    auto* w = Wardrobe(0, 1000, 600, 2200, "VQ10", "ct_schra_funk");
    ASSERT_TRUE(DropOn(w, nullptr, 0, 2500));
    EXPECT_DOUBLE_EQ(w->GetPosX(), 2500);
    EXPECT_TRUE(Moves().empty());
    EXPECT_EQ(Recomputes(), 0u);
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

TEST_F(Drop, AFailedRowPlacementNeitherMovesNorRecomputes) {
    auto* hit = Wardrobe(0, 1000, 600, 2200, "VQ10", "ct_schra_funk");
    auto* w = Wardrobe(3000, 1000, 600, 2200, "VQ10", "ct_schra_funk");
    // The row placement is scripted to fail, so the wardrobe stays at x 3000.
    platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::GA_SetAlignByDrop"] = false;
    EXPECT_FALSE(DropOn(w, hit, 4));
    EXPECT_DOUBLE_EQ(w->GetPosX(), 3000);
    EXPECT_TRUE(Moves().empty());
    EXPECT_EQ(Recomputes(), 0u);
}

TEST_F(Drop, AFailureInsideThePlacementIsCaughtAndReportsFalse) {
    auto* w = Wardrobe(0);
    // The exception thrown inside the placement is caught once and the drop reports false.
    platform::TestHooks::Get().ThrowOn("CClAlignAndDrop::GA_SetAlignByDrop");
    EXPECT_FALSE(DropOn(w, nullptr, 0));
    ASSERT_EQ(platform::GetSinks().catches.size(), 1u);
}

TEST_F(Drop, TheRowKindIsHandedToThePlacement) {
    auto* w = Wardrobe(0);
    w->AddString(VAR_ZR_GA_TYP_S, "DT", true);
    ASSERT_TRUE(DropOn(w, nullptr, 0));
    const auto placements = recorded::Of<recorded::RowPlacement>();
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].RowKind(), "DT");
    // The "1" handed on is the mode DropOn passes to SetAlignByDrop.
    EXPECT_EQ(placements[0].Mode(), "1"); // the host's, passed on
}

} // namespace
} // namespace wardrobetest
