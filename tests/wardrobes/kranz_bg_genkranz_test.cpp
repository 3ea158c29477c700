// The cornice assembly and the cornice light segment: the strip's article by type and width
// (or by the started metre), the LED and passe-partout-top parts, the depth shortening, the
// contact box and the join check against the piece on the left, the early ends, and the trace
// frame of both recomputes.
#include "kranz_fixture.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/TestHooks.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kranztest::PROFIL_HOEHE;
using kranztest::PROFIL_TIEFE;
using kranztest::PROGRAMM;
using kranztest::SCHRANK_HOEHE;
using plugintest::SourceLineOf;

// Every expected article text below starts with this finish, which the cornice object carries. For
// example, "eiche" plus the table value "KR1" gives "eicheKR1".
constexpr char KORPUS[] = "eiche";

// A cornice piece as the cornice object leaves it: below the cornice object in its line
// container, sized and placed, with the owner's depth, standard depth and height.
class KranzStueck : public kranztest::KranzScene {
protected:
    // Each test starts with exactly one container and one cornice object, and every piece made by
    // Stueck hangs under that cornice. Loops therefore delete each piece after use, so the next
    // case's child list and join check see no leftovers.
    KranzStueck() {
        container = scene.addGeneric(CLASSID_ZR_LINIENCONTAINER, true)
                        .str(VAR_ZR_HERSTELLER_S, brakvel)
                        .str(VAR_ZR_PROGRAMM_S, PROGRAMM);
        kranz = scene
                    .child(container, host::GENLINE_SLOT_MAIN, host::GENLINE_SLOT_INDEX,
                           CLASSID_BRAKVEL_SCHRA_GENKRANZ)
                    .str(VAR_ZR_PROGRAMM_S, PROGRAMM)
                    .str(VI_KORPUS, KORPUS);
    }

    // The type goes on the container, not on the piece, and each call overwrites it, so all pieces
    // of one test share the latest type. Owner depth and standard depth are both 600, so a piece
    // is 0 mm off its standard and gets no depth-shortening position by default. i is the slot
    // index; the join test uses it to tell the left piece from the right.
    CPO_ZR* Stueck(const std::string& typ, double breite, long i = 0, double x = 0.0,
                   double y = 0.0) {
        container->AddString(VI_KRANZ_TYP, typ, true);
        return scene.child(kranz, AUFRUF_BG_GENKRANZ.main, i, CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ)
            .dim(breite, PROFIL_TIEFE, PROFIL_HOEHE)
            .pos(x, y, SCHRANK_HOEHE)
            .dbl(VAR_BRAKVEL_EIGNER_DY_D, 600)
            .dbl(VAR_BRAKVEL_EIGNER_DY_STANDARD_D, 600)
            .dbl(VAR_BRAKVEL_EIGNER_DZ_D, SCHRANK_HOEHE);
    }

    // A row of a two-range table of the programme: a up to aMax, b between bMin and bMax.
    void Bereich(const std::string& tabelle, double aMax, const std::string& wert,
                 const std::string& bMin = "", const std::string& bMax = "") {
        // ++seq numbers the rows 1, 2, ... in the order they are added. a_min stays empty, so a
        // row covers every a up to a_max. Empty bMin and bMax leave the second range unbounded.
        scene.row("range2", {{"programme", PROGRAMM},
                             {"name", tabelle},
                             {"seq", std::to_string(++seq)},
                             {"a_min", ""},
                             {"a_max", Zr2String(aMax)},
                             {"b_min", bMin},
                             {"b_max", bMax},
                             {"value", wert}});
    }
    void Preis(const std::string& text, double preis) {
        // A metre price for an article text that already carries the finish prefix, as in
        // "eicheKR1".
        scene.row("article_price", {{"manufacturer", brakvel},
                                    {"programme", PROGRAMM},
                                    {"article_text", text},
                                    {"price", Zr2String(preis)}});
    }

