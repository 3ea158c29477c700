// The cornice object over a merged line: assemblies cut only between stretches and at most
// 9999 mm long, light segments per stretch under a lit strip, the owner's values handed to the
// assemblies, rows of vanished wardrobes, the print and the status query.
#include "kranz_fixture.h"

#include "BrakvelHostIds.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrGraphics.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

using kranztest::PROFIL_HOEHE;
using kranztest::PROFIL_TIEFE;
using kranztest::SCHRANK_HOEHE;

// Pieces are found by the row at which they close and light segments by their row, so Bg(kranz, 1)
// is the piece that ends at the second row.
class KranzObjekt : public kranztest::KranzScene {
protected:
    static CPO_ZR* Bg(const CPO_ZR* kranz, long i) {
        return kranz->CheckIfChildIsBorn(AUFRUF_BG_GENKRANZ.main, i);
    }
    static CPO_ZR* Bel(const CPO_ZR* kranz, long i) {
        return kranz->CheckIfChildIsBorn(AUFRUF_KRANZ_BEL.main, i);
    }
    // Positions come from the line's direction vector, turned rows included, so they are compared
    // within 1e-9 rather than exactly.
    static void ExpectAt(const CPO_ZR* o, double x, double y, double z) {
        EXPECT_NEAR(o->GetPosX(), x, 1e-9);
        EXPECT_NEAR(o->GetPosY(), y, 1e-9);
        EXPECT_NEAR(o->GetPosZ(), z, 1e-9);
    }
    static void ExpectDim(const CPO_ZR* o, double x) {
        EXPECT_DOUBLE_EQ(o->GetDimX(), x);
        EXPECT_DOUBLE_EQ(o->GetDimY(), PROFIL_TIEFE);
        EXPECT_DOUBLE_EQ(o->GetDimZ(), PROFIL_HOEHE);
    }
};

// 4000 + 4000 = 8000 fits within 9999, but adding the third stretch gives 12000. The first piece
// therefore closes at row 1 with 8000, and the third stretch alone closes at row 2 with 4000,
// starting at x 8000.
TEST_F(KranzObjekt, ThreeStretchesOf4000CloseAfterTheSecondAndTheThird) {
    CPO_ZR* a = Schrank(0, 4000);
    CPO_ZR* b = Schrank(4000, 4000);
    CPO_ZR* c = Schrank(8000, 4000);
    CPO_ZR* kranz = Kranz(a, {{a, 4000}, {b, 4000}, {c, 4000}}, KRANZ_TYP_LEISTE);
    scene.recompute(kranz);

    EXPECT_EQ(Indizes(kranz, AUFRUF_BG_GENKRANZ), "1 2");
    EXPECT_EQ(Indizes(kranz, AUFRUF_KRANZ_BEL), "");
    ExpectDim(Bg(kranz, 1), 8000);
    ExpectAt(Bg(kranz, 1), 0, 0, SCHRANK_HOEHE);
    ExpectDim(Bg(kranz, 2), 4000);
    ExpectAt(Bg(kranz, 2), 8000, 0, SCHRANK_HOEHE);
    for (long i : {1, 2}) {
        const CPO_ZR* bg = Bg(kranz, i);
        EXPECT_EQ(bg->GetClassId(), CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ);
        EXPECT_DOUBLE_EQ(bg->GetRotZ(), 0.0);
        // Both pieces carry the values of owner a (GUID, depth, height, standard depth 580), even
        // the piece lying over c.
        EXPECT_EQ(bg->GetStringLocal(VAR_ZR_EIGNER_GUID_S, ""), a->GetGUID());
        EXPECT_DOUBLE_EQ(bg->GetDoubleLocal(VAR_BRAKVEL_EIGNER_DY_D, 0), a->GetDimY());
        EXPECT_DOUBLE_EQ(bg->GetDoubleLocal(VAR_BRAKVEL_EIGNER_DZ_D, 0), a->GetDimZ());
        EXPECT_DOUBLE_EQ(bg->GetDoubleLocal(VAR_BRAKVEL_EIGNER_DY_STANDARD_D, 0),
                         kranztest::SCHRANK_TIEFE_STANDARD);
        // A plain strip writes a light count of 0, sets no light switch on the cornice and runs
        // its children once.
        EXPECT_EQ(bg->F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, -1), 0);
    }
    EXPECT_TRUE(kranz->IfIsKey(KEY_BRAKVEL_GENKRANZ));
    EXPECT_EQ(kranz->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), kranztest::PROGRAMM);
    EXPECT_FALSE(kranz->HasLocalFeature(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S));
    EXPECT_EQ(kranz->GetChildRunCount(), 1);
}

