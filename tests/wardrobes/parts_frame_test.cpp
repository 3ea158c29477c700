// The passe-partout frame: its LED count on the wardrobe, the right-stile offset, the offer and
// article of LED side stiles, its assembly, the stile and cornice features it hands the
// wardrobe, the keep-apart bodies beside its stiles and the shortening surcharges.
#include "parts_scene.h"
#include "recorded_calls.h"

#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

namespace wardrobetest {
namespace {

class Frame : public PartsScene {
protected:
    // A wardrobe of programme prog (2000 high, standard 2000 x 1000 x 600) with the frame built
    // by the host from its frame assembly teil, below an assembly call.
    CPO_ZR* Prepared(const std::string& prog, const std::string& teil,
                     long ownerClass = CLASSID_BRAKVEL_GA_SCHRA_PO) {
        po = Owner(prog, 1000, 600, 2000, ownerClass);
        po->AddDouble(VAR_ZR_DX_STANDARD_D, 1000, true);
        po->AddDouble(VAR_ZR_DY_STANDARD_D, 600, true);
        po->AddDouble(VAR_ZR_DZ_STANDARD_D, 2000, true);
        CPO_ZR* call = Platform(po, AUFRUF_BG_PP_KRANZ.main, AUFRUF_BG_PP_KRANZ.index);
        CPO_ZR* f = Part(call, CLASSID_BRAKVEL_CL_PPRAHMEN);
        f->SetDim(1064, 600, 2040);
        f->AddString(VAR_ZR_TEIL_BG_S, teil, true);
        return f;
    }
    // The frame kind and finish of the frame's own choice (514, 525).
    void FrameFinishes(const std::string& kind, const std::string& ausf) {
        const std::string prog = po->GetStringLocal(VAR_ZR_PROGRAMM_S, "");
        scene.defineFinish(prog, VI_PP_KRANZ_TYP, 514);
        scene.defineFinish(prog, VI_PP_KRANZ_AUSF, 525);
        po->AddString(514, kind, true);
        po->AddString(525, ausf, true);
    }
    // A frame of the kind and finish given whose user chose LED side stiles, with an LED stile
    // article for the wardrobe's construction type.
    CPO_ZR* PreparedLed(const std::string& prog, const std::string& kind, const std::string& ausf) {
        CPO_ZR* f = Prepared(prog, "_pprahmen");
        FrameFinishes(kind, ausf);
        f->AddString(VAR_BRAKVEL_PP_LED_STOLLEN_S, "led_stollen", true);
        LedTable("ct_x", "LED-A");
        return f;
    }
    // An LED side-stile article for the construction type, by the frame's height.
    void LedTable(const std::string& ct, const std::string& article) {
        po->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
        Range2(ct + "_pp_led", 0, 3000, 0, 2, article);
    }

    CPO_ZR* po = nullptr;
};

TEST_F(Frame, ANewFrameCarriesItsClass) {
    CPO_ZR* raw = scene.mc().CreateLibraryObject(CLASSID_BRAKVEL_CL_PPRAHMEN);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->GetTypeText(), "C_BRAKVEL_CL_PPRAHMEN");
    EXPECT_TRUE(raw->IfIsKey(CLASSID_BRAKVEL_CL_PPRAHMEN));
    platform::DestroyObject(raw);
}

// A door frame of standard size without LED stiles: offset, offer box, assembly, keep-apart
// bodies, no surcharge.
TEST_F(Frame, MainPathBuildsTheFrameAndKeepsNeighboursOffItsStiles) {
    CPO_ZR* f = Prepared("MEVR", "_pprahmen");
    FrameFinishes("pprahmen_dt", "");
    FinishCatalogue();
    f->Run();

    EXPECT_EQ(f->F_GD(FN_BRAKVEL_OFFSET_SEITENSTOLLEN_RE_PY_D, -1), 30.0);
    const platform::PickBox* box = PickBox(f, VAR_BRAKVEL_PP_LED_STOLLEN_S);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->box[3], 1064);
    EXPECT_EQ(Assembly(f, AUFRUF_BG_STANDARD), "_pprahmen");
    EXPECT_EQ(At(f, AUFRUF_BG_STANDARD)->GetDimZ(), 2040);
    for (const ChildSlot& s : {AUFRUF_KOLLISION_LI, AUFRUF_KOLLISION_RE}) {
        CPO_ZR* body = At(f, s);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetClassId(), CLASSID_ZR_KOLLISIONSKOERPER);
        EXPECT_EQ(body->GetDimX(), 32);
        EXPECT_EQ(body->GetDimY(), 500);
        EXPECT_EQ(body->GetDimZ(), 2000);
        EXPECT_EQ(body->GetLongLocal(VAR_ZR_KOLLISION_TYP_L, 0), 256);
    }
    EXPECT_EQ(At(f, AUFRUF_KOLLISION_LI)->GetPosX(), -32);
    EXPECT_EQ(At(f, AUFRUF_KOLLISION_RE)->GetPosX(), 1064);
    for (const ChildSlot& s : {AUFRUF_POS_PP_LED_STOLLEN, AUFRUF_POS_PP_KUERZUNG_DZ,
                               AUFRUF_POS_PP_KUERZUNG_DX, AUFRUF_POS_PP_KUERZUNG_DY})
        EXPECT_EQ(At(f, s), nullptr) << s.main;
    EXPECT_EQ(po->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, 0), -1);
    EXPECT_TRUE(f->GetRedBoxEntries().empty());
    EXPECT_TRUE(f->ChildRunRequested());
}