    // The piece's children as "main:index" in slot order.
    static std::string Kinder(const CPO_ZR* o) {
        // Every child is listed in GetChildren order, so an expected string such as "7799:1 50:0"
        // fails on any extra, missing or reordered child.
        std::string s;
        for (const auto& c : o->GetChildren())
            s += (s.empty() ? "" : " ") + std::to_string(c.main) + ":" + std::to_string(c.index);
        return s;
    }
    static void ExpectOwnSize(const CPO_ZR* bg, const CPO_ZR* child) {
        // The child fills the piece's own box: the same three dimensions, placed at the piece's
        // local origin and not turned.
        EXPECT_DOUBLE_EQ(child->GetDimX(), bg->GetDimX());
        EXPECT_DOUBLE_EQ(child->GetDimY(), bg->GetDimY());
        EXPECT_DOUBLE_EQ(child->GetDimZ(), bg->GetDimZ());
        EXPECT_DOUBLE_EQ(child->GetPosX(), 0.0);
        EXPECT_DOUBLE_EQ(child->GetPosY(), 0.0);
        EXPECT_DOUBLE_EQ(child->GetPosZ(), 0.0);
        EXPECT_DOUBLE_EQ(child->GetRotZ(), 0.0);
    }
    // A position of kind 0 as wide as the piece, quantity 1.
    static void ExpectBreitePosition(const CPO_ZR* bg, const ChildSlot& slot) {
        const CPO_ZR* pos = At(bg, slot);
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(pos->GetClassId(), CLASSID_ZR_ARTIKELPOSITION);
        ExpectOwnSize(bg, pos);
        // The defaults 0 and -1 differ from the expected values 1 and 0, so a missing temporary
        // value fails instead of passing by accident.
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 0);
        EXPECT_DOUBLE_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DX_D, 0), bg->GetDimX());
    }

    CPO_ZR* container = nullptr;
    CPO_ZR* kranz = nullptr;
    // seq only grows within a test, so range rows keep the order in which they were added.
    int seq = 0;
};

// Without a range-table article the strip is the metre article, priced per started metre.
TEST_F(KranzStueck, AStripWithoutRangeArticleIsSoldByTheStartedMetre) {
    // Only a metre price exists for KR1 and there is no range row for the strip article, so the
    // metre article applies. The LED count row, matching any width up to 99999 with the value 4,
    // is still read.
    Preis("eicheKR1", 120.0);
    Bereich(ZB_GEN_ANZAHL_LED, 99999, "4");
    const struct {
        double breite;
        double meter;
    } faelle[] = {{2500, 3}, {3000, 3}, {3000.5, 4}, {999, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.breite);
        CPO_ZR* bg = Stueck(KRANZ_TYP_LEISTE, f.breite);
        scene.recompute(bg);
        EXPECT_EQ(Kinder(bg), "7799:1 50:0");
        ExpectBreitePosition(bg, AUFRUF_POS_KRANZ);
        const CPO_ZR* pos = At(bg, AUFRUF_POS_KRANZ);
        EXPECT_EQ(PosText(bg, AUFRUF_POS_KRANZ), "eicheKR1");
        EXPECT_DOUBLE_EQ(pos->GetDoubleLocal(VAR_ZR_POS_PREIS_D, 0), 120.0 * f.meter);
        // Even this unlit strip gets the lighting key and takes the table's LED count of 4.
        EXPECT_TRUE(pos->IfIsKey(KEY_BRAKVEL_BEL_SET));
        EXPECT_EQ(pos->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1), 4);
        EXPECT_EQ(Assembly(bg, AUFRUF_BG_GEN), "gen_kranzleiste");
        ExpectOwnSize(bg, At(bg, AUFRUF_BG_GEN));
        EXPECT_TRUE(bg->GetRedBoxEntries().empty());
        // Removing the piece leaves the cornice without children before the next width is tried.
        kranz->DeleteChild(bg);
    }
}

TEST_F(KranzStueck, AStripWithARangeArticleHasNoMetrePrice) {
    Bereich(ZB_GA_KRANZLEISTE, 3000, "KL-300");
    Bereich(ZB_GA_KRANZLEISTE, 6000, "KL-600");
    // At 3500 mm the first row (up to 3000) does not match, but the second (up to 6000) does,
    // which gives "eicheKL-600".
    CPO_ZR* bg = Stueck(KRANZ_TYP_LEISTE, 3500);
    scene.recompute(bg);
    EXPECT_EQ(PosText(bg, AUFRUF_POS_KRANZ), "eicheKL-600");
    const CPO_ZR* pos = At(bg, AUFRUF_POS_KRANZ);
    // A range article carries no price of its own. With no count row, the LED count falls to 0.
    EXPECT_FALSE(pos->HasDouble(VAR_ZR_POS_PREIS_D));
    EXPECT_TRUE(pos->IfIsKey(KEY_BRAKVEL_BEL_SET));
    EXPECT_EQ(pos->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1), 0);
}