// A single 12000 mm stretch stays one piece at row 0, since cuts fall only between stretches.
TEST_F(KranzObjekt, OneStretchLongerThanAPieceIsNeverCut) {
    CPO_ZR* a = Schrank(0, 12000);
    CPO_ZR* kranz = Kranz(a, {{a, 12000}}, KRANZ_TYP_LEISTE);
    scene.recompute(kranz);
    EXPECT_EQ(Indizes(kranz, AUFRUF_BG_GENKRANZ), "0");
    ExpectDim(Bg(kranz, 0), 12000);
}

// Pieces end where the next stretch would take them past 9999 mm, or where they reach it.
TEST_F(KranzObjekt, PiecesEndBetweenStretchesAtTheLimit) {
    struct Fall {
        std::vector<double> strecken;
        std::string stellen;
        std::vector<double> laengen;
    };
    // 5000 + 4999 reaches 9999 exactly, giving one piece at row 1. 5000 + 5000 = 10000 passes the
    // limit, giving rows 0 and 1. 9999 alone reaches it and closes at row 0. With four 3000s, 9000
    // fits but 12000 does not, giving rows 2 and 3.
    const Fall faelle[] = {
        {{5000, 4999}, "1", {9999}},   {{5000, 5000}, "0 1", {5000, 5000}},
        {{9999, 1}, "0 1", {9999, 1}}, {{3000, 3000, 3000, 3000}, "2 3", {9000, 3000}},
        {{1000}, "0", {1000}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.strecken));
        std::vector<kranztest::Zeile> zeilen;
        CPO_ZR* eigner = nullptr;
        double x = 0.0;
        for (double l : f.strecken) {
            CPO_ZR* w = Schrank(x, l);
            // The first wardrobe is the owner, whose front corner starts the line.
            eigner = eigner ? eigner : w;
            zeilen.emplace_back(w, l);
            x += l;
        }
        CPO_ZR* kranz = Kranz(eigner, zeilen, KRANZ_TYP_LEISTE);
        scene.recompute(kranz);
        ASSERT_EQ(Indizes(kranz, AUFRUF_BG_GENKRANZ), f.stellen);
        size_t k = 0;
        double start = 0.0;
        // Pieces are expected back to back from x 0, each starting where the one before ended.
        for (const auto& c : kranz->GetChildren()) {
            if (c.main != AUFRUF_BG_GENKRANZ.main)
                continue;
            ExpectDim(c.obj, f.laengen[k]);
            ExpectAt(c.obj, start, 0, SCHRANK_HOEHE);
            start += f.laengen[k++];
        }
    }
}

// A lit strip over a wardrobe narrower than 1000 mm: one segment per stretch, two lights above
// 600 mm, and each piece counts the lights placed since the piece before it.
TEST_F(KranzObjekt, ALitStripOverANarrowWardrobePlacesLightSegments) {
    // a is 900 wide, below 1000, which turns the lights on. Expected counts per stretch: 600 gives
    // 1 light, while 601 and wider give 2.
    CPO_ZR* a = Schrank(0, 900);
    CPO_ZR* b = Schrank(900, 600);
    CPO_ZR* c = Schrank(1500, 8600);
    CPO_ZR* d = Schrank(10100, 601);
    CPO_ZR* kranz = Kranz(a, {{a, 900}, {b, 600}, {c, 8600}, {d, 601}}, KRANZ_TYP_LED);
    scene.recompute(kranz);

    EXPECT_EQ(kranz->F_GS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, ""), SCHALTER_JA);
    EXPECT_EQ(Indizes(kranz, AUFRUF_KRANZ_BEL), "0 1 2 3");
    const double laengen[] = {900, 600, 8600, 601};
    const long lichter[] = {2, 1, 2, 2};
    double x = 0.0;
    for (long i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CPO_ZR* bel = Bel(kranz, i);
        EXPECT_EQ(bel->GetClassId(), CLASSID_BRAKVEL_SCHRA_CL_KRANZ_BEL);
        ExpectDim(bel, laengen[i]);
        ExpectAt(bel, x, 0, SCHRANK_HOEHE);
        EXPECT_EQ(bel->F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_AM_PO_L, -1), lichter[i]);
        x += laengen[i];
    }
    // 900 + 600 + 8600 passes 9999: the first piece ends after b with its 3 lights.
    EXPECT_EQ(Indizes(kranz, AUFRUF_BG_GENKRANZ), "1 3");
    // Piece 1 counts the lights of rows 0 and 1 (2 + 1 = 3), and piece 3 counts those of rows 2
    // and 3 (2 + 2 = 4).
    EXPECT_EQ(Bg(kranz, 1)->F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, -1), 3);
    EXPECT_EQ(Bg(kranz, 3)->F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, -1), 4);
    ExpectAt(Bg(kranz, 3), 1500, 0, SCHRANK_HOEHE);
}