// The frame kind the assembly wrote onto the frame itself decides over the wardrobe's: a door
// frame there keeps the neighbours off its stiles, whatever the wardrobe holds.
TEST_F(Frame, TheFrameKindIsReadOnTheFrameItself) {
    CPO_ZR* f = Prepared("MEVR", "_pprahmen");
    FrameFinishes("ohne", "");
    f->AddString(514, "pprahmen_dt", true);
    FinishCatalogue();
    f->Run();
    EXPECT_NE(At(f, AUFRUF_KOLLISION_LI), nullptr);
    EXPECT_NE(At(f, AUFRUF_KOLLISION_RE), nullptr);
}

// The LED count goes to the wardrobe, unless the frame stands inside a cornice assembly.
TEST_F(Frame, TheLedCountIsWrittenOrTakenAwayByWhereTheFrameStands) {
    CPO_ZR* f = Prepared("MEVR", "_pprahmen");
    f->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 4, true);
    FinishCatalogue();
    f->Run();
    EXPECT_EQ(po->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, 0), 4);

    CPO_ZR* cornice = Platform(po, 500, 0, CLASSID_ZR_BG_AUFRUF);
    cornice->AddKey(CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ);
    CPO_ZR* inCornice = Part(cornice, CLASSID_BRAKVEL_CL_PPRAHMEN);
    inCornice->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 4, true);
    inCornice->Run();
    EXPECT_FALSE(po->HasLong(VAR_BRAKVEL_LED_ANZAHL_L));
}

TEST_F(Frame, TheRightStileIsFlushOnlyForThreeOrFourSlidingDoors) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"3", 0.0}, {"4", 0.0}, {"2", 30.0}, {"", 30.0}};
    for (const auto& [doors, offset] : cases) {
        CPO_ZR* f = Prepared("MEVR", "_pprahmen");
        po->F_SS(FN_BRAKVEL_ANZAHL_STS_S, doors);
        FinishCatalogue();
        f->Run();
        EXPECT_EQ(f->F_GD(FN_BRAKVEL_OFFSET_SEITENSTOLLEN_RE_PY_D, -1), offset) << doors;
    }
}

// What the catalogue allows for LED side stiles: the offer box and the LED article.
struct LedOfferCase {
    const char* name;
    std::string stiles;     // the user's choice
    std::string teil;       // the frame assembly
    std::string jn;         // CTP_BRAKVEL_PP_LED_BEL_SEITENSTOLLEN_ERLAUBT_JN_S for the kind
    std::string notAllowed; // CTP_BRAKVEL_PP_LED_STOLLEN_BEL_NICHT_ERLAUBT_S for the kind
    std::string pquader;    // CTP_BRAKVEL_PP_LED_STOLLEN_BEL_PQUADER_ERLAUBT_S ("proginfo", sel)
    long ownerClass;
    bool box;
    bool article;
};

void PrintTo(const LedOfferCase& c, std::ostream* os) { *os << c.name; }

class FrameLedOffer : public Frame, public ::testing::WithParamInterface<LedOfferCase> {};