// Under a cornice that shows its lights on the wardrobes, the LED count is the one the cornice
// object wrote, and the LED assembly of the strip is not made.
TEST_F(KranzStueck, ALitStripTakesTheCorniceObjectsLightCount) {
    Bereich(ZB_GEN_ANZAHL_LED, 99999, "3");
    Bereich(ZB_GA_KRANZLEISTE_LED, 99999, "KLL");
    // The switch on the cornice object marks lights shown on the wardrobes. The piece then takes
    // the count of 5 set on itself rather than the table's 3, and no LED assembly child is made.
    kranz->F_SS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, SCHALTER_JA);
    CPO_ZR* bg = Stueck(KRANZ_TYP_LED, 2400);
    bg->F_SL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, 5);
    scene.recompute(bg);
    EXPECT_EQ(Kinder(bg), "7799:1 50:0");
    EXPECT_EQ(PosText(bg, AUFRUF_POS_KRANZ), "eicheKLL");
    EXPECT_EQ(At(bg, AUFRUF_POS_KRANZ)->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1), 5);
    EXPECT_EQ(Assembly(bg, AUFRUF_BG_GEN), "gen_kranzleiste_led");
}

TEST_F(KranzStueck, AStripWithoutTheCorniceLightsTakesItsLedAssemblyFromTheTable) {
    Bereich(ZB_GEN_ANZAHL_LED, 99999, "3");
    Bereich(ZB_GA_KRANZLEISTE_LED, 99999, "KLL");
    CPO_ZR* bg = Stueck(KRANZ_TYP_LED, 2400);
    scene.recompute(bg);
    // Without the switch, an extra child holds the LED assembly, whose name ends in the table
    // count: a count of 3 gives "gen_kranzleiste_led_3".
    EXPECT_EQ(Kinder(bg), "546145:0 7799:1 50:0");
    EXPECT_EQ(Assembly(bg, AUFRUF_BG_KRANZ_LED), "gen_kranzleiste_led_3");
    ExpectOwnSize(bg, At(bg, AUFRUF_BG_KRANZ_LED));
    EXPECT_EQ(At(bg, AUFRUF_POS_KRANZ)->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1), 3);
    EXPECT_FALSE(At(bg, AUFRUF_POS_KRANZ)->HasDouble(VAR_ZR_POS_PREIS_D));
}

// Without a range article the lit strip is its metre article; without a LED count there is no
// LED assembly either.
TEST_F(KranzStueck, ALitStripWithoutRangeArticleIsItsMetreArticle) {
    // A 1200 mm piece spans 2 started metres, so its price is 2 × 80 = 160.
    Preis("eicheKR2", 80.0);
    {
        SCOPED_TRACE("no LED count");
        CPO_ZR* bg = Stueck(KRANZ_TYP_LED, 1200);
        scene.recompute(bg);
        EXPECT_EQ(Kinder(bg), "7799:1 50:0");
        EXPECT_EQ(PosText(bg, AUFRUF_POS_KRANZ), "eicheKR2");
        EXPECT_DOUBLE_EQ(At(bg, AUFRUF_POS_KRANZ)->GetDoubleLocal(VAR_ZR_POS_PREIS_D, 0), 160.0);
        EXPECT_EQ(At(bg, AUFRUF_POS_KRANZ)->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1), 0);
        kranz->DeleteChild(bg);
    }
    {
        SCOPED_TRACE("a LED count");
        // A count row adds the LED assembly child while the article stays the metre article.
        Bereich(ZB_GEN_ANZAHL_LED, 99999, "2");
        CPO_ZR* bg = Stueck(KRANZ_TYP_LED, 1200);
        scene.recompute(bg);
        EXPECT_EQ(Kinder(bg), "546145:0 7799:1 50:0");
        EXPECT_EQ(PosText(bg, AUFRUF_POS_KRANZ), "eicheKR2");
        EXPECT_EQ(At(bg, AUFRUF_POS_KRANZ)->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1), 2);
    }
}