// No lights on the wardrobes: an owner 1000 mm wide, or a strip without lights; a mark left
// from an earlier recompute goes.
TEST_F(KranzObjekt, NoLightSegmentsOverAWideOwnerOrAnUnlitStrip) {
    const struct {
        double breite;
        const char* typ;
    } faelle[] = {{1000, KRANZ_TYP_LED}, {900, KRANZ_TYP_LEISTE}, {900, "Kranzleiste_led"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.breite));
        CPO_ZR* a = Schrank(0, f.breite);
        CPO_ZR* kranz = Kranz(a, {{a, f.breite}}, f.typ);
        // This hand-set switch must be removed by the recompute.
        kranz->F_SS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, SCHALTER_JA);
        scene.recompute(kranz);
        EXPECT_FALSE(kranz->HasLocalFeature(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S));
        EXPECT_EQ(Indizes(kranz, AUFRUF_KRANZ_BEL), "");
        ASSERT_NE(Bg(kranz, 0), nullptr);
        EXPECT_EQ(Bg(kranz, 0)->F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, -1), 0);
    }
}

// The row turned by 90 degrees: the pieces follow the owner's front edge and turn with it.
TEST_F(KranzObjekt, ATurnedRowPlacesItsPiecesAlongTheFrontEdge) {
    // With rotz 90 the front edge runs along y. 600 + 6000 closes at row 1 at the origin, c closes
    // at row 2 at y 6600, and segment 1 starts at y 600.
    CPO_ZR* a = Schrank(0, 600, 90);
    CPO_ZR* b = Schrank(0, 6000, 90);
    b->SetPos(0, 600, 0);
    CPO_ZR* c = Schrank(0, 5000, 90);
    c->SetPos(0, 6600, 0);
    CPO_ZR* kranz = Kranz(a, {{a, 600}, {b, 6000}, {c, 5000}}, KRANZ_TYP_LED);
    scene.recompute(kranz);
    EXPECT_EQ(Indizes(kranz, AUFRUF_BG_GENKRANZ), "1 2");
    ExpectAt(Bg(kranz, 1), 0, 0, SCHRANK_HOEHE);
    ExpectAt(Bg(kranz, 2), 0, 6600, SCHRANK_HOEHE);
    ExpectAt(Bel(kranz, 1), 0, 600, SCHRANK_HOEHE);
    for (const auto& ch : kranz->GetChildren())
        EXPECT_NEAR(ch.obj->GetRotZ(), 90.0, 1e-9);
}