TEST_P(FrameLedOffer, FollowsTheCatalogueSwitches) {
    const LedOfferCase& c = GetParam();
    CPO_ZR* f = Prepared("MEVR", c.teil, c.ownerClass);
    FrameFinishes("pprahmen_dt", "");
    f->AddString(VAR_BRAKVEL_PP_LED_STOLLEN_S, c.stiles, true);
    LedTable("ct_x", "LED-A");
    if (!c.jn.empty())
        scene.ctp(CTP_BRAKVEL_PP_LED_BEL_SEITENSTOLLEN_ERLAUBT_JN_S, "seitenstollen", "pprahmen_dt",
                  c.jn);
    if (!c.notAllowed.empty())
        scene.ctp(CTP_BRAKVEL_PP_LED_STOLLEN_BEL_NICHT_ERLAUBT_S, "pprahmen_dt", "", c.notAllowed);
    if (!c.pquader.empty())
        scene.ctp(CTP_BRAKVEL_PP_LED_STOLLEN_BEL_PQUADER_ERLAUBT_S, "proginfo",
                  c.ownerClass == CLASSID_BRAKVEL_MSCHRANK_PO ? "DT" : "", c.pquader);
    FinishCatalogue();
    f->Run();
    EXPECT_EQ(PickBox(f, VAR_BRAKVEL_PP_LED_STOLLEN_S) != nullptr, c.box);
    EXPECT_EQ(At(f, AUFRUF_POS_PP_LED_STOLLEN) != nullptr, c.article);
    EXPECT_EQ(Assembly(f, AUFRUF_BG_STANDARD), c.article ? c.teil + "_" + c.stiles : c.teil);
}

constexpr long kGa = CLASSID_BRAKVEL_GA_SCHRA_PO;
constexpr long kDt = CLASSID_BRAKVEL_MSCHRANK_PO;

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameLedOffer,
    ::testing::Values(
        LedOfferCase{"Allowed", "led_stollen", "_pprahmen", "", "", "", kGa, true, true},
        LedOfferCase{"NotChosen", "", "_pprahmen", "", "", "", kGa, true, false},
        LedOfferCase{"SwitchNein", "led_stollen", "_pprahmen", "NEIN", "", "", kGa, false, false},
        LedOfferCase{"KindNotAllowed", "led_stollen", "_pprahmen", "", "NEIN", "", kGa, false,
                     false},
        LedOfferCase{"OnlyRoundStraight", "led_stollen", "_pprahmen", "", "NUR_UM", "", kGa, true,
                     true},
        LedOfferCase{"OnlyRoundRound", "led_stollen_um", "_pprahmen", "", "NUR_UM", "", kGa, true,
                     false},
        LedOfferCase{"RoundOnStilesOnly", "led_stollen_um", "_seitenstollen", "", "", "", kGa, true,
                     false},
        LedOfferCase{"NoBoxOnModular", "led_stollen", "_pprahmen", "", "", "NEIN", kDt, true,
                     false},
        LedOfferCase{"NoBoxElsewhere", "led_stollen", "_pprahmen", "", "", "NEIN", kGa, true,
                     false},
        LedOfferCase{"NoBoxRound", "led_stollen_um", "_pprahmen", "", "", "NEIN", kDt, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An LED stile article makes the assembly the LED one: the position, and the surcharge
// parameters asked with the LED name; a lower wardrobe is told it cannot be shortened.
TEST_F(Frame, AnLedArticleRenamesTheAssemblyAndForbidsTheHeightShortening) {
    CPO_ZR* f = PreparedLed("MEVR", "pprahmen_dt", "");
    po->AddDouble(VAR_ZR_DZ_STANDARD_D, 2200, true);
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_STOLLEN_DZ_S, "proginfo", "_pprahmen_led_stollen",
              "K-DZ");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "proginfo", "MEVR", "ON");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_KRANZ_DX_S, "proginfo", "_pprahmen_led_stollen",
              "K-DX");
    po->SetDim(994, 600, 2000);
    FinishCatalogue();
    f->Run();

    EXPECT_EQ(Assembly(f, AUFRUF_BG_STANDARD), "_pprahmen_led_stollen");
    EXPECT_EQ(PosText(f, AUFRUF_POS_PP_LED_STOLLEN), "weissLED-A");
    EXPECT_EQ(PosKind(f, AUFRUF_POS_PP_LED_STOLLEN), 0);
    EXPECT_EQ(Messages(f, "KeineHoehenKuerzungBeiLedBelPP"), 1);
    EXPECT_EQ(At(f, AUFRUF_POS_PP_KUERZUNG_DZ), nullptr);
    EXPECT_EQ(PosText(f, AUFRUF_POS_PP_KUERZUNG_DX), "weissK-DX");
    EXPECT_EQ(PosKind(f, AUFRUF_POS_PP_KUERZUNG_DX), 1);
}