// A cornice type of neither kind makes no strip; the generated-cornice assembly still carries
// the type.
TEST_F(KranzStueck, AnOtherTypeMakesOnlyItsGeneratedAssembly) {
    // Only the generated assembly is made, named "gen_" plus the type text, so "sonderkranz" gives
    // "gen_sonderkranz".
    CPO_ZR* bg = Stueck("sonderkranz", 1200);
    scene.recompute(bg);
    EXPECT_EQ(Kinder(bg), "50:0");
    EXPECT_EQ(Assembly(bg, AUFRUF_BG_GEN), "gen_sonderkranz");
}

// The passe-partout top is chosen by the piece's width and the owner's height.
TEST_F(KranzStueck, APassePartoutTopByWidthAndOwnerHeight) {
    // The owner height is SCHRANK_HOEHE (2000), so the second row, whose b range runs from 2000 to
    // 2500, is chosen over the first. Both rows accept any width up to 99999.
    Bereich(ZB_GA_PPT, 99999, "PPT-low", "0", "1999");
    Bereich(ZB_GA_PPT, 99999, "PPT-high", "2000", "2500");
    CPO_ZR* bg = Stueck(KRANZ_TYP_PPT, 1800);
    scene.recompute(bg);
    EXPECT_EQ(Kinder(bg), "9977:1 50:0");
    ExpectBreitePosition(bg, AUFRUF_POS_PPT);
    EXPECT_EQ(PosText(bg, AUFRUF_POS_PPT), "eichePPT-high");
    EXPECT_EQ(Assembly(bg, AUFRUF_BG_GEN), "gen_ppt");
    EXPECT_TRUE(bg->GetRedBoxEntries().empty());
}

TEST_F(KranzStueck, ALitPassePartoutTopTakesItsLedAssemblyAndArticle) {
    Bereich(ZB_GEN_ANZAHL_LED, 99999, "3");
    Bereich(ZB_GA_PPT, 99999, "PPT");
    // Found by the width and the owner's height.
    Bereich(ZB_GA_PPT_LED, 99999, "PPT-LED-low", "0", "1999");
    // The LED top's own article replaces the plain PPT article in the top position, and the table
    // count of 3 names its LED assembly.
    Bereich(ZB_GA_PPT_LED, 99999, "PPT-LED", "2000", "2500");
    CPO_ZR* bg = Stueck(KRANZ_TYP_PPT_LED, 1800);
    scene.recompute(bg);
    EXPECT_EQ(Kinder(bg), "546513:0 9977:1 50:0");
    EXPECT_EQ(Assembly(bg, AUFRUF_BG_PPT_LED), "gen_ppt_led_3");
    ExpectOwnSize(bg, At(bg, AUFRUF_BG_PPT_LED));
    EXPECT_EQ(PosText(bg, AUFRUF_POS_PPT), "eichePPT-LED");
    EXPECT_EQ(Assembly(bg, AUFRUF_BG_GEN), "gen_ppt_led");
}

TEST_F(KranzStueck, ASurroundingLedTopTakesItsAssemblyAndPosition) {
    Bereich(ZB_GA_PPT, 99999, "PPT");
    // Found by the width and the owner's height.
    Bereich(ZB_GA_PPT_LED_UM, 99999, "PPT-UM-low", "0", "1999");
    Bereich(ZB_GA_PPT_LED_UM, 99999, "PPT-UM", "2000", "2500");
    CPO_ZR* bg = Stueck(KRANZ_TYP_PPT_LED_UM, 1800);
    scene.recompute(bg);
    // Besides the LED assembly and the generated one, the surrounding-LED top has two positions:
    // the plain "PPT" article and its own "PPT-UM" article.
    EXPECT_EQ(Kinder(bg), "546514:0 99773:1 9977:1 50:0");
    EXPECT_EQ(Assembly(bg, AUFRUF_BG_PPT_LED_UM), "gen_ppt_led_um");
    ExpectOwnSize(bg, At(bg, AUFRUF_BG_PPT_LED_UM));
    ExpectBreitePosition(bg, AUFRUF_POS_PPT_LED_UM);
    EXPECT_EQ(PosText(bg, AUFRUF_POS_PPT_LED_UM), "eichePPT-UM");
    EXPECT_EQ(PosText(bg, AUFRUF_POS_PPT), "eichePPT");
    EXPECT_EQ(Assembly(bg, AUFRUF_BG_GEN), "gen_ppt_led_um");
}