// The carcass finish of the wardrobe at which a piece closes: its own value, else the one it
// inherits; the last piece's wardrobe gives the value the cornice keeps.
TEST_F(KranzObjekt, TheCarcassFinishComesFromTheWardrobeWhereAPieceCloses) {
    CPO_ZR* a = Schrank(0, 6000, 0, "eiche");
    CPO_ZR* gruppe = scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true)
                         .str(VAR_ZR_HERSTELLER_S, brakvel)
                         .str(VAR_ZR_PROGRAMM_S, kranztest::PROGRAMM)
                         .str(VI_KORPUS, "buche");
    // b has no finish of its own and inherits "buche" from its planning group.
    CPO_ZR* b = scene.child(gruppe, 1, 0, kranztest::SCHRANK).dim(6000, 600, 2000);
    b->SetPos(6000, 0, 0);
    CPO_ZR* kranz = Kranz(a, {{a, 6000}, {b, 6000}}, KRANZ_TYP_LEISTE);
    scene.recompute(kranz);
    EXPECT_EQ(Indizes(kranz, AUFRUF_BG_GENKRANZ), "0 1");
    // The cornice keeps the finish of the last closing wardrobe, while each piece takes the finish
    // of the wardrobe at its own closing row.
    EXPECT_EQ(kranz->GetStringLocal(VI_KORPUS, ""), "buche");
    EXPECT_EQ(Bg(kranz, 0)->GetStringLocal(VI_KORPUS, ""), "eiche");
    EXPECT_EQ(Bg(kranz, 1)->GetStringLocal(VI_KORPUS, ""), "buche");

    // A finish set on b itself now overrides the inherited one.
    b->AddString(VI_KORPUS, "ahorn", true);
    scene.recompute(kranz);
    EXPECT_EQ(kranz->GetStringLocal(VI_KORPUS, ""), "ahorn");
    EXPECT_EQ(Bg(kranz, 0)->GetStringLocal(VI_KORPUS, ""), "eiche");
    EXPECT_EQ(Bg(kranz, 1)->GetStringLocal(VI_KORPUS, ""), "ahorn");
}

// Pieces closing at wardrobes of different finishes are each ordered and priced in their own
// wardrobe's finish, whatever the piece after them closes in.
TEST_F(KranzObjekt, EachPieceIsOrderedAndPricedInItsOwnFinish) {
    for (const auto& [text, preis] : {std::pair{"weissKR1", 100}, {"eicheKR1", 150}})
        scene.row("article_price", {{"manufacturer", brakvel},
                                    {"programme", kranztest::PROGRAMM},
                                    {"article_text", text},
                                    {"price", std::to_string(preis)}});
    CPO_ZR* a = Schrank(0, 4000, 0, "weiss");
    CPO_ZR* b = Schrank(4000, 4000, 0, "weiss");
    CPO_ZR* c = Schrank(8000, 4000, 0, "eiche");
    CPO_ZR* kranz = Kranz(a, {{a, 4000}, {b, 4000}, {c, 4000}}, KRANZ_TYP_LEISTE);
    scene.recompute(kranz);
    // Piece 1 (8000 mm, closing at b) is 8 started metres at the "weiss" price of 100. Piece 2
    // (4000 mm, closing at c) is 4 metres at the "eiche" price of 150.
    const struct {
        long piece;
        const char* text;
        double preis; // started metres times the finish's metre price
    } faelle[] = {{1, "weissKR1", 8 * 100.0}, {2, "eicheKR1", 4 * 150.0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.piece);
        const CPO_ZR* pos =
            Bg(kranz, f.piece)->CheckIfChildIsBorn(AUFRUF_POS_KRANZ.main, AUFRUF_POS_KRANZ.index);
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(PosText(pos), f.text);
        EXPECT_DOUBLE_EQ(pos->GetDoubleLocal(VAR_ZR_POS_PREIS_D, 0), f.preis);
    }
}

