// The wardrobe light: whether the chosen light can be built on its wardrobe, its height in front
// of the frame or cornice, the body that keeps a wide light from standing beside another, its
// position in the accessory or the own catalogue, and the handle colour it hands the wardrobe.
#include "parts_scene.h"

#include "plugin/BrakvelAccessoryCodes.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

namespace wardrobetest {
namespace {

class Light : public PartsScene {
protected:
    // A wardrobe of programme prog with a light 800 wide, 580 deep, 2200 high choosing light.
    CPO_ZR* Prepared(const std::string& prog, const std::string& light, double poWidth = 1000,
                     double poDepth = 600) {
        po = Owner(prog, poWidth, poDepth, 2200);
        CPO_ZR* l = Part(po, CLASSID_BRAKVEL_CL_BELEUCHTUNG, AUFRUF_BELEUCHTUNG.main,
                         AUFRUF_BELEUCHTUNG.index);
        l->SetDim(800, 580, 2200);
        l->AddString(VAR_BRAKVEL_BELEUCHTUNG_S, light, true);
        return l;
    }
    // The frame or cornice kind of the wardrobe through the finish 546 (cornice type).
    void Cornice(const std::string& kind) {
        scene.defineFinish(po->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), VI_KRANZ_TYP, 546);
        po->AddString(546, kind, true);
    }
    // The handle-colour finishes of the wardrobe's programme.
    void HandleColours(const std::string& v533, const std::string& v554, const std::string& v526) {
        const std::string prog = po->GetStringLocal(VAR_ZR_PROGRAMM_S, "");
        scene.defineFinish(prog, VI_AUSF_533, 533);
        scene.defineFinish(prog, VI_AUSF_554, 554);
        scene.defineFinish(prog, VI_AUSF_526, 526);
        po->AddString(533, v533, true);
        po->AddString(554, v554, true);
        po->AddString(526, v526, true);
    }
    static double LightY(CPO_ZR* l) {
        CPO_ZR* a = At(l, AUFRUF_BG_LEUCHTE);
        return a ? a->GetPosY() : 99999;
    }

    CPO_ZR* po = nullptr;
};

TEST_F(Light, ANewLightCarriesItsClassAndMaker) {
    CPO_ZR* raw = scene.mc().CreateLibraryObject(CLASSID_BRAKVEL_CL_BELEUCHTUNG);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->GetTypeText(), "C_BRAKVEL_CL_BELEUCHTUNG");
    EXPECT_TRUE(raw->IfIsKey(CLASSID_BRAKVEL_CL_BELEUCHTUNG));
    EXPECT_EQ(raw->GetStringLocal(VAR_ZR_HERSTELLER_S, ""), "brakvel");
    platform::DestroyObject(raw);
}

// A door-frame wardrobe: the light is offered, built 20 mm in front of the carcass and ordered
// from the programme's own catalogue.
TEST_F(Light, MainPathBuildsTheLightInFrontOfTheFrameAndOrdersIt) {
    CPO_ZR* l = Prepared("MEVR", "LED1");
    po->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_dt", true);
    FinishCatalogue();
    l->Run();

    const platform::PickBox* box = PickBox(l, VAR_BRAKVEL_BELEUCHTUNG_S);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->box[3], 800);
    EXPECT_EQ(box->box[4], 580);
    EXPECT_EQ(box->box[5], 2200);
    CPO_ZR* assembly = At(l, AUFRUF_BG_LEUCHTE);
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(assembly->GetStringLocal(VAR_ZR_BG_S, ""), "LED1");
    EXPECT_EQ(assembly->GetDimX(), 800);
    EXPECT_EQ(assembly->GetPosY(), -20.0);
    EXPECT_EQ(PosText(l, AUFRUF_POS_EIGENER_KATALOG), "weissLED1");
    EXPECT_EQ(PosKind(l, AUFRUF_POS_EIGENER_KATALOG), 0);
    EXPECT_EQ(At(l, AUFRUF_POS_EIGENER_KATALOG)->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(At(l, AUFRUF_KOLLISION_LEUCHTE), nullptr);
    EXPECT_EQ(At(l, AUFRUF_POS_ZUB1_BELEUCHTUNG), nullptr);
    EXPECT_TRUE(l->GetRedBoxEntries().empty());
    EXPECT_TRUE(l->ChildRunRequested());
}

