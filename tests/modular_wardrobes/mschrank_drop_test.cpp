// Drop placement of a modular hinged-door wardrobe: the row placement, the corrections beside
// modular, hinged-door, shelf and corner wardrobes with their recomputes, the free-standing drop
// and the failures.
#include "plugin_support.h"
#include "recorded_calls.h"

#include "plugin/BrakvelKeys.h"

#include "PikrelTrace/Sinks.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr long kModular = 8300109;
constexpr long kHingedDoor = 8300130;
constexpr long kShelf = 8300139;
constexpr long kCorner = 8300124;

class MschrankDrop : public plugintest::PluginSceneTest {
protected:
    void SetUp() override {
        SideThicknesses();
        platform::TestHooks::Get().callLog = true;
        platform::RecordLinePushes(true);
    }
    // A modular wardrobe 800 wide and 600 deep, standing away from everything, in a row of the
    // given kind (empty: in none).
    CPO_ZR* Wardrobe(const std::string& programme, const std::string& type, const std::string& cft,
                     const std::string& rowKind = "DT") {
        CPO_ZR* w = scene.add(kModular).dim(800, 600, 2200).pos(3000, 2000, 0);
        Programme(w, programme);
        if (!rowKind.empty())
            w->AddString(VAR_ZR_GA_TYP_S, rowKind, true);
        w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, type);
        w->F_SS(ZR_CFT, cft);
        return w;
    }
    CPO_ZR* Hit(long classId, const std::string& type, double depth = 600) {
        CPO_ZR* hit = scene.add(classId).dim(1000, depth, 2200);
        hit->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, type);
        return hit;
    }
    // Drops w onto hit (null: onto nothing) at side; the placement's result.
    static bool DropOn(CPO_ZR* w, const CPO_ZR* hit, long side, double atX = 5000) {
        GetVarGlobalTemp()->AddLongTemp(GTMP_ZR_DROP_SEITE_L, side);
        platform::TestHooks::Get().scriptedHit = hit;
        double m[4][4];
        CZrMath3D::MatTranslation(m, atX, 0, 0);
        return w->SetAlignByDrop(1, m);
    }
    static std::vector<std::string> Distances(const char* op) {
        std::vector<std::string> out;
        for (const auto& move : recorded::Of<recorded::Move>(op))
            out.push_back(move.Distance());
        return out;
    }
    static std::vector<std::string> SidewaysMoves() { return Distances(recorded::Move::kSideways); }
    static std::vector<std::string> FrontBackMoves() {
        return Distances(recorded::Move::kFrontBack);
    }
    // Recomputes of the wardrobe run by its placement.
    static long Recomputes() {
        long n = 0;
        for (const auto& p : platform::GetSinks().pushes)
            n += p.func == "C_BRAKVEL_MSCHRANK_MASTERPO::Run";
        return n;
    }
    static double Sum(const std::vector<std::string>& moves) {
        double s = 0.0;
        for (const auto& m : moves)
            s += std::stod(m);
        return s;
    }
};