// The search parameters of the LED article: by type group, then by construction type with the
// wardrobe's Var3 or sliding-door count appended in some programmes, even to an empty one.
struct LedSearchCase {
    const char* name;
    std::string prog;
    std::string p2; // CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_CT_BELEUCHTUNG_S
    std::vector<std::string> tables;
};

void PrintTo(const LedSearchCase& c, std::ostream* os) { *os << c.name; }

class FrameLedSearch : public Frame, public ::testing::WithParamInterface<LedSearchCase> {};

TEST_P(FrameLedSearch, AsksTheRangeTablesInOrder) {
    const LedSearchCase& c = GetParam();
    CPO_ZR* f = Prepared(c.prog, "_pprahmen");
    f->AddString(VAR_BRAKVEL_PP_LED_STOLLEN_S, "led_stollen", true);
    po->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_x");
    po->F_SS(FN_BRAKVEL_ANZAHL_STS_S, "3");
    po->AddString(VAR_ZR_VAR3_S, "4", true);
    po->AddLong(VAR_ZR_TYPGRUPPE_L, 66);
    scene.ctp(CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_BELEUCHTUNG_S, "66", "led_stollen", "tg66");
    if (!c.p2.empty())
        scene.ctp(CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_CT_BELEUCHTUNG_S, "ct_x", "led_stollen", c.p2);
    FinishCatalogue();
    platform::TestHooks::Get().callLog = true;
    f->Run();
    EXPECT_EQ(RangeTablesAsked(recorded::RangeLookup::kOp), c.tables);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameLedSearch,
    ::testing::Values(LedSearchCase{"Plain", "MEVR", "ct", {"ct_x_pp_led", "tg66", "ct"}},
                      LedSearchCase{"PlainWithoutP2", "MEVR", "", {"ct_x_pp_led", "tg66"}},
                      LedSearchCase{"Var3", "VQ10", "ct", {"ct_x_pp_led", "tg66", "ct_4"}},
                      LedSearchCase{"Var3WithoutP2", "VQ10", "", {"ct_x_pp_led", "tg66", "_4"}},
                      LedSearchCase{"SlidingDoors", "VQ30", "ct", {"ct_x_pp_led", "tg66", "ct_3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The later table found wins; the three-range table, when switched on, decides even empty.
TEST_F(Frame, TheLastFoundLedArticleWinsAndTheThreeRangeTableDecides) {
    CPO_ZR* f = PreparedLed("TONQ", "pprahmen_sts", "eiche");
    po->F_SS(FN_BRAKVEL_ANZAHL_STS_S, "2");
    scene.ctp(CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_CT_BELEUCHTUNG_S, "ct_x", "led_stollen", "ct");
    Range2("ct", 0, 2000, 0, 3000, "LED-B");
    FinishCatalogue();
    f->Run();
    EXPECT_EQ(PosText(f, AUFRUF_POS_PP_LED_STOLLEN), "weissLED-B");

    CPO_ZR* g = Prepared("TONQ", "_pprahmen");
    FrameFinishes("pprahmen_sts", "eiche");
    g->AddString(VAR_BRAKVEL_PP_LED_STOLLEN_S, "led_stollen", true);
    po->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_x");
    po->F_SS(FN_BRAKVEL_ANZAHL_STS_S, "2");
    scene.ctp(CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, "led_stollen", "TONQ", "1");
    Range3("led_stollen_eiche_2", "LED-C");
    FinishCatalogue();
    platform::TestHooks::Get().callLog = true;
    g->Run();
    EXPECT_EQ(PosText(g, AUFRUF_POS_PP_LED_STOLLEN), "weissLED-C");
    EXPECT_EQ(RangeTablesAsked(recorded::RangeLookup::kThreeRanges),
              std::vector<std::string>{"led_stollen_eiche_2"});

    // Switched on but without a row: no LED article, whatever the two-range tables found.
    CPO_ZR* h = PreparedLed("MEVR", "pprahmen_sts", "buche");
    scene.ctp(CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, "led_stollen", "MEVR", "1");
    FinishCatalogue();
    h->Run();
    EXPECT_EQ(At(h, AUFRUF_POS_PP_LED_STOLLEN), nullptr);
    EXPECT_EQ(Assembly(h, AUFRUF_BG_STANDARD), "_pprahmen");
}

TEST_F(Frame, AFrameFinishTheCatalogueRefusesIsReportedAndStillBuilt) {
    CPO_ZR* f = Prepared("MEVR", "_pprahmen");
    FrameFinishes("pprahmen_dt", "");
    scene.ctp(CTP_BRAKVEL_AUSF_PP_KRANZ_NICHT_ERLAUBT_S, "pprahmen_dt", "weiss", "NEIN");
    FinishCatalogue();
    f->Run();
    EXPECT_EQ(Messages(f, "PPRahmenNichtInAusfuehrungLieferbar"), 1);
    EXPECT_EQ(Assembly(f, AUFRUF_BG_STANDARD), "_pprahmen");
    EXPECT_TRUE(f->ChildRunRequested());
}

// The wardrobe's outline and cornice read the stile width and cornice sizes of its frame.
TEST_F(Frame, HandsTheWardrobeItsStileWidthAndCorniceSizes) {
    CPO_ZR* f = Prepared("MEVR", "_pprahmen");
    FrameFinishes("pprahmen_sts", "");
    scene.ctp(CTP_BRAKVEL_PP_SEITENSTOLLEN_DX_D, "_pprahmen", "", "45");
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DZ_D, "_pprahmen", "", "80");
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D, "_pprahmen", "", "25");
    FinishCatalogue();
    f->Run();
    EXPECT_EQ(po->F_GD(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, 0), 45);
    EXPECT_EQ(po->F_GD(FN_BRAKVEL_PP_KRANZ_DZ_D, 0), 80);
    EXPECT_EQ(po->F_GD(FN_BRAKVEL_PP_KRANZ_DY_OFFSET_D, 0), 25);
    // The stile width is the keep-apart bodies' width too.
    EXPECT_EQ(At(f, AUFRUF_KOLLISION_LI)->GetDimX(), 45);
    EXPECT_EQ(At(f, AUFRUF_KOLLISION_LI)->GetPosX(), -45);
    EXPECT_EQ(At(f, AUFRUF_KOLLISION_RE)->GetPosX(), 1064);

    // A frame without an assembly name takes them away again.
    f->AddString(VAR_ZR_TEIL_BG_S, "", true);
    f->Run();
    for (const char* feature : {FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, FN_BRAKVEL_PP_KRANZ_DZ_D,
                                FN_BRAKVEL_PP_KRANZ_DY_OFFSET_D})
        EXPECT_FALSE(po->HasLocalFeature(feature)) << feature;
}

TEST_F(Frame, AGy34FrameReadsTheCorniceSizesOfTheCorniceStrip) {
    CPO_ZR* f = Prepared("GY34", "_pprahmen");
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DZ_D, "_kranzleiste_dt", "", "60");
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DZ_D, "_pprahmen", "", "80");
    FinishCatalogue();
    f->Run();
    EXPECT_EQ(po->F_GD(FN_BRAKVEL_PP_KRANZ_DZ_D, 0), 60);
}