// A top that cannot be had in the width posts its message key; a surrounding-LED top without
// article also drops the generated-cornice assembly.
TEST_F(KranzStueck, ATopNotAvailableInTheWidthIsReported) {
    // The message is posted once per article that cannot be had. A surrounding-LED top lacking
    // both PPT and PPT-UM therefore posts it twice.
    const std::vector<std::string> zweimal = {RB_PP_IN_DER_BREITE_NICHT_LIEFERBAR,
                                              RB_PP_IN_DER_BREITE_NICHT_LIEFERBAR};
    const std::vector<std::string> einmal = {RB_PP_IN_DER_BREITE_NICHT_LIEFERBAR};
    {
        SCOPED_TRACE("surrounding LED without any article");
        CPO_ZR* bg = Stueck(KRANZ_TYP_PPT_LED_UM, 1800);
        scene.recompute(bg);
        EXPECT_EQ(bg->GetRedBoxEntries(), zweimal);
        // With no article at all, the surrounding-LED top keeps no children, not even the
        // generated assembly, yet its children are still run once.
        EXPECT_EQ(Kinder(bg), "");
        EXPECT_EQ(bg->GetChildRunCount(), 1);
        kranz->DeleteChild(bg);
    }
    {
        SCOPED_TRACE("plain top without article");
        CPO_ZR* bg = Stueck(KRANZ_TYP_PPT, 1800);
        scene.recompute(bg);
        EXPECT_EQ(bg->GetRedBoxEntries(), einmal);
        // A plain top without an article still keeps its generated assembly.
        EXPECT_EQ(Kinder(bg), "50:0");
        kranz->DeleteChild(bg);
    }
    {
        SCOPED_TRACE("surrounding LED without its own article");
        Bereich(ZB_GA_PPT, 99999, "PPT");
        CPO_ZR* bg = Stueck(KRANZ_TYP_PPT_LED_UM, 1800);
        scene.recompute(bg);
        EXPECT_EQ(bg->GetRedBoxEntries(), einmal);
        // With PPT present, only PPT-UM is missing: one message, and the plain top position is the
        // only child left.
        EXPECT_EQ(Kinder(bg), "9977:1");
    }
}

// The depth-shortening position: switched on for the programme, an article for the cornice
// type, and an owner depth more than 2 mm from its standard depth.
TEST_F(KranzStueck, DepthShorteningWhenTheOwnerDepthLeavesItsStandard) {
    // Owner depths are compared against a standard of 600. 580 is 20 mm off and 602.5 is 2.5 mm
    // off, both more than 2, so both get a position; 598 and 602 are exactly 2 off and get none.
    // The switch matches only "ON" as written, so "on" gives none. "leer" has an empty article and
    // "andere" has no row, so neither gets a position.
    const struct {
        const char* schalter;
        const char* typ;
        double tiefe;
        bool position;
    } faelle[] = {
        {"ON", "sonderkranz", 580, true},  {"ON", "sonderkranz", 598, false},
        {"ON", "sonderkranz", 602, false}, {"ON", "sonderkranz", 602.5, true},
        {"on", "sonderkranz", 580, false}, {"OFF", "sonderkranz", 580, false},
        {"ON", "leer", 580, false},        {"ON", "andere", 580, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.schalter) + " " + f.typ + " " + std::to_string(f.tiefe));
        // Clearing wipes the catalogue, so for each case the finishes and both CTP rows are
        // defined anew, with that case's switch value.
        platform::GetCatalog().Clear();
        scene.defineFinish(PROGRAMM, VI_KORPUS);
        scene.defineFinish(PROGRAMM, VI_KRANZ_TYP);
        scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S, SEL_PROGINFO, "sonderkranz", "KT-9");
        scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S, SEL_PROGINFO, "leer", "");
        scene.ctp(CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, SEL_PROGINFO, PROGRAMM, f.schalter);
        CPO_ZR* bg = Stueck(f.typ, 1200);
        // Only the owner depth changes; the standard depth stays at the 600 set by Stueck.
        bg->AddDouble(VAR_BRAKVEL_EIGNER_DY_D, f.tiefe, true);
        scene.recompute(bg);
        const CPO_ZR* pos = At(bg, AUFRUF_POS_KRANZ_TIEFE);
        ASSERT_EQ(pos != nullptr, f.position);
        if (pos) {
            EXPECT_EQ(PosText(bg, AUFRUF_POS_KRANZ_TIEFE), "eicheKT-9");
            EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
            // Unlike the width positions, this position is of kind 1.
            EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, 0), 1);
            ExpectOwnSize(bg, pos);
        }
        kranz->DeleteChild(bg);
    }
}