// A row whose GUID names no object counts nowhere; the rows around it still get their pieces,
// and a piece never grows past the limit because a vanished wardrobe stood between.
TEST_F(KranzObjekt, RowsOfVanishedWardrobesAreSkipped) {
    {
        SCOPED_TRACE("a vanished wardrobe between");
        CPO_ZR* a = Schrank(0, 6000);
        CPO_ZR* c = Schrank(7000, 6000);
        // The vanished row's 1000 mm is not counted, and 6000 + 6000 passes 9999. Pieces therefore
        // close at rows 0 and 2, and piece 2 starts at x 6000 even though c stands at 7000.
        CPO_ZR* kranz = Kranz(a, {{a, 6000}, {"{gone}", 1000}, {c, 6000}}, KRANZ_TYP_LED);
        scene.recompute(kranz);
        EXPECT_EQ(Indizes(kranz, AUFRUF_BG_GENKRANZ), "0 2");
        ExpectDim(Bg(kranz, 0), 6000);
        ExpectDim(Bg(kranz, 2), 6000);
        // The stretch of the vanished wardrobe moves neither the pieces nor the lights.
        ExpectAt(Bg(kranz, 2), 6000, 0, SCHRANK_HOEHE);
    }
    {
        SCOPED_TRACE("the last wardrobe vanished");
        CPO_ZR* a = Schrank(0, 900);
        CPO_ZR* b = Schrank(900, 3000);
        // The last row names no object, so the piece closes at row 1 with 900 + 3000 = 3900 mm and
        // the 2 + 2 lights of the two segments.
        CPO_ZR* kranz = Kranz(a, {{a, 900}, {b, 3000}, {"{gone}", 500}}, KRANZ_TYP_LED);
        scene.recompute(kranz);
        EXPECT_EQ(Indizes(kranz, AUFRUF_KRANZ_BEL), "0 1");
        EXPECT_EQ(Indizes(kranz, AUFRUF_BG_GENKRANZ), "1");
        ExpectDim(Bg(kranz, 1), 3900);
        EXPECT_EQ(Bg(kranz, 1)->F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, -1), 4);
    }
}

TEST_F(KranzObjekt, WithoutItsOwnerTheCorniceBuildsNothingAndRunsNoChildren) {
    CPO_ZR* a = Schrank(0, 1000);
    CPO_ZR* kranz = Kranz(a, {{a, 1000}}, KRANZ_TYP_LEISTE);
    // A GUID naming no object: the cornice keeps its key but gets no programme, builds nothing and
    // runs no children.
    kranz->AddString(VAR_ZR_GENLINE_EIGNER_GUID_S, "{00000000-0000-0000-0000-0000000FFFFF}", true);
    scene.recompute(kranz);
    EXPECT_TRUE(kranz->IfIsKey(KEY_BRAKVEL_GENKRANZ));
    EXPECT_TRUE(kranz->GetChildren().empty());
    EXPECT_EQ(kranz->GetChildRunCount(), 0);
    EXPECT_FALSE(kranz->HasString(VAR_ZR_PROGRAMM_S));
}

TEST_F(KranzObjekt, AnEmptyOwnerTableBuildsNothingButRunsTheChildren) {
    CPO_ZR* a = Schrank(0, 1000);
    CPO_ZR* kranz = Kranz(a, {}, KRANZ_TYP_LEISTE);
    // Deleting the owner table leaves no rows. Unlike a missing owner, the children still run
    // once.
    kranz->GetTableContainerString().DeleteTable(ZR_GENLINEOWNER);
    scene.recompute(kranz);
    EXPECT_TRUE(kranz->GetChildren().empty());
    EXPECT_EQ(kranz->GetChildRunCount(), 1);
}

// A recompute finds its segments and pieces again; a shorter row leaves the ones it no longer
// asks for (the host makes the cornice anew when its line changes).
TEST_F(KranzObjekt, ARecomputeReusesItsChildren) {
    CPO_ZR* a = Schrank(0, 900);
    CPO_ZR* b = Schrank(900, 900);
    CPO_ZR* kranz = Kranz(a, {{a, 900}, {b, 900}}, KRANZ_TYP_LED);
    scene.recompute(kranz);
    const CPO_ZR* bg = Bg(kranz, 1);
    const CPO_ZR* bel = Bel(kranz, 0);
    // 900 + 900 gives two segments and one piece; a second recompute must return these same three
    // objects.
    scene.recompute(kranz);
    EXPECT_EQ(Bg(kranz, 1), bg);
    EXPECT_EQ(Bel(kranz, 0), bel);
    EXPECT_EQ(kranz->GetChildren().size(), 3u);
}

