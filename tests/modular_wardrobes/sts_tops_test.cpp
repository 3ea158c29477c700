// The sliding-door wardrobe's glass tops, LED insert, outline and dampers, and the passe-partout
// frame under a sliding-door wardrobe through the host.
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "sts_scene.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace modultest {
namespace {

using namespace brakvel_da;

// Make gives finish 511 the value "klar", the ending of the glass-top table names used below. The
// panel names and depths are preset as if the panels had already reported.
class StsTops : public StsScene {
protected:
    // A wardrobe whose side panels reported themselves: left 600 deep, right 620 deep.
    CPO_ZR* Make(double dx = 2400) {
        CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, dx);
        Ausf(w, VI_AUSF_511, "klar");
        w->AddString(VAR_BRAKVEL_STS_SEITE_LI_BG_S, "_sts_seite_li", true);
        w->AddString(VAR_BRAKVEL_STS_SEITE_RE_BG_S, "_sts_seite_re", true);
        w->AddDouble(VAR_BRAKVEL_STS_SEITE_LI_TIEFE_D, 600, true);
        w->AddDouble(VAR_BRAKVEL_STS_SEITE_RE_TIEFE_D, 620, true);
        return w;
    }
    // A box matches only on its variable and an exact first coordinate.
    static bool HasPickBox(const CPO_ZR* o, long var, double x) {
        for (const auto& b : o->GetPickBoxes())
            if (b.var == var && b.box[0] == x)
                return true;
        return false;
    }
};

TEST_F(StsTops, GlassTopsInTheThreeCombinations) {
    // Only this row has a bounded range (610 to 700). The other two take the defaults, 0 up to
    // 1e6.
    Range2("glasauflage_3-4_sts_paar_klar", "GP", 700, 610);
    Range2("glasauflage_3-4_sts_klar", "G34");
    Range2("glasauflage_2_sts_klar", "G2");
    struct Case {
        double dx;
        const char *li, *re;
        ChildSlot pos;
        const char* text;
    };
    // A top on both sides is ordered at the pair position, a left top alone at the left position,
    // and a right top alone at the right position. Each text is the carcass finish "weiss"
    // followed by the table's value.
    const Case cases[] = {
        {2400, "auflage_li", "auflage_re", AUFRUF_POS_AUFLAGE_PAAR, "weissGP"},
        {2000, "auflage_li", "", AUFRUF_POS_AUFLAGE_LI, "weissG34"},
        {1999, "", "auflage_re", AUFRUF_POS_AUFLAGE_RE, "weissG2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        CPO_ZR* w = Make(c.dx);
        w->AddString(VAR_BRAKVEL_STS_AUFLAGE_LI_S, c.li, true);
        w->AddString(VAR_BRAKVEL_STS_AUFLAGE_RE_S, c.re, true);
        w->Run();
        EXPECT_EQ(PosText(w, c.pos), c.text);
        EXPECT_EQ(PosKind(w, c.pos), -1);
        // Only the main key is compared, so every other top position must be empty.
        for (const ChildSlot& other :
             {AUFRUF_POS_AUFLAGE_PAAR, AUFRUF_POS_AUFLAGE_LI, AUFRUF_POS_AUFLAGE_RE})
            if (other.main != c.pos.main) {
                EXPECT_EQ(At(w, other), nullptr);
            }
        if (*c.li) {
            EXPECT_EQ(Assembly(w, AUFRUF_BG_AUFLAGE_LI), c.li);
            // The top is as deep as the left panel, 600, and stands back-aligned: 650 - 600 = 50.
            EXPECT_EQ(At(w, AUFRUF_BG_AUFLAGE_LI)->GetDimY(), 600);
            EXPECT_EQ(At(w, AUFRUF_BG_AUFLAGE_LI)->GetPosY(), 50);
        }
        if (*c.re) {
            EXPECT_EQ(Assembly(w, AUFRUF_BG_AUFLAGE_RE), c.re);
            // The right top stands back-aligned to its 620-deep panel: 650 - 620 = 30.
            EXPECT_EQ(At(w, AUFRUF_BG_AUFLAGE_RE)->GetPosY(), 30);
        }
        // The pick boxes follow the side panels, not the tops.
        EXPECT_TRUE(HasPickBox(w, VAR_BRAKVEL_STS_AUFLAGE_LI_S, 0));
        // The right box stands 15 inside the right end, for example at 2400 - 15 = 2385.
        EXPECT_TRUE(HasPickBox(w, VAR_BRAKVEL_STS_AUFLAGE_RE_S, c.dx - 15));
    }
}

// Each pick box follows its own side panel: a wardrobe that heard from one panel only has only
// that panel's box.
TEST_F(StsTops, EachPickBoxFollowsItsOwnSidePanel) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left panel only" : "right panel only");
        // Only one panel variable is set, and no depths at all.
        CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, 2400, left ? 0 : 5000);
        w->AddString(left ? VAR_BRAKVEL_STS_SEITE_LI_BG_S : VAR_BRAKVEL_STS_SEITE_RE_BG_S,
                     left ? "_sts_seite_li" : "_sts_seite_re", true);
        w->Run();
        EXPECT_EQ(HasPickBox(w, VAR_BRAKVEL_STS_AUFLAGE_LI_S, 0), left);
        EXPECT_EQ(HasPickBox(w, VAR_BRAKVEL_STS_AUFLAGE_RE_S, 2400 - 15), !left);
    }
}