// How far in front of the carcass the light sits.
struct OffsetCase {
    const char* name;
    std::string kind;      // cornice type 546 of the wardrobe
    std::string parameter; // the catalogue's offset for the kind, "" for none
    double poDepth;
    double lightDepth;
    double y;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class LightOffset : public Light, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(LightOffset, FollowsTheCatalogueTheKindAndAFlushDeepWardrobe) {
    const OffsetCase& c = GetParam();
    CPO_ZR* l = Prepared("MEVR", "LED1", 1000, c.poDepth);
    l->SetDim(800, c.lightDepth, 2200);
    Cornice(c.kind);
    if (!c.parameter.empty())
        scene.ctp(CTP_BRAKVEL_PP_KRANZ_BELEUCHTUNG_OFFSET_PY_D, SEL_PP_KRANZ, c.kind, c.parameter);
    FinishCatalogue();
    l->Run();
    EXPECT_EQ(LightY(l), c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LightOffset,
    ::testing::Values(OffsetCase{"LitCornice", "kranzleiste_led", "", 600, 580, -60.0},
                      OffsetCase{"Cornice", "kranzleiste", "", 600, 580, -60.0},
                      OffsetCase{"DoorFrameLed", "pprahmen_dt_led", "", 600, 580, -20.0},
                      OffsetCase{"OtherFrame", "pprahmen_sts", "", 600, 580, 0.0},
                      // A catalogue offset of exactly 0 counts as none.
                      OffsetCase{"ZeroParameter", "kranzleiste", "0", 600, 580, -60.0},
                      OffsetCase{"Parameter", "kranzleiste", "-35", 600, 580, -35.0},
                      // A deep wardrobe whose light is as deep stands flush, defaults included.
                      OffsetCase{"FlushDeep", "kranzleiste_led", "", 600, 600, 0.0},
                      OffsetCase{"FlushOverParameter", "kranzleiste", "-35", 600, 600, 0.0},
                      OffsetCase{"NotDeepEnough", "kranzleiste", "", 560, 560, -60.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Lights that need a frame or cornice.
struct FrameNeededCase {
    const char* name;
    std::string prog;
    std::string light;
    std::string kind546; // "" for none
    bool onlyWithFrame;  // the catalogue says the light needs a frame or cornice
    bool built;
    bool message;
};

void PrintTo(const FrameNeededCase& c, std::ostream* os) { *os << c.name; }

class LightNeedsFrame : public Light, public ::testing::WithParamInterface<FrameNeededCase> {};

TEST_P(LightNeedsFrame, IsLeftOutWithoutOneAndReported) {
    const FrameNeededCase& c = GetParam();
    CPO_ZR* l = Prepared(c.prog, c.light);
    Cornice(c.kind546);
    if (c.onlyWithFrame)
        scene.ctp(CTP_BRAKVEL_NUR_MIT_PP_KRANZ_MOEGLICH_S, c.light, "", "JA");
    FinishCatalogue();
    l->Run();
    EXPECT_EQ(At(l, AUFRUF_BG_LEUCHTE) != nullptr, c.built);
    EXPECT_EQ(At(l, AUFRUF_POS_EIGENER_KATALOG) != nullptr, c.built);
    EXPECT_EQ(Messages(l, "NurMitPPUndKranz"), c.message ? 1 : 0);
    EXPECT_TRUE(l->ChildRunRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LightNeedsFrame,
    ::testing::Values(FrameNeededCase{"NoFrameReported", "VQ10", "036", "", true, false, true},
                      FrameNeededCase{"NoFrameSilent", "VQ10", "173", "", false, false, false},
                      FrameNeededCase{"OhneIsNoFrame", "VQ10", "130", "ohne", false, false, false},
                      FrameNeededCase{"HapxBuildsIt", "HAPX", "036", "", false, true, false},
                      FrameNeededCase{"HapxStillReported", "HAPX", "036", "", true, true, true},
                      FrameNeededCase{"WithCornice", "VQ10", "036", "kranzleiste", true, true,
                                      false},
                      FrameNeededCase{"OtherLight", "VQ10", "999", "", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The frame kind comes from the wardrobe's own choice, replaced by each chosen finish in turn.
TEST_F(Light, TheLastChosenFrameOrCorniceKindDecides) {
    CPO_ZR* l = Prepared("MEVR", "LED1");
    po->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_dt", true);
    scene.defineFinish("MEVR", VI_PP_KRANZ_TYP, 514);
    scene.defineFinish("MEVR", VI_PP_TYP_STS, 552);
    Cornice("kranzleiste");
    po->AddString(514, "pprahmen_sts", true);
    po->AddString(552, "ohne", true);
    FinishCatalogue();
    l->Run();
    // 546 "kranzleiste" wins over 514; 552 "ohne" changes nothing.
    EXPECT_EQ(LightY(l), -60.0);
}

// A light wider than its object keeps its neighbours off; on a narrow single wardrobe the user
// is told, except in the programmes whose lights may stand so.
struct BodyCase {
    const char* name;
    std::string prog;
    double poWidth;
    bool message;
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class LightBody : public Light, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(LightBody, CentredOnTheLightAtItsTop) {
    const BodyCase& c = GetParam();
    CPO_ZR* l = Prepared(c.prog, "LED9", c.poWidth);
    Cornice("kranzleiste");
    ProgTable(c.prog, "LED9", PROG_ZR_SPALTE_DX, "900");
    ProgTable(c.prog, "LED9", PROG_ZR_SPALTE_DY, "40");
    ProgTable(c.prog, "LED9", PROG_ZR_SPALTE_DZ, "60");
    FinishCatalogue();
    l->Run();

    CPO_ZR* body = At(l, AUFRUF_KOLLISION_LEUCHTE);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetClassId(), CLASSID_ZR_KOLLISIONSKOERPER);
    EXPECT_EQ(body->GetDimX(), 900);
    EXPECT_EQ(body->GetDimY(), 40);
    EXPECT_EQ(body->GetDimZ(), 60);
    EXPECT_EQ(body->GetPosX(), -50);
    EXPECT_EQ(body->GetPosY(), -40);
    EXPECT_EQ(body->GetPosZ(), 2200);
    EXPECT_EQ(body->GetLongLocal(VAR_ZR_KOLLISION_TYP_L, 0), 256);
    EXPECT_EQ(body->GetStringLocal(VAR_ZR_HINWEIS_S, ""), "NichtNebenEinander");
    EXPECT_EQ(Messages(l, "LeuchteNichtEinzeln"), c.message ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LightBody,
                         ::testing::Values(BodyCase{"NarrowSingle", "HUYT", 500, true},
                                           BodyCase{"NarrowInRowProgramme", "KZ10", 500, false},
                                           BodyCase{"WideEnough", "HUYT", 600, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Light, ALightNoWiderThanItsObjectAsksForNoBody) {
    CPO_ZR* l = Prepared("HUYT", "LED9", 500);
    Cornice("kranzleiste");
    ProgTable("HUYT", "LED9", PROG_ZR_SPALTE_DX, "800");
    FinishCatalogue();
    l->Run();
    EXPECT_EQ(At(l, AUFRUF_KOLLISION_LEUCHTE), nullptr);
    EXPECT_EQ(Messages(l, "LeuchteNichtEinzeln"), 0);
}

// The accessory catalogue: the light and its position carry the accessory programme.
TEST_F(Light, AnAccessoryLightIsOrderedFromTheAccessoryCatalogue) {
    CPO_ZR* l = Prepared("MEVR", "LED1");
    Cornice("kranzleiste");
    scene.defineFinish("MEVR", VI_KORPUS_INNEN, 601);
    po->AddString(601, "innen", true);
    scene.progInfo("MEVR", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "LED1", "zubehoer",
              "Z-LED1");
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "innen", "M9");
    FinishCatalogue();
    l->Run();

    EXPECT_EQ(PosText(l, AUFRUF_POS_ZUB1_BELEUCHTUNG), "M9Z-LED1");
    EXPECT_EQ(PosKind(l, AUFRUF_POS_ZUB1_BELEUCHTUNG), 1);
    CPO_ZR* pos = At(l, AUFRUF_POS_ZUB1_BELEUCHTUNG);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
    EXPECT_EQ(pos->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "ZUB1");
    EXPECT_EQ(l->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
    EXPECT_EQ(l->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "ZUB1");
    EXPECT_EQ(At(l, AUFRUF_POS_EIGENER_KATALOG), nullptr);
    // The light's own assembly, not the rule's.
    EXPECT_EQ(Assembly(l, AUFRUF_BG_LEUCHTE), "LED1");
    EXPECT_EQ(At(l, AUFRUF_BG_ZUBEHOER_REGEL), nullptr);
}

TEST_F(Light, WithoutAnAccessoryArticleTheLightStaysInItsOwnCatalogue) {
    CPO_ZR* l = Prepared("MEVR", "LED1");
    Cornice("kranzleiste");
    scene.progInfo("MEVR", GLOBAL_PROGRAMM, "ZUB1");
    FinishCatalogue();
    l->Run();
    EXPECT_FALSE(l->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_FALSE(l->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));
    EXPECT_EQ(PosText(l, AUFRUF_POS_EIGENER_KATALOG), "weissLED1");
    EXPECT_EQ(At(l, AUFRUF_POS_ZUB1_BELEUCHTUNG), nullptr);
}

// The own-catalogue article may be another for the handle colour: 526 over 554 over 533. The
// wardrobe's handle-colour feature takes 533 all the same.
TEST_F(Light, TheHandleColourPicksTheOwnArticleAndTheWardrobeGets533) {
    CPO_ZR* l = Prepared("MEVR", "LED1");
    Cornice("kranzleiste");
    HandleColours("chrom", "nickel", "schwarz");
    scene.ctp(CTP_BRAKVEL_ARTNT_ALTERNATIV_WENN_AUSF_S, "LED1", "schwarz", "LED1-S");
    scene.ctp(CTP_BRAKVEL_ARTNT_ALTERNATIV_WENN_AUSF_S, "LED1", "nickel", "LED1-N");
    FinishCatalogue();
    l->Run();
    EXPECT_EQ(PosText(l, AUFRUF_POS_EIGENER_KATALOG), "weissLED1-S");
    // The alternative is the position's article only; the light's assembly stays.
    EXPECT_EQ(Assembly(l, AUFRUF_BG_LEUCHTE), "LED1");
    EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_KEY_GRIFFFARBE_S, "?"), "chrom");

    po->AddString(526, "", true);
    l->Run();
    EXPECT_EQ(PosText(l, AUFRUF_POS_EIGENER_KATALOG), "weissLED1-N");
}

// The accessory programme the light carries while it is ordered from there is not the light's
// programme: its finishes, the handle colour it hands on and its own-catalogue text keep coming
// from the wardrobe's programme on every recompute.
TEST_F(Light, AnAccessoryLightReadsItsFinishesInTheWardrobesProgrammeEveryTime) {
    CPO_ZR* l = Prepared("MEVR", "LED1");
    Cornice("kranzleiste");
    HandleColours("chrom", "", "");
    scene.progInfo("MEVR", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "LED1", "zubehoer",
              "Z-LED1");
    FinishCatalogue();
    for (int run = 0; run < 3; ++run) {
        l->Run();
        EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_KEY_GRIFFFARBE_S, "?"), "chrom") << run;
        EXPECT_EQ(l->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1") << run;
    }
    // The user picks a light the accessory catalogue does not have.
    l->AddString(VAR_BRAKVEL_BELEUCHTUNG_S, "LED2", true);
    l->Run();
    EXPECT_EQ(PosText(l, AUFRUF_POS_EIGENER_KATALOG), "weissLED2");
    EXPECT_FALSE(l->HasString(VAR_ZR_PROGRAMM_S));
}

// A light with a programme of its own reads its finishes in that programme on every recompute,
// also after the accessory rule wrote its programme over the light's.
TEST_F(Light, ALightsOwnProgrammeHoldsOnEveryRecompute) {
    CPO_ZR* l = Prepared("MEVR", "LED1");
    Cornice("kranzleiste");
    HandleColours("chrom", "", "");
    scene.progInfo("MEVR", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "LED1", "zubehoer",
              "Z-LED1");
    scene.defineFinish("XX20", VI_AUSF_533,
                       733); // the light's programme holds its handle colour elsewhere
    po->AddString(733, "gold", true);
    l->AddString(VAR_ZR_PROGRAMM_S, "XX20", true);
    FinishCatalogue();
    for (int pass = 1; pass <= 3; ++pass) {
        Recompute(l);
        EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_KEY_GRIFFFARBE_S, "?"), "gold") << pass;
        EXPECT_EQ(PosText(l, AUFRUF_POS_ZUB1_BELEUCHTUNG), "Z-LED1") << pass;
    }
}

TEST_F(Light, WithoutALightNothingIsBuiltButTheBoxAndColourStay) {
    CPO_ZR* l = Prepared("MEVR", "");
    HandleColours("chrom", "", "");
    FinishCatalogue();
    l->Run();
    EXPECT_TRUE(l->GetChildren().empty());
    EXPECT_NE(PickBox(l, VAR_BRAKVEL_BELEUCHTUNG_S), nullptr);
    EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_KEY_GRIFFFARBE_S, "?"), "chrom");
    EXPECT_TRUE(l->ChildRunRequested());
}

// Only the light's assembly is tested: without it the recompute ends; any other child the
// controller does not give skips only its own values.
TEST_F(Light, AMissingAssemblyEndsTheRecomputeAndOtherChildrenSkipOnlyThemselves) {
    CPO_ZR* l = Prepared("HUYT", "LED9", 500);
    Cornice("kranzleiste");
    ProgTable("HUYT", "LED9", PROG_ZR_SPALTE_DX, "900");
    FinishCatalogue();
    NoChildAt(l, AUFRUF_KOLLISION_LEUCHTE);
    NoChildAt(l, AUFRUF_POS_EIGENER_KATALOG);
    l->Run();
    EXPECT_NE(At(l, AUFRUF_BG_LEUCHTE), nullptr);
    EXPECT_EQ(Messages(l, "LeuchteNichtEinzeln"), 1);
    EXPECT_TRUE(l->ChildRunRequested());

    CPO_ZR* other = Prepared("HUYT", "LED9", 500);
    NoChildAt(other, AUFRUF_BG_LEUCHTE);
    other->Run();
    EXPECT_TRUE(other->GetChildren().empty());
    EXPECT_FALSE(other->ChildRunRequested());
}

// A light outside every wardrobe (a loose part of a planning) has no wardrobe to write onto:
// it builds nothing and runs no children.
TEST_F(Light, ALooseLightBuildsNothing) {
    CPO_ZR* l = Loose(CLASSID_BRAKVEL_CL_BELEUCHTUNG, 800, 580, 2200);
    l->AddString(VAR_BRAKVEL_BELEUCHTUNG_S, "LED1", true);
    FinishCatalogue();
    EXPECT_NO_THROW(l->Run());
    EXPECT_TRUE(l->GetChildren().empty());
    EXPECT_FALSE(l->ChildRunRequested());
    EXPECT_TRUE(l->GetRedBoxEntries().empty());
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

} // namespace
} // namespace wardrobetest
