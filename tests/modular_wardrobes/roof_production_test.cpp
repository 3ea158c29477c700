// The sloped-ceiling special production of the modular wardrobe: which roofs allow the cut,
// the low side and forced hinge, the height left at the low side and the roof suffix, the
// top-board checks, and the warning for two roof-cut wardrobes side by side.
#include "mschrank_scene.h"

#include "PikrelTrace/Sinks.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace modultest {
namespace {

class RoofProduction : public MschrankScene {
protected:
    // A wardrobe of construction type ct at x, open for some time (run counter 3); the catalogue
    // allows the cut for ct when allowed.
    // The switch is read by construction type and type group tg.
    CPO_ZR* Make(const std::string& ct, bool allowed, double x = 0, long tg = 0) {
        CPO_ZR* w = Mschrank(ct, x);
        w->AddLong(VAR_ZR_TYPGRUPPE_L, tg, true);
        if (allowed)
            scene.ctp(CTP_BRAKVEL_DACHSCHRAEGE_ERLAUBT_L, ct, std::to_string(tg), "1");
        w->SetRunCounter(3);
        return w;
    }
    // The top board below w with one piece per width (flat when flat says so).
    CPO_ZR* TopBoard(CPO_ZR* w) {
        return scene.child(w, 10, 0, 9300).key(CLASSID_BRAKVEL_SCHRA_CL_KOR_OBERBODEN);
    }
    void Piece(CPO_ZR* board, long index, double dx, double dy, bool flat) {
        fixture::ObjectBuilder b =
            scene.child(board, 20, index, 9301).key(KEY_ZR_ROOF_TEIL).dim(dx, dy, 19);
        if (flat)
            b.key(KEY_ZR_OBERBODEN_TEIL);
    }
    // The sloped-ceiling special production of w.
    static void Produce(CPO_ZR* w) {
        dynamic_cast<C_BRAKVEL_MSCHRANK_PO&>(*w).SonderanfertigungDachschraege();
    }
    static std::string Feature(const CPO_ZR* w, const std::string& name) {
        return const_cast<CPO_ZR*>(w)->F_GS(name, "<none>", 0, false, false);
    }
    static double Lower(CPO_ZR* w) {
        return w->F_GD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, -1, 0, false, false);
    }
};

// Roofs low on one side, with the cut allowed: the doors open towards the high side.
TEST_F(RoofProduction, ARoofLowOnOneSideCutsTheWholeTop) {
    struct Case {
        std::string ct;
        long low;
        std::string hinge, direction;
        long messages;
    };
    const std::vector<Case> cases = {
        {"ct_schra_dt_roof", 8, "R", "L", 1},
        {"ct_schra_dt_roof", 2, "L", "R", 1},
        {"ct_schra_dt", 8, "R", "L", 0},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ct + " " + std::to_string(c.low));
        RoofForAll(1, c.low, 900, 1200);
        CPO_ZR* w = Make(c.ct, true, x += 3000);
        Produce(w);
        EXPECT_EQ(w->F_GL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 0, 0, false, false), 1);
        EXPECT_EQ(w->GetStringLocal(VAR_ZR_ANSCHLAG_FIX_S, ""), c.hinge);
        EXPECT_EQ(Feature(w, FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S), c.direction);
        EXPECT_EQ(Feature(w, FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S), "_roof");
        EXPECT_NEAR(Lower(w), 1200 + 75 * std::sqrt(2.0), 1e-9);
        EXPECT_EQ(Messages(w, "kompletteAbschraegungHoeheKuerzung"), c.messages);
        EXPECT_EQ(w->GetRedBoxEntries().size(), static_cast<size_t>(c.messages));
    }
}

// A back low point is cut on a modular wardrobe whatever the switch says.
TEST_F(RoofProduction, ABackLowPointIsCutEvenWithoutTheSwitch) {
    RoofForAll(1, 4, 1300, 1000);
    CPO_ZR* w = Make("ct_schra_dt", false);
    Produce(w);
    EXPECT_EQ(w->F_GL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 0, 0, false, false), 1);
    EXPECT_NEAR(Lower(w), 1300 + 50 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(Feature(w, FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S), "_roof");
    EXPECT_EQ(Feature(w, FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S), "<none>");
    EXPECT_FALSE(w->HasString(VAR_ZR_ANSCHLAG_FIX_S));
    EXPECT_TRUE(w->GetRedBoxEntries().empty());
}