TEST_F(StsTops, AGlassTopWithoutArticleIsStillOrdered) {
    CPO_ZR* w = Make();
    w->AddString(VAR_BRAKVEL_STS_AUFLAGE_LI_S, "auflage_li", true);
    w->Run();
    // With no range row, the text is the carcass finish alone, and the top is still ordered.
    EXPECT_EQ(PosText(w, AUFRUF_POS_AUFLAGE_LI), "weiss");
}

TEST_F(StsTops, TheLedInsertIsOrderedWhenChosen) {
    CPO_ZR* w = Make();
    w->AddString(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, "SE1", true);
    w->Run();
    // The text is the carcass finish followed by the chosen insert value.
    EXPECT_EQ(PosText(w, AUFRUF_POS_STRUKTUREINLAGE_LED), "weissSE1");
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S, "", 0, false, false), "_led");
    w->AddString(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, "", true);
    w->Run();
    // Clearing the choice removes the assembly name set by the run before.
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S));
}

TEST_F(StsTops, TheOutlineGrowsByTheFrameOnlyWhereAFrameStands) {
    // This offset, 25, is keyed by the frame part name "pprahmen_sts".
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D, "pprahmen_sts", "", "25");
    CPO_ZR* w = Make();
    w->F_SD(FN_BRAKVEL_PP_KRANZ_DZ_D, 80.0);
    w->F_SD(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, 30.0);
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DZ_D, "_", "", "80"); // what the recompute reads back
    w->Run();
    const CPolyline& o = w->GetOutlinePolyline();
    ASSERT_EQ(o.GetVertexCount(), 2);
    EXPECT_EQ(o.GetVertex(0)[0], 0);
    EXPECT_EQ(o.GetVertex(0)[1], 0);
    EXPECT_EQ(o.GetVertex(1)[0], 2400);
    // With no frame, the outline spans 0 to 2400 in width, and the height still grows by 80: 2200
    // + 80 = 2280.
    EXPECT_EQ(o.GetVertex(1)[2], 2280); // the top grows without a frame

    CPO_ZR* call = scene.child(w, 979, 0, CLASSID_ZR_BG_AUFRUF);
    // A frame child at (10, 0) is what the outline looks for.
    Library(call, CLASSID_BRAKVEL_CL_PPRAHMEN, 10, 0, 2400, 650, 2200);
    w->Run();
    ASSERT_EQ(o.GetVertexCount(), 2);
    // With a frame, the outline widens by the stile width 30 on each side (-30 and 2430) and moves
    // 25 forward. The depth end stays at 650 and the height at 2280.
    EXPECT_EQ(o.GetVertex(0)[0], -30);
    EXPECT_EQ(o.GetVertex(0)[1], -25);
    EXPECT_EQ(o.GetVertex(1)[0], 2430);
    EXPECT_EQ(o.GetVertex(1)[1], 650);
    EXPECT_EQ(o.GetVertex(1)[2], 2280);
}