// The standard depth is looked up through the piece's ancestors.
TEST_F(KranzStueck, TheStandardDepthMayComeFromAbove) {
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S, SEL_PROGINFO, "sonderkranz", "KT-9");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, SEL_PROGINFO, PROGRAMM, "ON");
    CPO_ZR* bg = Stueck("sonderkranz", 1200);
    // The piece has no standard depth of its own. The cornice's 600 equals the owner depth of 600,
    // so no shortening position may appear.
    bg->DelDouble(VAR_BRAKVEL_EIGNER_DY_STANDARD_D);
    kranz->AddDouble(VAR_BRAKVEL_EIGNER_DY_STANDARD_D, 600, true);
    scene.recompute(bg);
    EXPECT_EQ(At(bg, AUFRUF_POS_KRANZ_TIEFE), nullptr);
}

TEST_F(KranzStueck, ItsContactBoxIsTheWholePiece) {
    CPO_ZR* bg = Stueck(KRANZ_TYP_LEISTE, 1234);
    scene.recompute(bg);
    // Exactly one box is expected, keyed by the piece's class with its flag set. It spans from the
    // local origin to width, profile depth and profile height, here 1234 × 30 × 50.
    ASSERT_EQ(bg->GetContactBoxes().size(), 1u);
    const platform::ContactBox& box = bg->GetContactBoxes()[0];
    EXPECT_EQ(box.key, CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ);
    EXPECT_TRUE(box.flag);
    const double erwartet[6] = {0, 0, 0, 1234, PROFIL_TIEFE, PROFIL_HOEHE};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(box.box[i], erwartet[i]);
}

