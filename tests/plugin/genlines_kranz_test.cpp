// Cornice generated lines: the line along the top front edge with its shifts, the end-piece
// assembly calls at free ends, and the neighbour rules, which differ between left and right.
#include "plugin_support.h"

#include "GenLineBuilder.h"
#include "HostNumbers.h"
#include "HostScene.h"
#include "ResultWriter.h"

#include "BrakvelUtil.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelKeys.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrGraphics.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char LISTED[] = "VQ10"; // a programme with neighbour rules
constexpr char OTHER[] = "XX10";  // a programme without
constexpr char KRANZ[] = "kranzleiste";
constexpr double DX = 1000;
constexpr double DY = 600;
constexpr double DZ = 2000;
constexpr double Z = 2040; // the height the caller passes

// The catalogue's cornice: depth 30, height 50, full-height end pieces 25 wide, overhangs 10 left,
// 12 right and 20 in front; outer sides 19, middle sides 16.
constexpr double KX = 25, KY = 30, KZ = 50, UL = 10, UR = 12, UV = 20, DA = 19, DM = 16;

class CorniceLine : public plugintest::PluginSceneTest {
protected:
    CorniceLine() {
        SideThicknesses();
        Cornice(KRANZ, 2);
        Cornice("ppt", 2);
        Cornice("ppt_led", 2);
        Cornice("kranzleiste_led", 3);
        Cornice("sonder", 7);
    }

    void Cornice(const std::string& k, long type) {
        scene.ctp(CTP_BRAKVEL_KRANZ_TYP_L, SEL_DT, k, std::to_string(type));
        scene.ctp(CTP_BRAKVEL_KRANZ_DX_D, SEL_DT, k, "25");
        scene.ctp(CTP_BRAKVEL_KRANZ_DY_D, SEL_DT, k, "30");
        scene.ctp(CTP_BRAKVEL_KRANZ_DZ_D, SEL_DT, k, "50");
        scene.ctp(CTP_BRAKVEL_KRANZ_UEBERSTAND_L_D, SEL_DT, k, "10");
        scene.ctp(CTP_BRAKVEL_KRANZ_UEBERSTAND_R_D, SEL_DT, k, "12");
        scene.ctp(CTP_BRAKVEL_KRANZ_UEBERSTAND_V_D, SEL_DT, k, "20");
    }

    // A wardrobe of the class at x, of the programme and construction type.
    CPO_ZR* Wardrobe(long classId, double x, const std::string& programme = LISTED,
                     const std::string& ct = "ct_schra_funk", double width = DX) {
        return scene.add(classId)
            .dim(width, DY, DZ)
            .pos(x, 0, 0)
            .str(VAR_ZR_PROGRAMM_S, programme)
            .feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
    }
    CPO_ZR* Main(long classId = CLASSID_BRAKVEL_GA_SCHRA_PO, const std::string& programme = LISTED,
                 const std::string& ct = "ct_schra_funk") {
        return Wardrobe(classId, 0, programme, ct);
    }
    // Neighbours gap mm left or right of the main wardrobe.
    CPO_ZR* LeftOf(double gap, long classId = CLASSID_BRAKVEL_GA_SCHRA_PO,
                   const std::string& ct = "ct_schra_funk") {
        return Wardrobe(classId, -gap - 500, LISTED, ct, 500);
    }
    CPO_ZR* RightOf(double gap, long classId = CLASSID_BRAKVEL_GA_SCHRA_PO,
                    const std::string& ct = "ct_schra_funk") {
        return Wardrobe(classId, DX + gap, LISTED, ct, 500);
    }

    static void Line(CPO_ZR* w, const std::string& k = KRANZ) {
        GetBrakvelUtil()->ErzeugeGenlinesKranz(w, Z, k);
    }

    static const CGenLine& TheLine(CPO_ZR* w) {
        EXPECT_EQ(w->GetGenLines().size(), 1u);
        return w->GetGenLines().at(0);
    }

    static CPO_ZR* Piece(CPO_ZR* w, const ChildSlot& slot) {
        return w->CheckIfChildIsBorn(slot.main, slot.index);
    }