struct DropCase {
    const char* name;
    const char* programme;
    const char* ownType;
    const char* cft;
    long hitClass;
    const char* hitType;
    double hitDepth;
    long side;
    // expected
    std::vector<std::string> sideways;
    std::vector<std::string> frontBack;
    long recomputes;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

const DropCase kDrops[] = {
    // Beside another modular wardrobe: the outer side, toward the hit.
    {"RightOfModular",
     "VQ10",
     "ct_schra_dt",
     "",
     kModular,
     "ct_schra_dt",
     600,
     4,
     {"19"},
     {"0"},
     1},
    {"LeftOfModular",
     "EW20",
     "ct_schra_dt",
     "",
     kModular,
     "ct_schra_dt",
     600,
     8,
     {"-19"},
     {"0"},
     1},
    {"ModularNoSide", "VQ10", "ct_schra_dt", "", kModular, "ct_schra_dt", 600, 0, {"0"}, {"0"}, 1},
    // Beside a modular shelf wardrobe: a fixed move unless of cabinet form "6"; the fronts
    // line up (equal depths here, so by 0).
    {"RightOfModularShelf",
     "VQ10",
     "ct_schra_dt",
     "",
     kModular,
     "ct_schra_regal",
     600,
     4,
     {"30"},
     {"0", "0"},
     1},
    {"LeftOfModularShelf",
     "VQ10",
     "ct_schra_dt",
     "",
     kModular,
     "ct_schra_regal",
     600,
     8,
     {"-30"},
     {"0", "0"},
     1},
    {"ModularShelfFormSix",
     "VQ10",
     "ct_schra_dt",
     "6",
     kModular,
     "ct_schra_regal",
     600,
     4,
     {"19"},
     {"0"},
     1},
    {"ModularOutsideTheProgrammes",
     "MEVR",
     "ct_schra_dt",
     "",
     kModular,
     "ct_schra_dt",
     600,
     4,
     {},
     {},
     0},
    // Beside a hinged-door wardrobe.
    {"TwoDoorProgrammeBesideHingedDoor",
     "VQ20",
     "ct_schra_dt",
     "",
     kHingedDoor,
     "ct_schra_funk",
     600,
     4,
     {"19"},
     {"0"},
     1},
    {"ShelfLeftOfHingedDoor",
     "VQ20",
     "ct_schra_regal",
     "",
     kHingedDoor,
     "ct_schra_funk",
     600,
     8,
     {"15"},
     {"0"},
     1},
    {"ShelfRightOfHingedDoor",
     "VQ20",
     "ct_schra_regal",
     "",
     kHingedDoor,
     "ct_schra_funk",
     600,
     4,
     {"-15"},
     {"0"},
     1},
    // The single-door programmes move a second time: by the outer side beside a one- or
    // two-door hinged-door wardrobe, else by the move already made.
    {"SingleDoorBesideOneDoor",
     "VQ10",
     "ct_schra_dt",
     "",
     kHingedDoor,
     "ct_schra_ga_1dt",
     600,
     4,
     {"19", "19"},
     {"0"},
     2},
    {"SingleDoorBesideFunction",
     "VQ50",
     "ct_schra_dt",
     "",
     kHingedDoor,
     "ct_schra_funk",
     600,
     8,
     {"-19", "-19"},
     {"0"},
     2},
    {"ShelfSingleDoorBesideFunction",
     "TJ10",
     "ct_schra_regal",
     "",
     kHingedDoor,
     "ct_schra_funk",
     600,
     4,
     {"-15", "-15"},
     {"0"},
     2},
    // Made for a sloped ceiling: no first move; the second by the rule of the hit's form.
    {"RoofBesideTwoDoor",
     "VQ10",
     "ct_schra_dt_roof",
     "",
     kHingedDoor,
     "ct_schra_ga_2dt",
     600,
     8,
     {"-19"},
     {},
     1},
    {"RoofBesideFunction",
     "VQ10",
     "ct_schra_dt_roof",
     "",
     kHingedDoor,
     "ct_schra_funk",
     600,
     4,
     {"0"},
     {},
     1},
    {"RoofTwoDoorProgramme",
     "VQ20",
     "ct_schra_dt_roof",
     "",
     kHingedDoor,
     "ct_schra_ga_2dt",
     600,
     4,
     {},
     {},
     0},
    // Beside a shelf element: the fronts line up, without a recompute.
    {"BesideShelfElement", "MEVR", "ct_schra_dt", "", kShelf, "", 300, 4, {}, {"300"}, 0},
    {"BesideShelfElementFormSix", "MEVR", "ct_schra_dt", "6", kShelf, "", 300, 4, {}, {}, 0},
    // Beside a corner wardrobe: the row placement's position holds, rebuilt at once.
    {"RightOfCorner", "MEVR", "ct_schra_dt", "", kCorner, "", 600, 4, {"0"}, {"0"}, 1},
    {"LeftOfCorner", "VQ10", "ct_schra_dt", "", kCorner, "", 600, 8, {"0"}, {"0"}, 1},
    // Anything else: placed by the row placement only.
    {"OtherObject", "VQ10", "ct_schra_dt", "", 8300133, "", 600, 4, {}, {}, 0},
};

class MschrankDropBeside : public MschrankDrop, public ::testing::WithParamInterface<DropCase> {};

TEST_P(MschrankDropBeside, CorrectsThePlacementAndRecomputes) {
    const DropCase& c = GetParam();
    CPO_ZR* hit = Hit(c.hitClass, c.hitType, c.hitDepth);
    CPO_ZR* w = Wardrobe(c.programme, c.ownType, c.cft);
    ASSERT_TRUE(DropOn(w, hit, c.side));

    EXPECT_EQ(SidewaysMoves(), c.sideways);
    EXPECT_EQ(FrontBackMoves(), c.frontBack);
    EXPECT_EQ(Recomputes(), c.recomputes);
    // The row placement put it flush beside the hit, backs aligned; the moves add up.
    const double flushX = c.side == DROP_ZR_SEITE_LINKS ? -800.0 : 1000.0;
    EXPECT_DOUBLE_EQ(w->GetPosX(), flushX + Sum(c.sideways));
    EXPECT_DOUBLE_EQ(w->GetPosY(), c.hitDepth - 600.0 + Sum(c.frontBack));
    const auto placements = recorded::Of<recorded::RowPlacement>();
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].OuterSide(), "19");
    EXPECT_EQ(placements[0].MiddleSide(), "16");
    EXPECT_EQ(placements[0].RowKind(), "DT");
    EXPECT_TRUE(platform::GetSinks().catches.empty());
    // Each recompute runs right after the moves before it, so it sees where the wardrobe ended.
    const std::string order = plugintest::MovesAndRecomputes();
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == 'R') {
            EXPECT_TRUE(i > 0 && order[i - 1] == 'M') << order;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modular, MschrankDropBeside, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MschrankDrop, OutsideARowTheSidesCountAsNothing) {
    CPO_ZR* hit = Hit(kModular, "ct_schra_dt");
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", "", "");
    ASSERT_TRUE(DropOn(w, hit, DROP_ZR_SEITE_RECHTS));
    const auto placements = recorded::Of<recorded::RowPlacement>();
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].OuterSide(), "0");
    EXPECT_EQ(placements[0].MiddleSide(), "0");
    EXPECT_EQ(placements[0].RowKind(), "");
    EXPECT_EQ(SidewaysMoves(), std::vector<std::string>{"0"});
    EXPECT_DOUBLE_EQ(w->GetPosX(), 1000.0);
}