// The piece on the left must end where this one starts: a gap or an offset in depth is
// reported once each, one of a tenth of a millimetre or less is not; a piece farther than
// 15 mm away is no neighbour.
TEST_F(KranzStueck, TheJoinWithTheLeftPieceIsChecked) {
    // The left piece is 1000 wide at x 0, so it ends at 1000, and the right piece starts at x. A
    // gap, an overlap or a y offset of 1 mm each gives one message. Up to 0.1 mm (a 0.09 gap, 0.1
    // behind) gives none, while 0.2 mm gives one. A 15 mm gap is still reported; at 16 mm the left
    // piece is no neighbour.
    const struct {
        const char* fall;
        double x;
        double yLinks;
        size_t meldungen;
    } faelle[] = {
        {"flush", 1000, 0, 0},
        {"1 mm behind", 1000, 1, 1},
        {"1 mm gap", 1001, 0, 1},
        {"gap and offset", 1001, 1, 2},
        {"overlap", 999, 0, 1},
        {"15 mm gap", 1015, 0, 1},
        {"16 mm gap", 1016, 0, 0},
        {"rounding noise", 1000 + 1e-9, 1e-9, 0},
        {"0.001 mm behind", 1000, 0.001, 0},
        {"0.1 mm behind", 1000, 0.1, 0},
        {"0.09 mm gap", 1000.09, 0, 0},
        {"0.2 mm behind", 1000, 0.2, 1},
        {"0.2 mm gap", 1000.2, 0, 1},
        {"0.2 mm overlap", 999.8, 0, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        CPO_ZR* links = Stueck(KRANZ_TYP_LEISTE, 1000, 0, 0, f.yLinks);
        CPO_ZR* rechts = Stueck(KRANZ_TYP_LEISTE, 1000, 1, f.x);
        // The left piece, at slot index 0, never reports. Only the right piece checks the join,
        // and even a reported join still lets its children run once.
        scene.recompute(links);
        scene.recompute(rechts);
        EXPECT_TRUE(links->GetRedBoxEntries().empty());
        EXPECT_EQ(rechts->GetRedBoxEntries(),
                  std::vector<std::string>(f.meldungen, RB_FEHLER_IM_KRANZ));
        EXPECT_EQ(rechts->GetChildRunCount(), 1);
        kranz->DeleteChild(links);
        kranz->DeleteChild(rechts);
    }
}

// Without a planning object above it, or without a parent, a piece builds nothing.
TEST_F(KranzStueck, WithoutAPlanningObjectAboveItAPieceStops) {
    // frei has no parent at all, and unten hangs under a plain assembly call rather than under a
    // cornice object.
    CPO_ZR* frei = scene.add(CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ).dim(1200, 30, 50);
    CPO_ZR* bauteil = scene.addGeneric(CLASSID_ZR_BG_AUFRUF, false);
    CPO_ZR* unten =
        scene.child(bauteil, AUFRUF_BG_GENKRANZ.main, 0, CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ)
            .dim(1200, 30, 50);
    for (CPO_ZR* bg : {frei, unten}) {
        bg->AddString(VAR_ZR_PROGRAMM_S, PROGRAMM, true);
        bg->AddString(VI_KRANZ_TYP, KRANZ_TYP_LEISTE, true);
        scene.recompute(bg);
        EXPECT_TRUE(bg->GetChildren().empty());
        EXPECT_TRUE(bg->GetContactBoxes().empty());
        EXPECT_EQ(bg->GetChildRunCount(), 0);
    }
}

// A LED, surrounding-LED or generated-cornice assembly the controller does not give ends the
// recompute; an article position it does not give is skipped.
TEST_F(KranzStueck, AMissingAssemblyEndsTheRecomputeAMissingPositionIsSkipped) {
    // These rows supply every table value the types below need, so only the emptied slot changes
    // each outcome.
    Bereich(ZB_GEN_ANZAHL_LED, 99999, "3");
    Bereich(ZB_GA_PPT, 99999, "PPT");
    Bereich(ZB_GA_PPT_LED_UM, 99999, "PPT-UM");
    // A missing LED, PPT-LED or surrounding-LED assembly leaves no children and no child run. A
    // missing generated assembly keeps only the strip position made before it. A missing position
    // drops only that child, and the children still run once. The contact box count follows the
    // child-run count in every case.
    const struct {
        const char* typ;
        ChildSlot fehlt;
        const char* kinder;
        long childRuns;
    } faelle[] = {
        {KRANZ_TYP_LED, AUFRUF_BG_KRANZ_LED, "", 0},
        {KRANZ_TYP_PPT_LED, AUFRUF_BG_PPT_LED, "", 0},
        {KRANZ_TYP_PPT_LED_UM, AUFRUF_BG_PPT_LED_UM, "", 0},
        {KRANZ_TYP_LEISTE, AUFRUF_BG_GEN, "7799:1", 0},
        {KRANZ_TYP_LEISTE, AUFRUF_POS_KRANZ, "50:0", 1},
        {KRANZ_TYP_PPT_LED_UM, AUFRUF_POS_PPT, "546514:0 99773:1 50:0", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " without " + std::to_string(f.fehlt.main));
        CPO_ZR* bg = Stueck(f.typ, 1200);
        // nullSlots names the piece and the slot that comes back empty in this case.
        platform::TestHooks::Get().nullSlots = {{bg, f.fehlt.main, f.fehlt.index}};
        scene.recompute(bg);
        EXPECT_EQ(Kinder(bg), f.kinder);
        EXPECT_EQ(bg->GetChildRunCount(), f.childRuns);
        EXPECT_EQ(bg->GetContactBoxes().size(), static_cast<size_t>(f.childRuns));
        kranz->DeleteChild(bg);
    }
}

// The frame: markers before the base recompute and before the children's; a failure is reported
// under the piece's name and ends the recompute.
TEST_F(KranzStueck, TheTraceFrameOfAPiece) {
    // The markers are expected one line above the source line holding the base-class Run call, and
    // one line above the line holding ChildRun(0).
    const std::string datei = "wardrobes/C_BRAKVEL_SCHRA_BG_GENKRANZ.cpp";
    const std::string name = "C_BRAKVEL_SCHRA_BG_GENKRANZ::Run";
    CPO_ZR* bg = Stueck(KRANZ_TYP_LEISTE, 1200);
    platform::GetSinks().Clear();
    platform::RecordLinePushes(true);
    scene.recompute(bg);
    std::vector<long> marker;
    // Only level-3 pushes made by this piece's Run count as markers.
    for (const auto& p : platform::GetSinks().pushes)
        if (p.func == name && p.level == 3)
            marker.push_back(p.line);
    EXPECT_EQ(marker, (std::vector<long>{SourceLineOf(datei, "C_BRAKVEL_CL::Run();") - 1,
                                         SourceLineOf(datei, "ChildRun(0);") - 1}));

    // From here on, the two-range lookup throws. The first piece was recomputed before this point,
    // so exactly one catch is recorded, from the second piece, and that piece's children are not
    // run.
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ZweiBereicheTableGetInfoValue");
    CPO_ZR* zweites = Stueck(KRANZ_TYP_LEISTE, 1200, 1, 1200);
    scene.recompute(zweites);
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, name);
    EXPECT_EQ(catches[0].line, SourceLineOf(datei, "BRAKVEL_TRACE_CATCH()"));
    EXPECT_EQ(zweites->GetChildRunCount(), 0);
}