class Dampers : public StsTops {
protected:
    CPO_ZR* Make3() {
        CPO_ZR* w = Make();
        Ausf(w, VI_KOLLISIONS_DAEMPFER, "MIT_KD");
        Ausf(w, VI_SELBSTEINZUG, "MIT_SE");
        Ausf(w, VI_SELBSTEINZUG_MITTELTUER, "MIT_SEM");
        // Three fronts in call 13, at (20, 1) to (20, 3). Their number, 3, is the key of the
        // damper article rows below.
        CPO_ZR* division = scene.child(w, 13, 0, CLASSID_ZR_BG_AUFRUF);
        for (long i = 1; i <= 3; ++i)
            Library(division, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, 20, i, 800, 30, 2100);
        scene.ctp(CTP_BRAKVEL_ARTNR_KOLLISIONS_DAEMPFER_S, "proginfo", "3", "KD3");
        scene.ctp(CTP_BRAKVEL_ARTNR_SELBSTEINZUG_DAEMPFUNG_S, "proginfo", "3", "SE3");
        scene.ctp(CTP_BRAKVEL_ARTNR_SELBSTEINZUG_DAEMPFUNG_MITTELTUER_S, "proginfo", "3", "SEM3");
        // The hint texts are keyed by the damper articles.
        for (const auto& [key, text] :
             {std::pair{"Hinweistext_KD3", "Kollision"}, std::pair{"cpp_SE3", "Einzug"},
              std::pair{"cpp_SEM3", "Mitte"}})
            scene.row("manufacturer_text", {{"manufacturer", ""},
                                            {"name", ""},
                                            {"section", "brakvel-global"},
                                            {"key", key},
                                            {"text", text}});
        return w;
    }
};