// Roof type 2 low on one side: the side suffix, the height from the roof values, and the
// top-board pieces checked (too small wins over too big).
TEST_F(RoofProduction, AType2RoofChecksTheTopBoardPieces) {
    RoofForAll(2, 2, 0, 0, 0, 0, 10, 640, 30, 40);
    CPO_ZR* w = Make("ct_schra_dt_roof", true);
    CPO_ZR* board = TopBoard(w);
    Piece(board, 1, 150, 600, false);
    Piece(board, 2, 2600, 600, false);
    Piece(board, 3, 400, 600, true);
    Produce(w);
    EXPECT_EQ(Feature(w, FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S), "_roof_re");
    EXPECT_EQ(w->GetStringLocal(VAR_ZR_ANSCHLAG_FIX_S, ""), "L");
    EXPECT_EQ(Lower(w), 640);
    EXPECT_EQ(w->GetRedBoxEntries(), std::vector<std::string>{"SchraegeZuKlein"});

    RoofForAll(2, 8, 0, 0, 0, 0, 10, 640, 30, 40);
    CPO_ZR* other = Make("ct_schra_dt_roof", true, 3000);
    CPO_ZR* board2 = TopBoard(other);
    Piece(board2, 1, 2600, 600, false);
    Piece(board2, 2, 90, 600, true);
    Produce(other);
    EXPECT_EQ(Feature(other, FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S), "_roof_li");
    EXPECT_EQ(other->GetRedBoxEntries(),
              (std::vector<std::string>{"OberbodenZuKlein", "SchreageZuGross"}));
}

// The limits themselves are allowed: a flat piece 100 mm wide (or deep, at the back), sloped
// pieces of 180 and 2500 mm; a tenth of a millimetre beyond is not.
TEST_F(RoofProduction, TopBoardPiecesAtTheirLimitsPass) {
    struct Case {
        const char* name;
        long low;
        double flatWidth, flatDepth, sloped;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"side at the limits", 2, 100, 600, 180, {}},
        {"side at the upper limit", 2, 100, 600, 2500, {}},
        {"side beyond the limits", 2, 99.9, 600, 179.9, {"OberbodenZuKlein", "SchraegeZuKlein"}},
        {"side above the upper limit", 2, 100, 600, 2500.1, {"SchreageZuGross"}},
        {"back at the limit", 4, 300, 100, 0, {}},
        {"back beyond the limit", 4, 300, 99.9, 0, {"OberbodenZuKlein"}},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofForAll(2, c.low, 800, 700);
        CPO_ZR* w = Make(c.low == 4 ? "ct_schra_dt" : "ct_schra_dt_roof", true, x += 3000);
        CPO_ZR* board = TopBoard(w);
        Piece(board, 1, c.flatWidth, c.flatDepth, true);
        if (c.sloped > 0)
            Piece(board, 2, c.sloped, 600, false);
        Produce(w);
        EXPECT_EQ(w->GetRedBoxEntries(), c.messages);
    }
}

TEST_F(RoofProduction, AType2BackLowPointChecksTheFlatPieceOnce) {
    RoofForAll(2, 4, 800, 700);
    CPO_ZR* w = Make("ct_schra_dt", false);
    CPO_ZR* board = TopBoard(w);
    Piece(board, 1, 300, 90, true);
    Piece(board, 2, 300, 80, true);
    Produce(w);
    EXPECT_EQ(w->GetRedBoxEntries(), std::vector<std::string>{"OberbodenZuKlein"});
    EXPECT_NEAR(Lower(w), 800 + 50 * std::sqrt(2.0), 1e-9);
}