// A light segment or piece the controller does not give is skipped: the others keep their place
// and the lights still count.
TEST_F(KranzObjekt, AChildTheControllerDoesNotGiveIsSkipped) {
    CPO_ZR* a = Schrank(0, 900);
    CPO_ZR* b = Schrank(900, 900);
    CPO_ZR* c = Schrank(1800, 9000);
    CPO_ZR* kranz = Kranz(a, {{a, 900}, {b, 900}, {c, 9000}}, KRANZ_TYP_LED);
    auto& hooks = platform::TestHooks::Get();
    // Segment 0 and piece 1 come back empty. 900 + 900 + 9000 = 10800 passes 9999, so the skipped
    // piece would have closed at row 1. Segment 1 stays at x 900, and piece 2 at x 1800 counts its
    // own 2 lights.
    hooks.nullSlots.insert({kranz, AUFRUF_KRANZ_BEL.main, 0});
    hooks.nullSlots.insert({kranz, AUFRUF_BG_GENKRANZ.main, 1});
    scene.recompute(kranz);
    EXPECT_EQ(Indizes(kranz, AUFRUF_KRANZ_BEL), "1 2");
    EXPECT_EQ(Indizes(kranz, AUFRUF_BG_GENKRANZ), "2");
    ExpectAt(Bel(kranz, 1), 900, 0, SCHRANK_HOEHE);
    ExpectAt(Bg(kranz, 2), 1800, 0, SCHRANK_HOEHE);
    EXPECT_EQ(Bg(kranz, 2)->F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, -1), 2);
}

// Children are asked for under the owner's manufacturer.
TEST_F(KranzObjekt, ChildrenAreAskedForUnderTheOwnersManufacturer) {
    CPO_ZR* a = Schrank(0, 900);
    // The owner's manufacturer is written in capitals, while lookups under "brakvel" return
    // nothing. Both children still appear, so they are requested under the owner's text.
    a->AddString(VAR_ZR_HERSTELLER_S, "BRAKVEL", true);
    CPO_ZR* kranz = Kranz(a, {{a, 900}}, KRANZ_TYP_LED);
    auto& hooks = platform::TestHooks::Get();
    hooks.nullNames.insert("brakvel");
    scene.recompute(kranz);
    ASSERT_NE(Bel(kranz, 0), nullptr);
    EXPECT_EQ(Bel(kranz, 0)->GetClassId(), CLASSID_BRAKVEL_SCHRA_CL_KRANZ_BEL);
    ASSERT_NE(Bg(kranz, 0), nullptr);
    EXPECT_EQ(Bg(kranz, 0)->GetTypeText(), "_C_BRAKVEL_SCHRA_BG_GENKRANZ");
}

TEST_F(KranzObjekt, TheStatusQueryOfTheHostAnswersOne) {
    CPO_ZR* a = Schrank(0, 1000);
    CPO_ZR* kranz = Kranz(a, {{a, 1000}}, KRANZ_TYP_LEISTE);
    // Only the genline status query answers 1; both 0 and an arbitrary value answer 0.
    EXPECT_EQ(kranz->GetStatus(STATUS_ZR_GENLINE_ABFRAGE), 1);
    EXPECT_EQ(kranz->GetStatus(0), 0);
    EXPECT_EQ(kranz->GetStatus(-99999), 0);
}

class KranzDruck : public KranzObjekt {
protected:
    // a stands at x 100 and is 1800 wide, so the line runs from x 100 to x 1900 along the
    // wardrobe's top.
    KranzDruck() {
        a = Schrank(100, 1800);
        kranz = Kranz(a, {{a, 1800}}, KRANZ_TYP_LEISTE);
        kranz->GetMatrixWorld(m);
        m[0][3] = 7.0; // the host's matrix, recognisable
    }
    // Sets the view type and prints with the prepared matrix, returning the print's result.
    long Drucke(long ansicht) {
        view.m_lViewType = ansicht;
        return kranz->EvaluateData4Print(view, m);
    }
    CPO_ZR* a = nullptr;
    CPO_ZR* kranz = nullptr;
    double m[4][4];
    CZrExportViewData view;
};

static void ExpectPoint(const CZrPoint& p, double x, double y, double z) {
    EXPECT_NEAR(p.x(), x, 1e-9);
    EXPECT_NEAR(p.y(), y, 1e-9);
    EXPECT_NEAR(p.z(), z, 1e-9);
}