TEST_F(Dampers, EachDamperChosenIsOrderedWithItsHint) {
    CPO_ZR* w = Make3();
    w->Run();
    const struct {
        ChildSlot slot;
        const char *text, *hint;
    } expected[] = {{AUFRUF_POS_KOLLISIONS_DAEMPFER, "weissKD3", "Kollision"},
                    {AUFRUF_POS_SELBSTEINZUG, "weissSE3", "Einzug"},
                    {AUFRUF_POS_SELBSTEINZUG_MITTELTUER, "weissSEM3", "Mitte"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(PosText(w, e.slot), e.text);
        // A damper is ordered with kind 0, where the glass tops use -1, and it carries its hint
        // flag and text.
        EXPECT_EQ(PosKind(w, e.slot), 0);
        const CPO_ZR* p = At(w, e.slot);
        EXPECT_EQ(p->GetLongLocalTemp(TMP_ZR_POS_HINWEIS_L, 0), 1);
        EXPECT_EQ(p->GetStringLocal(VAR_ZR_HINWEIS_TEXT_S, ""), e.hint);
    }
    EXPECT_TRUE(w->ChildRunRequested());
}

TEST_F(Dampers, ADamperNotChosenOrWithoutArticleIsNotOrdered) {
    CPO_ZR* w = Make3();
    // "OHNE" leaves the collision damper unchosen.
    w->AddString(VI_KOLLISIONS_DAEMPFER, "OHNE", true);
    // Two fronts: no article for the middle-door damper.
    At(w, {13, 0})->CheckIfChildIsBorn(20, 3)->DelKey(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS);
    scene.ctp(CTP_BRAKVEL_ARTNR_SELBSTEINZUG_DAEMPFUNG_S, "proginfo", "2", "SE2");
    w->Run();
    EXPECT_EQ(At(w, AUFRUF_POS_KOLLISIONS_DAEMPFER), nullptr);
    EXPECT_EQ(PosText(w, AUFRUF_POS_SELBSTEINZUG), "weissSE2");
    EXPECT_EQ(At(w, AUFRUF_POS_SELBSTEINZUG_MITTELTUER), nullptr);
}

TEST_F(Dampers, ADamperTheControllerDoesNotGiveEndsTheRecompute) {
    CPO_ZR* w = Make3();
    // With the self-closing position taken away, the collision damper is still ordered. The
    // middle-door damper is not, and no child run is requested, so the recompute stops there.
    NoChildAt(w, AUFRUF_POS_SELBSTEINZUG);
    w->Run();
    EXPECT_EQ(PosText(w, AUFRUF_POS_KOLLISIONS_DAEMPFER), "weissKD3");
    EXPECT_EQ(At(w, AUFRUF_POS_SELBSTEINZUG_MITTELTUER), nullptr);
    EXPECT_FALSE(w->ChildRunRequested());
}

// The frame below a sliding-door wardrobe, built and recomputed by the host.
TEST_F(StsTops, AFrameUnderASlidingDoorWardrobe) {
    // The frame assembly puts one part, "_pprahmen_sts_led", at slot (10, 0) of its call.
    OnePartAssembly("pprahmen_sts_led_3", CLASSID_BRAKVEL_CL_PPRAHMEN, "_pprahmen_sts_led", 10);
    // This gives the part the value 3 of kind L. It is the local count that the last test runs
    // without, where -1 is written instead.
    scene.row("assembly_item_value", {{"assembly", "pprahmen_sts_led_3"},
                                      {"seq", "1"},
                                      {"kind", "L"},
                                      {"id_or_name", "8300779"},
                                      {"value", "3"}});
    Range2("pprahmen_sts_led_3", "PPL");
    Range2("anzahl_led_sts", "3");
    // The LED side stiles of a three-door VQ30 are searched by the door count.
    scene.ctp(CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_CT_BELEUCHTUNG_S, "ct_schra_sts", "led_stollen",
              "led_sts");
    // The stile table's name is the search value "led_sts" joined with the door count 3 from 765.
    Range2("led_sts_3", "LEDS3");
    // The stile width 45 is keyed by the part name. It comes back on the wardrobe at 775.
    scene.ctp(CTP_BRAKVEL_PP_SEITENSTOLLEN_DX_D, "_pprahmen_sts_led", "", "45");
    CPO_ZR* w = Sts("VQ30");
    w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_sts_led", true);
    w->F_SS(FN_BRAKVEL_ANZAHL_STS_S, "3");
    // Two passes are needed so that the host builds the frame and the wardrobe then reads what the
    // frame reported.
    scene.pass(2);

    const CPO_ZR* call = At(w, AUFRUF_BG_STS_PP_RAHMEN);
    ASSERT_NE(call, nullptr);
    CPO_ZR* frame = call->CheckIfChildIsBorn(10, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTypeText(), "C_BRAKVEL_CL_PPRAHMEN");
    EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, 0), 3); // the count back on the wardrobe
    // This frame's right stile offset is 0. The frame in the last test gets 30.
    EXPECT_EQ(frame->F_GD(FN_BRAKVEL_OFFSET_SEITENSTOLLEN_RE_PY_D, -1, 0, false, false), 0.0);
    EXPECT_EQ(w->F_GD(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, 0, 0, false, false), 45);
    // Keep-apart bodies as wide as the stiles.
    const CPO_ZR* left = frame->CheckIfChildIsBorn(11, 0);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetDimX(), 45);
    // The left keep-apart body lies fully outside the frame, from -45 to 0.
    EXPECT_EQ(left->GetPosX(), -45);
    // The outline takes the stiles in at the next recompute.
    EXPECT_EQ(w->GetOutlinePolyline().GetVertex(0)[0], -45);

    // The LED stile chosen: its article by the door count.
    frame->AddString(VAR_BRAKVEL_PP_LED_STOLLEN_S, "led_stollen", true);
    // The stile is ordered only after this recompute. Its text is the carcass finish followed by
    // the door-count article.
    scene.recompute(frame);
    EXPECT_EQ(PosText(frame, AUFRUF_POS_PP_LED_STOLLEN), "weissLEDS3");
}

TEST_F(StsTops, AFrameWithoutLocalLedCountWritesMinusOne) {
    CPO_ZR* w = Sts("TONQ");
    CPO_ZR* call = scene.child(w, 979, 0, CLASSID_ZR_BG_AUFRUF);
    CPO_ZR* frame = Library(call, CLASSID_BRAKVEL_CL_PPRAHMEN, 10, 0, 2400, 650, 2200);
    // This frame is given no local LED count, unlike the one at 751.
    frame->AddString(VAR_ZR_TEIL_BG_S, "_pprahmen_sts", true);
    frame->Run();
    EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, 0), -1);
    // Without the host's frame assembly, the right stile offset is 30.
    EXPECT_EQ(frame->F_GD(FN_BRAKVEL_OFFSET_SEITENSTOLLEN_RE_PY_D, -1, 0, false, false), 30.0);
}

} // namespace
} // namespace modultest