TEST_F(Frame, ACorniceKindKeepsNoNeighboursOff) {
    CPO_ZR* f = Prepared("MEVR", "_pprahmen");
    FrameFinishes("kranzleiste", "");
    FinishCatalogue();
    f->Run();
    EXPECT_EQ(At(f, AUFRUF_KOLLISION_LI), nullptr);
    EXPECT_EQ(At(f, AUFRUF_KOLLISION_RE), nullptr);
}

// Shortening surcharges: the height has neither switch nor tolerance, width and depth have both.
struct ShorteningCase {
    const char* name;
    double dx, dy, dz;
    bool height, width, depth;
};

void PrintTo(const ShorteningCase& c, std::ostream* os) { *os << c.name; }

class FrameShortening : public Frame, public ::testing::WithParamInterface<ShorteningCase> {};

TEST_P(FrameShortening, AsksForTheSurchargesItNeeds) {
    const ShorteningCase& c = GetParam();
    CPO_ZR* f = Prepared("MEVR", "_pprahmen");
    po->SetDim(c.dx, c.dy, c.dz);
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_STOLLEN_DZ_S, "proginfo", "_pprahmen", "K-DZ");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_KRANZ_DX_S, "proginfo", "_pprahmen", "K-DX");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S, "proginfo", "", "K-DY");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "proginfo", "MEVR", "ON");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, "proginfo", "MEVR", "ON");
    FinishCatalogue();
    f->Run();
    EXPECT_EQ(PosText(f, AUFRUF_POS_PP_KUERZUNG_DZ), c.height ? "weissK-DZ" : "<none>");
    EXPECT_EQ(PosText(f, AUFRUF_POS_PP_KUERZUNG_DX), c.width ? "weissK-DX" : "<none>");
    EXPECT_EQ(PosText(f, AUFRUF_POS_PP_KUERZUNG_DY), c.depth ? "weissK-DY" : "<none>");
    if (c.height) {
        EXPECT_EQ(PosKind(f, AUFRUF_POS_PP_KUERZUNG_DZ), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameShortening,
    ::testing::Values(ShorteningCase{"Standard", 1000, 600, 2000, false, false, false},
                      ShorteningCase{"WidthWithin", 1004, 600, 2000, false, false, false},
                      ShorteningCase{"WidthShortened", 994, 600, 2000, false, true, false},
                      ShorteningCase{"DepthWithin", 1000, 598, 2000, false, false, false},
                      ShorteningCase{"DepthShortened", 1000, 590, 2000, false, false, true},
                      ShorteningCase{"Lower", 1000, 600, 1999, true, false, false},
                      ShorteningCase{"Higher", 1000, 600, 2100, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Frame, SwitchedOffShorteningMakesNoSurcharge) {
    CPO_ZR* f = Prepared("MEVR", "_pprahmen");
    po->SetDim(900, 500, 2000);
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_KRANZ_DX_S, "proginfo", "_pprahmen", "K-DX");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S, "proginfo", "", "K-DY");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "proginfo", "MEVR", "on");
    FinishCatalogue();
    f->Run();
    EXPECT_EQ(At(f, AUFRUF_POS_PP_KUERZUNG_DX), nullptr);
    EXPECT_EQ(At(f, AUFRUF_POS_PP_KUERZUNG_DY), nullptr);
}