TEST_F(MschrankDrop, AFreeStandingDropPlacesTheWardrobeAndDoesNothingMore) {
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_regal", "");
    ASSERT_TRUE(DropOn(w, nullptr, DROP_ZR_SEITE_RECHTS, 2500));
    EXPECT_DOUBLE_EQ(w->GetPosX(), 2500.0);
    EXPECT_TRUE(SidewaysMoves().empty());
    EXPECT_TRUE(FrontBackMoves().empty());
    EXPECT_EQ(Recomputes(), 0);
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

TEST_F(MschrankDrop, AFailedRowPlacementNeitherMovesNorRecomputes) {
    CPO_ZR* hit = Hit(kModular, "ct_schra_regal");
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", "");
    platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::GA_SetAlignByDrop"] = false;
    EXPECT_FALSE(DropOn(w, hit, DROP_ZR_SEITE_RECHTS));
    EXPECT_DOUBLE_EQ(w->GetPosX(), 3000.0);
    EXPECT_TRUE(SidewaysMoves().empty());
    EXPECT_TRUE(FrontBackMoves().empty());
    EXPECT_EQ(Recomputes(), 0);
    EXPECT_TRUE(platform::TestHooks::Get()
                    .CallsOf("CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo")
                    .empty());
}

TEST_F(MschrankDrop, AFailureInsideThePlacementIsCaughtAndReportsFalse) {
    CPO_ZR* hit = Hit(kModular, "ct_schra_dt");
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", "");
    platform::TestHooks::Get().ThrowOn("CClAlignAndDrop::GA_SetAlignByDrop");
    EXPECT_FALSE(DropOn(w, hit, DROP_ZR_SEITE_RECHTS));
    ASSERT_EQ(platform::GetSinks().catches.size(), 1u);
    EXPECT_EQ(platform::GetSinks().catches[0].func, "C_BRAKVEL_MSCHRANK_PO::SetAlignByDrop");
    EXPECT_DOUBLE_EQ(w->GetPosX(), 3000.0);
    EXPECT_TRUE(SidewaysMoves().empty());
    EXPECT_EQ(Recomputes(), 0);
}

} // namespace