    // Which end pieces the wardrobe has: "58 68 581 682" in that order.
    static std::string Pieces(CPO_ZR* w) {
        std::string r;
        for (const ChildSlot& s : {AUFRUF_BG_KRANZ_ENDE_LI, AUFRUF_BG_KRANZ_ENDE_RE,
                                   AUFRUF_BG_KRANZ_SEITE_LI, AUFRUF_BG_KRANZ_SEITE_RE})
            if (Piece(w, s))
                r += (r.empty() ? "" : " ") + std::to_string(s.main);
        return r;
    }

    static void ExpectPoint(const double p[3], double x, double y, double z) {
        EXPECT_DOUBLE_EQ(p[0], x);
        EXPECT_DOUBLE_EQ(p[1], y);
        EXPECT_DOUBLE_EQ(p[2], z);
    }
    static void ExpectDim(CPO_ZR* o, double x, double y, double z) {
        EXPECT_DOUBLE_EQ(o->GetDimX(), x);
        EXPECT_DOUBLE_EQ(o->GetDimY(), y);
        EXPECT_DOUBLE_EQ(o->GetDimZ(), z);
    }
    static void ExpectPos(CPO_ZR* o, double x, double y, double z) {
        EXPECT_DOUBLE_EQ(o->GetPosX(), x);
        EXPECT_DOUBLE_EQ(o->GetPosY(), y);
        EXPECT_DOUBLE_EQ(o->GetPosZ(), z);
    }
};