// Roofs that allow no cut: an undefined roof type takes the plain suffix when allowed; other
// combinations are refused with the message that fits the switch.
TEST_F(RoofProduction, RoofsWithoutACutAreToldOrTakeThePlainSuffix) {
    struct Case {
        std::string ct;
        bool allowed;
        long type, low;
        std::string suffix, message;
    };
    const std::vector<Case> cases = {
        {"ct_schra_dt", true, 0, 4, "_roof", ""},
        {"ct_schra_dt", false, 0, 4, "", ""},
        {"ct_schra_dt_roof", true, 1, 4, "", "DachschraegeUngueltig"},
        {"ct_schra_dt_roof", false, 1, 8, "", "DachschraegeNichtMoeglich"},
        {"ct_schra_dt", true, 3, 8, "", "DachschraegeUngueltig"},
    };
    double x = 0;
    long tg = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ct + " " + std::to_string(c.type) + "/" + std::to_string(c.low));
        RoofForAll(c.type, c.low, 900, 1200);
        CPO_ZR* w = Make(c.ct, c.allowed, x += 3000, ++tg);
        Produce(w);
        EXPECT_EQ(w->F_GL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 0, 0, false, false), 0);
        EXPECT_EQ(Feature(w, FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S), c.suffix);
        EXPECT_EQ(Lower(w), 0);
        if (c.message.empty())
            EXPECT_TRUE(w->GetRedBoxEntries().empty());
        else
            EXPECT_EQ(w->GetRedBoxEntries(), std::vector<std::string>{c.message});
    }
}

// No roof: the suffix goes, the height stays, and so do the cut's flags of a former roof.
TEST_F(RoofProduction, WithoutARoofTheSuffixGoesAndTheHeightStays) {
    RoofForAll(1, 8, 900, 1200);
    CPO_ZR* w = Make("ct_schra_dt", true);
    Produce(w);
    ASSERT_EQ(Feature(w, FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S), "_roof");
    NoRoof();
    Produce(w);
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S));
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L));
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S));
    EXPECT_NEAR(Lower(w), 1200 + 75 * std::sqrt(2.0), 1e-9);
    EXPECT_TRUE(w->GetRedBoxEntries().empty());
}

TEST_F(RoofProduction, WhileThePlanningOpensTheHeightAndSuffixWait) {
    RoofForAll(1, 2, 900, 1200);
    CPO_ZR* w = Make("ct_schra_dt", true);
    w->SetRunCounter(2);
    Produce(w);
    EXPECT_EQ(w->F_GL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 0, 0, false, false), 1);
    EXPECT_EQ(Feature(w, FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S), "R");
    EXPECT_EQ(w->GetStringLocal(VAR_ZR_ANSCHLAG_FIX_S, ""), "L");
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D));
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S));
}

// A roof-cut neighbour with the same low side: flush or up to 1 mm away on the left, only flush
// on the right. A wardrobe that is not cut itself (no roof meets it) has no low side, so uncut
// neighbours with no low side either are no match.
TEST_F(RoofProduction, ARoofCutNeighbourWithTheSameSlopeIsTold) {
    struct Case {
        bool cut;
        double leftGap, rightGap;
        std::string direction, ct;
        long messages;
    };
    const std::vector<Case> cases = {
        {true, 0, 0, "L", "ct_schra_dt_roof", 2}, {true, 0.5, 0.5, "L", "ct_schra_dt_roof", 1},
        {true, 2, 0, "L", "ct_schra_dt_roof", 1}, {true, 0, 0, "R", "ct_schra_dt_roof", 0},
        {true, 0, 0, "L", "ct_schra_dt", 0},      {true, 0, 0, "", "ct_schra_dt_roof", 0},
        {false, 0, 0, "", "ct_schra_dt_roof", 0}, {false, 0, 0, "L", "ct_schra_dt_roof", 0},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cut) + " " + std::to_string(c.leftGap) + " " + c.direction +
                     " " + c.ct);
        if (c.cut)
            RoofForAll(1, 8, 900, 1200);
        else
            NoRoof();
        x += 10000;
        CPO_ZR* w = Make("ct_schra_dt_roof", true, x);
        for (double nx : {x - 500 - c.leftGap, x + 1000 + c.rightGap}) {
            CPO_ZR* n = scene.add(9000).dim(500, 600, 2200).pos(nx, 0, 0);
            n->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, c.ct);
            n->F_SS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, c.direction);
        }
        Produce(w);
        EXPECT_EQ(Messages(w, "RoofAnRoof"), c.messages);
    }
}

TEST_F(RoofProduction, AFailureIsCaughtUnderTheWardrobesName) {
    CPO_ZR* w = Make("ct_schra_dt", true);
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue");
    Produce(w);
    ASSERT_FALSE(platform::GetSinks().catches.empty());
    EXPECT_EQ(platform::GetSinks().catches.back().func,
              "C_BRAKVEL_MSCHRANK_PO::SonderanfertigungDachschraege");
}

} // namespace
} // namespace modultest