TEST_F(KranzDruck, View50MarksTheHeightAtTheStart) {
    EXPECT_EQ(Drucke(PRINT_ZR_ANSICHT_50), 1);
    const CGraphicObject& g = view.m_Graphic;
    ASSERT_EQ(g.Geometry().size(), 1u);
    EXPECT_DOUBLE_EQ(g.Geometry()[0].box[3], 1800);
    ASSERT_EQ(g.InfoPoints().size(), 1u);
    const CGraphicInfoPoint& ip = g.InfoPoints()[0];
    EXPECT_EQ(ip.type, INFOPUNKT_ZR_TYP_4);
    EXPECT_EQ(ip.text, "");
    EXPECT_DOUBLE_EQ(ip.m[0][3], 7.0);
    ASSERT_EQ(ip.poly.size(), 1u);
    // The mark sits at the line start on top of the profile, at z 2000 + 50 = 2050, and the host
    // matrix passes through with its 7.
    ExpectPoint(ip.poly[0], 100, 0, SCHRANK_HOEHE + PROFIL_HOEHE);
}

TEST_F(KranzDruck, View50WithoutALevelLineHasNoMark) {
    // Raising the end by 0.001 makes the line no longer level, so the height mark goes while the
    // geometry stays.
    kranz->AddDouble(VAR_ZR_GENLINE_P2_D - 2, SCHRANK_HOEHE + 0.001, true);
    EXPECT_EQ(Drucke(PRINT_ZR_ANSICHT_50), 1);
    EXPECT_EQ(view.m_Graphic.Geometry().size(), 1u);
    EXPECT_TRUE(view.m_Graphic.InfoPoints().empty());
}

TEST_F(KranzDruck, View10DimensionsTheLengthInFrontOfTheCornice) {
    EXPECT_EQ(Drucke(PRINT_ZR_ANSICHT_10), 1);
    const CGraphicObject& g = view.m_Graphic;
    ASSERT_EQ(g.Geometry().size(), 1u);
    ASSERT_EQ(g.Dimensions().size(), 1u);
    const CGraphicDimension& d = *g.Dimensions()[0];
    const double z = SCHRANK_HOEHE;
    // The dimension line runs 100 in front of the cornice (y −100) from x 100 to x 1900, and its
    // last point lies 150 in front; the text is the length, 1800.
    ExpectPoint(d.p[0], 100, -100, z);
    ExpectPoint(d.p[1], 1900, -100, z);
    ExpectPoint(d.p[2], 100, 0, z);
    ExpectPoint(d.p[3], 100, -100, z);
    ExpectPoint(d.p[4], 1900, -100, z);
    ExpectPoint(d.p[5], 100, -150, z);
    ExpectPoint(d.dir, 1800, 0, 0);
    EXPECT_EQ(d.text, "1800");
    EXPECT_EQ(d.a, 0);
    EXPECT_EQ(d.style, scene.mc().LineStyleGetLineStyleByName(LINIENSTIL_CONTINUOUS01, "_global"));
    EXPECT_DOUBLE_EQ(d.m[0][3], 7.0);
    EXPECT_EQ(d.m_d1, 6.0);
    EXPECT_EQ(d.m_d2, 4.0);
    EXPECT_EQ(d.m_d3, 1.0);
    EXPECT_EQ(d.m_d4, 2.0);
    EXPECT_EQ(d.m_d5, 5.0);
    EXPECT_EQ(d.Get_DGUID(), kranz->GetGuidNumber());
}

TEST_F(KranzDruck, View10OfALineWithoutLengthHasNoDimension) {
    for (int i = 0; i < 3; ++i)
        kranz->AddDouble(VAR_ZR_GENLINE_P2_D - i, kranz->GetDoubleLocal(VAR_ZR_GENLINE_P1_D - i, 0),
                         true);
    // P2 now equals P1 except in x, which is 100.09 against 100. A line of 0.09 mm gets no
    // dimension.
    kranz->AddDouble(VAR_ZR_GENLINE_P2_D, 100.09, true);
    EXPECT_EQ(Drucke(PRINT_ZR_ANSICHT_10), 1);
    EXPECT_EQ(view.m_Graphic.Geometry().size(), 1u);
    EXPECT_TRUE(view.m_Graphic.Dimensions().empty());
}

TEST_F(KranzDruck, OtherViewsGetThePlatformsPrint) {
    // For view 20, neither 10 nor 50, the print returns 0 and adds nothing to the graphic.
    EXPECT_EQ(Drucke(20), 0);
    EXPECT_TRUE(view.m_Graphic.Empty());
}

} // namespace