TEST_F(CorniceLine, AFreeStandingWardrobeWithEndPiecesOnTop) {
    CPO_ZR* w = Main();
    Line(w);

    const CGenLine& l = TheLine(w);
    ExpectPoint(l.A, -DA - UL, -UV, Z);
    ExpectPoint(l.B, DX + DA + UR, -UV, Z);
    ExpectPoint(l.C, -DA - UL, DY, Z);
    EXPECT_EQ(l.m_lFlag1, 1);
    EXPECT_EQ(l.m_lFlag2, 1);
    EXPECT_EQ(l.m_lFlag3, 1);
    EXPECT_EQ(l.m_lFlag4, 1);
    EXPECT_EQ(l.m_pOwner, w);
    EXPECT_EQ(l.m_lKind, 123);
    EXPECT_EQ(l.m_lClassId, CLASSID_BRAKVEL_SCHRA_GENKRANZ);
    for (double d : l.m_d)
        EXPECT_EQ(d, 0.0);
    EXPECT_DOUBLE_EQ(l.m_dProfileDepth, KY);
    EXPECT_DOUBLE_EQ(l.m_dProfileHeight, KZ);
    EXPECT_EQ(l.GetPolyIdGuid(), KRANZ);
    EXPECT_EQ(l.GetGuidName(), "V");
    EXPECT_EQ(l.GetManufacturer(), "brakvel");

    EXPECT_EQ(Pieces(w), "58 68");
    CPO_ZR* left = Piece(w, AUFRUF_BG_KRANZ_ENDE_LI);
    CPO_ZR* right = Piece(w, AUFRUF_BG_KRANZ_ENDE_RE);
    EXPECT_EQ(left->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(left->GetStringLocal(VAR_ZR_BG_S, ""), "kranzleiste_L");
    EXPECT_EQ(right->GetStringLocal(VAR_ZR_BG_S, ""), "kranzleiste_R");
    ExpectDim(left, KY, DY - KY + UV, KZ);
    ExpectPos(left, -DA, KY - UV, DZ);
    ExpectDim(right, KY, DY - KY + UV, KZ);
    ExpectPos(right, DX + DA - KY, KY - UV, DZ);

    // A recompute replaces the line.
    Line(w);
    EXPECT_EQ(w->GetGenLines().size(), 1u);
}

TEST_F(CorniceLine, NoCorniceRemovesTheLineAndMakesNoEndPiece) {
    CPO_ZR* w = Main();
    Line(w, "ohne");
    EXPECT_EQ(w->GetGenLines().size(), 0u);
    EXPECT_EQ(Pieces(w), "");
    Line(w);
    ASSERT_EQ(w->GetGenLines().size(), 1u);
    Line(w, "ohne");
    EXPECT_EQ(w->GetGenLines().size(), 0u);
    // End pieces are never taken back here.
    EXPECT_EQ(Pieces(w), "58 68");
}

TEST_F(CorniceLine, FullHeightEndPiecesBesideTheShiftedLine) {
    CPO_ZR* w = Main();
    Line(w, "kranzleiste_led");
    const CGenLine& l = TheLine(w);
    ExpectPoint(l.A, -DA - UL, -UV, Z);
    ExpectPoint(l.B, DX + DA + UR, -UV, Z);
    ExpectPoint(l.C, -DA - UL, DY, Z);
    EXPECT_EQ(Pieces(w), "581 682");
    CPO_ZR* left = Piece(w, AUFRUF_BG_KRANZ_SEITE_LI);
    CPO_ZR* right = Piece(w, AUFRUF_BG_KRANZ_SEITE_RE);
    ExpectDim(left, KX, KY, DZ + KZ);
    ExpectPos(left, l.A[0] - KX, -UV, 0);
    ExpectPos(right, l.B[0], -UV, 0);
    EXPECT_EQ(right->GetStringLocal(VAR_ZR_BG_S, ""), "kranzleiste_led_R");
}

TEST_F(CorniceLine, TheFrameCorniceAlwaysHasFullHeightEndPieces) {
    struct Case {
        const char* k;
        const char* pieces;
    };
    for (const Case& c : {Case{"ppt", "581 682"}, Case{"ppt_led", "58 68"}}) {
        SCOPED_TRACE(c.k);
        CPO_ZR* w = Main();
        Line(w, c.k);
        EXPECT_EQ(Pieces(w), c.pieces);
        scene.mc().Clear();
    }
}

TEST_F(CorniceLine, OtherCorniceTypesShiftOnlyBetweenTwoNeighbours) {
    // One free side: no shift at all, not even to the front, and no end pieces.
    CPO_ZR* w = Main();
    LeftOf(0);
    Line(w, "sonder");
    ExpectPoint(TheLine(w).A, 0, 0, Z);
    ExpectPoint(TheLine(w).B, DX, 0, Z);
    ExpectPoint(TheLine(w).C, 0, DY, Z);
    EXPECT_EQ(Pieces(w), "");
    // Neighbours on both sides: the middle side to the right and the front overhang.
    RightOf(0);
    Line(w, "sonder");
    ExpectPoint(TheLine(w).A, 0, -UV, Z);
    ExpectPoint(TheLine(w).B, DX + DM, -UV, Z);
    ExpectPoint(TheLine(w).C, 0, DY, Z);
}

TEST_F(CorniceLine, ConstructionsWithoutSidesKeepTheSecondOuterSide) {
    // ct_schra_dt zeroes the outer and middle sides for the end pieces on top, not for the
    // full-height cornice.
    CPO_ZR* w = Main(CLASSID_BRAKVEL_GA_SCHRA_PO, LISTED, "ct_schra_dt");
    Line(w);
    ExpectPoint(TheLine(w).A, -UL, -UV, Z);
    ExpectPoint(TheLine(w).B, DX + UR, -UV, Z);
    ExpectPos(Piece(w, AUFRUF_BG_KRANZ_ENDE_LI), 0, KY - UV, DZ);
    Line(w, "kranzleiste_led");
    ExpectPoint(TheLine(w).A, -DA - UL, -UV, Z);
    ExpectPoint(TheLine(w).B, DX + DA + UR, -UV, Z);
}

TEST_F(CorniceLine, AModularWardrobeTakesNoSideShareInTheFullHeightCornice) {
    CPO_ZR* w = Main(CLASSID_BRAKVEL_MSCHRANK_PO);
    Line(w, "kranzleiste_led");
    ExpectPoint(TheLine(w).A, -UL, -UV, Z);
    ExpectPoint(TheLine(w).B, DX + UR, -UV, Z);
}

// Left neighbour, free right side (cornice types 2 and 3): the back point follows the right-hand
// end only with the full-height cornice.
TEST_F(CorniceLine, LeftNeighbourFreeRight) {
    struct Case {
        const char* k;
        double bx, cx;
        const char* pieces;
    };
    const Case cases[] = {{KRANZ, DX + DA + UR, 0, "68"},
                          {"kranzleiste_led", DX + DA + UR, DA + UR, "682"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        CPO_ZR* w = Main();
        LeftOf(0);
        Line(w, c.k);
        ExpectPoint(TheLine(w).A, 0, -UV, Z);
        ExpectPoint(TheLine(w).B, c.bx, -UV, Z);
        ExpectPoint(TheLine(w).C, c.cx, DY, Z);
        EXPECT_EQ(Pieces(w), c.pieces);
        scene.mc().Clear();
    }
}

// Free left side, right neighbour: the end pieces on top reach over the middle side, the
// full-height cornice over an outer side only when the neighbour stands exactly 15.0 away.
TEST_F(CorniceLine, FreeLeftRightNeighbour) {
    struct Case {
        const char* k;
        double gap;
        double bx;
    };
    const Case cases[] = {{KRANZ, 0, DX + DM},
                          {KRANZ, 15, DX + DM},
                          {"kranzleiste_led", 15, DX + DA},
                          {"kranzleiste_led", 14.5, DX},
                          {"kranzleiste_led", 0, DX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.k) + " " + std::to_string(c.gap));
        CPO_ZR* w = Main();
        RightOf(c.gap);
        Line(w, c.k);
        ExpectPoint(TheLine(w).A, -DA - UL, -UV, Z);
        ExpectPoint(TheLine(w).B, c.bx, -UV, Z);
        ExpectPoint(TheLine(w).C, -DA - UL, DY, Z);
        scene.mc().Clear();
    }
}

TEST_F(CorniceLine, AModularWardrobeFifteenAwayOnTheRight) {
    CPO_ZR* w = Main(CLASSID_BRAKVEL_MSCHRANK_PO);
    RightOf(15.0);
    Line(w, "kranzleiste_led");
    ExpectPoint(TheLine(w).A, -UL, -UV, Z);
    ExpectPoint(TheLine(w).B, DX + DA, -UV, Z);
    EXPECT_EQ(Pieces(w), "581");
}

TEST_F(CorniceLine, AModularWardrobeRightOfAHingedDoorWardrobeSetsTheMiddleSide) {
    CPO_ZR* w = Main();
    CPO_ZR* modular = RightOf(3, CLASSID_BRAKVEL_MSCHRANK_PO);
    Line(w);
    ExpectPoint(TheLine(w).B, DX + 3, -UV, Z);
    // Touching: the hit distance 0 gives no middle side.
    modular->SetPos(DX, 0, 0);
    Line(w);
    ExpectPoint(TheLine(w).B, DX, -UV, Z);
    // Not beside a modular wardrobe with a cabinet form or of the shelf construction.
    modular->SetPos(DX + 3, 0, 0);
    modular->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_regal");
    Line(w);
    ExpectPoint(TheLine(w).B, DX + DM, -UV, Z);
}

// The asymmetric rules of the listed programmes, side by side.
TEST_F(CorniceLine, ShelfElementsCountDifferentlyOnTheLeftAndOnTheRight) {
    struct Case {
        const char* what;
        long mainClass;
        const char* mainCt;
        bool neighbourLeft;
        long neighbourClass;
        const char* neighbourCt;
        const char* pieces; // end pieces on top of the main wardrobe
    };
    const Case cases[] = {
        // On the left the neighbour's construction decides: a shelf element counts only beside a
        // hinged-door wardrobe.
        {"shelf left of hinged-door", CLASSID_BRAKVEL_GA_SCHRA_PO, "ct_schra_funk", true,
         CLASSID_BRAKVEL_REGALELEMENT_PO, "ct_schra_regal", "68"},
        {"shelf left of modular", CLASSID_BRAKVEL_MSCHRANK_PO, "ct_schra_funk", true,
         CLASSID_BRAKVEL_REGALELEMENT_PO, "ct_schra_regal", "58 68"},
        // On the right the wardrobe's own construction decides.
        {"shelf right of modular", CLASSID_BRAKVEL_MSCHRANK_PO, "ct_schra_funk", false,
         CLASSID_BRAKVEL_REGALELEMENT_PO, "ct_schra_regal", "58"},
        {"modular right of shelf", CLASSID_BRAKVEL_REGALELEMENT_PO, "ct_schra_regal", false,
         CLASSID_BRAKVEL_MSCHRANK_PO, "ct_schra_funk", "58 68"},
        {"hinged-door right of shelf", CLASSID_BRAKVEL_REGALELEMENT_PO, "ct_schra_regal", false,
         CLASSID_BRAKVEL_GA_SCHRA_PO, "ct_schra_funk", "58"},
        {"hinged-door left of shelf", CLASSID_BRAKVEL_REGALELEMENT_PO, "ct_schra_regal", true,
         CLASSID_BRAKVEL_GA_SCHRA_PO, "ct_schra_funk", "68"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPO_ZR* w = Main(c.mainClass, LISTED, c.mainCt);
        if (c.neighbourLeft)
            LeftOf(0, c.neighbourClass, c.neighbourCt);
        else
            RightOf(0, c.neighbourClass, c.neighbourCt);
        Line(w);
        EXPECT_EQ(Pieces(w), c.pieces);
        scene.mc().Clear();
    }
}

TEST_F(CorniceLine, AShelfElementOnTheLeftPullsTheLineOverItsOuterSide) {
    CPO_ZR* w = Main();
    LeftOf(0, CLASSID_BRAKVEL_REGALELEMENT_PO, "ct_schra_regal");
    Line(w);
    ExpectPoint(TheLine(w).A, -DA, -UV, Z);
    ExpectPoint(TheLine(w).C, 0, DY, Z);
}

TEST_F(CorniceLine, NeighboursWithACabinetFormCountOnlyOutsideTheListedProgrammes) {
    for (const char* programme : {LISTED, OTHER}) {
        SCOPED_TRACE(programme);
        CPO_ZR* w = Main(CLASSID_BRAKVEL_GA_SCHRA_PO, programme);
        CPO_ZR* left = LeftOf(0, CLASSID_BRAKVEL_MSCHRANK_PO, "ct_schra_regal");
        left->F_SS(ZR_CFT, "2");
        CPO_ZR* right = scene.add(4711).dim(300, DY, DZ).pos(DX + 10, 0, 0);
        right->F_SS(ZR_CFT, "2_BS");
        Line(w);
        EXPECT_EQ(Pieces(w), programme == std::string(LISTED) ? "58 68" : "");
        scene.mc().Clear();
    }
}

TEST_F(CorniceLine, NeighboursFartherThanTheSearchWidthDoNotCount) {
    CPO_ZR* w = Main();
    LeftOf(16.5);
    RightOf(16.0);
    Line(w);
    EXPECT_EQ(Pieces(w), "58");
}

TEST_F(CorniceLine, AWardrobeWithACabinetFormTakesTheCornerPointsToo) {
    CPO_ZR* w = Main();
    w->F_SS(ZR_CFT, "2");
    Line(w, "kranzleiste_led");
    const CGenLine& l = TheLine(w);
    ExpectPoint(l.A, -DA - UL, -UV, Z);
    ExpectPoint(l.B, DX + DA + UR, -UV, Z);
    ExpectPoint(l.C, -DA - UL, DY, Z);
    ExpectPos(Piece(w, AUFRUF_BG_KRANZ_SEITE_LI), -DA - UL - KX, -UV, 0);
}

TEST_F(CorniceLine, AnEndPieceTheControllerDoesNotGiveIsSkipped) {
    CPO_ZR* w = Main();
    platform::TestHooks::Get().nullSlots.insert(
        {w, AUFRUF_BG_KRANZ_ENDE_LI.main, AUFRUF_BG_KRANZ_ENDE_LI.index});
    Line(w);
    EXPECT_EQ(Pieces(w), "68");
    EXPECT_EQ(w->GetGenLines().size(), 1u);
}

TEST_F(CorniceLine, AFailureIsReportedAndLeavesNoLine) {
    CPO_ZR* w = Main();
    Line(w);
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue");
    Line(w);
    EXPECT_EQ(w->GetGenLines().size(), 0u);
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, "BrakvelUtil::ErzeugeGenlinesKranz");
    GetBrakvelUtil()->ErzeugeGenlinesKranz(nullptr, Z, KRANZ);
}

// Two hinged-door wardrobes side by side: one line each, which the host merges into one cornice
// over the row, and end pieces only at the two outer ends.
TEST_F(CorniceLine, TwoWardrobesInARow) {
    CPO_ZR* a = Main();
    CPO_ZR* b = RightOf(0);
    Line(a);
    Line(b);
    ExpectPoint(TheLine(a).A, -DA - UL, -UV, Z);
    ExpectPoint(TheLine(a).B, DX + DM, -UV, Z);
    ExpectPoint(TheLine(b).A, 0, -UV, Z);
    ExpectPoint(TheLine(b).B, 500 + DA + UR, -UV, Z);
    EXPECT_EQ(Pieces(a), "58");
    EXPECT_EQ(Pieces(b), "68");
    // In world coordinates b's line starts where a's carcass ends; a's line reaches over the
    // middle side into it, so the host can merge the two.
    EXPECT_DOUBLE_EQ(b->GetPosX() + TheLine(b).A[0], DX);
    EXPECT_GT(a->GetPosX() + TheLine(a).B[0], b->GetPosX() + TheLine(b).A[0]);
}

// The same row through the host's generated-line step and its JSON output: the two lines make
// one cornice object over the row, owned by both wardrobes, and the output shows each wardrobe's
// line and its end piece.
TEST_F(CorniceLine, TwoWardrobesInARowMakeOneCorniceInTheHostsOutput) {
    CPO_ZR* a = Main();
    CPO_ZR* b = RightOf(0);
    Line(a);
    Line(b);
    host::GenLineBuilder(scene.hostScene()).Step([&](CPO_ZR* o) { scene.recompute(o); });

    const auto containers = scene.hostScene().LineContainers();
    ASSERT_EQ(containers.size(), 1u);
    CPO_ZR* cornice =
        containers[0]->CheckIfChildIsBorn(host::GENLINE_SLOT_MAIN, host::GENLINE_SLOT_INDEX);
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ(cornice->GetClassId(), CLASSID_BRAKVEL_SCHRA_GENKRANZ);
    // From a's left end over the middle side to b's right end.
    EXPECT_DOUBLE_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_P1_D, 0), -DA - UL);
    EXPECT_DOUBLE_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_P2_D, 0), DX + 500 + DA + UR);
    EXPECT_DOUBLE_EQ(cornice->GetDimX(), DX + 500 + 2 * DA + UL + UR);
    EXPECT_DOUBLE_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_DY_D, 0), KY);
    EXPECT_DOUBLE_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_DZ_D, 0), KZ);
    const CQsStringDataTable* owners =
        cornice->GetTableContainerString().FindTable(host::GENLINE_OWNER_TABLE);
    ASSERT_NE(owners, nullptr);
    ASSERT_EQ(owners->GetRowCount(), 2);
    EXPECT_EQ(owners->GetString(0, 0, ""), a->GetGUID());
    EXPECT_EQ(owners->GetString(0, 1, ""), b->GetGUID());

    const host::ResultWriter writer(scene.hostScene());
    for (CPO_ZR* w : {a, b}) {
        const host::Json j = writer.ObjectToJson(w);
        ASSERT_EQ(j.at("genlines").size(), 1u);
        EXPECT_EQ(j.at("genlines")[0].at("class"), CLASSID_BRAKVEL_SCHRA_GENKRANZ);
        EXPECT_EQ(j.at("genlines")[0].at("poly"), KRANZ);
        ASSERT_EQ(j.at("children").size(), 1u);
        const host::Json& piece = j.at("children")[0];
        const bool left = w == a;
        EXPECT_EQ(piece.at("slot"),
                  host::Json::array(
                      {left ? AUFRUF_BG_KRANZ_ENDE_LI.main : AUFRUF_BG_KRANZ_ENDE_RE.main, 0}));
        EXPECT_EQ(piece.at("string").at(std::to_string(VAR_ZR_BG_S)),
                  left ? "kranzleiste_L" : "kranzleiste_R");
    }
}

} // namespace