// Only the frame assembly is tested: without it the recompute ends before the features and
// surcharges.
TEST_F(Frame, AMissingAssemblyEndsTheRecompute) {
    CPO_ZR* f = Prepared("MEVR", "_pprahmen");
    FrameFinishes("pprahmen_dt", "");
    scene.ctp(CTP_BRAKVEL_PP_SEITENSTOLLEN_DX_D, "_pprahmen", "", "45");
    FinishCatalogue();
    NoChildAt(f, AUFRUF_BG_STANDARD);
    f->Run();
    EXPECT_FALSE(f->ChildRunRequested());
    EXPECT_FALSE(po->HasLocalFeature(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D));
    EXPECT_EQ(At(f, AUFRUF_KOLLISION_LI), nullptr);

    CPO_ZR* g = Prepared("MEVR", "_pprahmen");
    FrameFinishes("pprahmen_dt", "");
    NoChildAt(g, AUFRUF_KOLLISION_LI);
    g->Run();
    EXPECT_EQ(At(g, AUFRUF_KOLLISION_LI), nullptr);
    EXPECT_NE(At(g, AUFRUF_KOLLISION_RE), nullptr);
    EXPECT_TRUE(g->ChildRunRequested());
}

// A frame outside every wardrobe has no wardrobe to hand its LED count and sizes to: it builds
// nothing and runs no children.
TEST_F(Frame, ALooseFrameBuildsNothing) {
    CPO_ZR* f = Loose(CLASSID_BRAKVEL_CL_PPRAHMEN, 1000, 600, 2000);
    f->AddString(VAR_ZR_TEIL_BG_S, "_pprahmen", true);
    FinishCatalogue();
    EXPECT_NO_THROW(f->Run());
    EXPECT_TRUE(f->GetChildren().empty());
    EXPECT_FALSE(f->ChildRunRequested());
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

} // namespace
} // namespace wardrobetest