class KranzBeleuchtung : public kranztest::KranzScene {
protected:
    // Each call builds its own container and cornice, so cases never share parents. The segment is
    // 700 long at x 100 and turned by 30 degrees, yet its assembly call is still expected at the
    // local origin, unturned.
    CPO_ZR* Segment(long lichter) {
        CPO_ZR* container = scene.addGeneric(CLASSID_ZR_LINIENCONTAINER, true);
        CPO_ZR* kranz = scene.child(container, host::GENLINE_SLOT_MAIN, host::GENLINE_SLOT_INDEX,
                                    CLASSID_BRAKVEL_SCHRA_GENKRANZ);
        CPO_ZR* bel =
            scene.child(kranz, AUFRUF_KRANZ_BEL.main, 0, CLASSID_BRAKVEL_SCHRA_CL_KRANZ_BEL)
                .dim(700, PROFIL_TIEFE, PROFIL_HOEHE)
                .pos(100, 0, SCHRANK_HOEHE)
                .rotz(30);
        // A negative count leaves the feature unset, so the default case is checked as well.
        if (lichter >= 0)
            bel->F_SL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_AM_PO_L, lichter);
        return bel;
    }
};

// The segment's assembly holds one or two lights, as the cornice object counted them.
TEST_F(KranzBeleuchtung, TheSegmentBuildsTheAssemblyOfItsLightCount) {
    const struct {
        long lichter;
        const char* bg;
    } faelle[] = {{2, "bel2"}, {1, "bel1"}, {-1, "bel1"}, {3, "bel1"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lichter);
        CPO_ZR* bel = Segment(f.lichter);
        scene.recompute(bel);
        const CPO_ZR* call =
            bel->CheckIfChildIsBorn(AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
        EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), f.bg);
        EXPECT_DOUBLE_EQ(call->GetDimX(), 700);
        EXPECT_DOUBLE_EQ(call->GetDimY(), PROFIL_TIEFE);
        EXPECT_DOUBLE_EQ(call->GetDimZ(), PROFIL_HOEHE);
        EXPECT_DOUBLE_EQ(call->GetPosX(), 0);
        EXPECT_DOUBLE_EQ(call->GetPosZ(), 0);
        EXPECT_DOUBLE_EQ(call->GetRotZ(), 0);
        EXPECT_EQ(bel->GetChildRunCount(), 1);
    }
}

TEST_F(KranzBeleuchtung, WithoutItsAssemblyTheSegmentRunsNoChildren) {
    CPO_ZR* bel = Segment(2);
    // The segment's only assembly slot comes back empty, so nothing is built and no children run.
    platform::TestHooks::Get().nullSlots = {
        {bel, AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index}};
    scene.recompute(bel);
    EXPECT_TRUE(bel->GetChildren().empty());
    EXPECT_EQ(bel->GetChildRunCount(), 0);
}

TEST_F(KranzBeleuchtung, TheTraceFrameOfASegment) {
    const std::string datei = "wardrobes/C_BRAKVEL_SCHRA_CL_KRANZ_BEL.cpp";
    const std::string name = "C_BRAKVEL_SCHRA_CL_KRANZ_BEL::Run";
    CPO_ZR* bel = Segment(1);
    platform::GetSinks().Clear();
    platform::RecordLinePushes(true);
    scene.recompute(bel);
    std::vector<long> entry, marker;
    for (const auto& p : platform::GetSinks().pushes)
        if (p.func == name)
            (p.level == 3 ? marker : entry).push_back(p.line);
    // Next to the two markers, exactly one push of another level is expected, at the trace entry
    // line.
    EXPECT_EQ(entry, std::vector<long>{SourceLineOf(datei, "BRAKVEL_TRACE_ENTER(")});
    EXPECT_EQ(marker, (std::vector<long>{SourceLineOf(datei, "C_BRAKVEL_CL::Run();") - 1,
                                         SourceLineOf(datei, "ChildRun(0);") - 1}));
}

} // namespace
