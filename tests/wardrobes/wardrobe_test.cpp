// The hinged-door wardrobe's recompute: finish keys, main assembly, hinge, depth shortening,
// light, glass tops, frame or cornice, side stiles, property boxes and outline.
#include "wardrobe_scene.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelEntry.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

namespace wardrobetest {
namespace {

// Fixture for the hinged-door wardrobe tests: each test starts from the wardrobe scene with the
// side thicknesses written.
class GaSchra : public WardrobeScene {
protected:
    void SetUp() override {
        WardrobeScene::SetUp();
        // Called after the base SetUp, so the scene that SideThicknesses writes into already
        // exists.
        SideThicknesses();
    }
    // A wardrobe of a programme without cornice line, carcass finish "weiss", article "GA100".
    C_BRAKVEL_GA_SCHRA_PO* Prepared(double x = 0, const std::string& prog = "MEVR") {
        // The finish value "weiss" is defined under number 600 for the programme and the wardrobe
        // carries "weiss" under 600, which is why position texts in these tests start with
        // "weiss", e.g. "weissTK01".
        scene.defineFinishValue(prog, VI_KORPUS, "weiss", "", false, 600);
        auto* w = Wardrobe(x, 1000, 600, 2200, prog);
        w->AddString(600, "weiss", true);
        // GA100 is the article that becomes the main assembly name when no ap_value row names
        // another.
        w->AddString(VAR_ZR_ARTIKELNR_S, "GA100", true);
        return w;
    }
};

// Made through the factory entry without any scene or recompute, the object already carries its
// type text, maker, marker 7 and all three keys; DeleteInstanceLO releases it because it was never
// added to a scene.
TEST_F(GaSchra, ANewWardrobeCarriesItsMakerMarkerAndKeys) {
    CPO_ZR* raw = nullptr;
    // The factory entry returns 1 when it made the object.
    ASSERT_EQ(CreateInstanceLO(&raw, 0, CLASSID_BRAKVEL_GA_SCHRA_PO), 1);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->GetTypeText(), "C_BRAKVEL_GA_SCHRA_PO");
    EXPECT_EQ(raw->GetManufacturerName(), "brakvel");
    EXPECT_EQ(raw->GetStringLocal(VAR_ZR_HERSTELLER_S, ""), "brakvel");
    EXPECT_EQ(raw->GetLongLocal(VAR_ZR_GA_MARKER_L, 0), 7);
    for (long key : {KEY_ZR_ROOF_OBJEKT, CLASSID_BRAKVEL_GA_SCHRA_PO, KEY_BRAKVEL_BEL_SET})
        EXPECT_TRUE(raw->IfIsKey(key)) << key;
    DeleteInstanceLO(raw);
}

// Through the entry points: made by CreateInstanceLO in the scene, recomputed, it asks for its
// assembly and light and requests its children.
TEST_F(GaSchra, ThroughTheEntryPointsTheRecomputeBuildsTheWardrobe) {
    // The catalogue is closed empty, so the assembly name can only come from the article GA100.
    FinishCatalogue();
    CPO_ZR* raw = nullptr;
    ASSERT_EQ(CreateInstanceLO(&raw, 0, CLASSID_BRAKVEL_GA_SCHRA_PO), 1);
    raw->SetDim(1000, 600, 2200);
    raw->AddString(VAR_ZR_PROGRAMM_S, "VQ20", true);
    raw->AddString(VAR_ZR_ARTIKELNR_S, "GA100", true);
    scene.mc().AddTopLevel(raw);
    // Run is called directly rather than through Recompute, so only the wardrobe's own recompute
    // runs and its children are only requested.
    raw->Run();
    CPO_ZR* assembly = At(raw, AUFRUF_BG_STANDARD);
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->GetStringLocal(VAR_ZR_BG_S, ""), "GA100");
    CPO_ZR* light = At(raw, AUFRUF_BELEUCHTUNG);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetClassId(), CLASSID_BRAKVEL_CL_BELEUCHTUNG);
    EXPECT_TRUE(raw->ChildRunRequested());
    EXPECT_EQ(Erp(raw), "GA1");
    // No exception reached the trace sinks during the recompute.
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

// Every finish is defined for both programmes; which of them become keys depends on the programme
// (EW10 against VQ20) and on key bit 0, set only on vq.
TEST_F(GaSchra, FinishKeysByProgrammeAndKeyBits) {
    for (long n : {VI_KORPUS, VI_FRONT, VI_AUSF_533, VI_AUSF_511, VI_AUSF_504, VI_AUSF_505,
                   VI_AUSF_508, VI_AUSF_509, VI_PP_KRANZ_AUSF, VI_PP_KRANZ_TYP, VI_KRANZ_TYP})
        for (const char* p : {"EW10", "VQ20"})
            scene.defineFinish(p, n);
    FinishCatalogue();
    auto* ew = Wardrobe(0, 1000, 600, 2200, "EW10");
    auto* vq = Wardrobe(3000, 1000, 600, 2200, "VQ20");
    vq->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    ew->Run();
    vq->Run();
    for (long n : {VI_AUSF_511, VI_AUSF_504, VI_AUSF_508, VI_AUSF_509, VI_PP_KRANZ_AUSF,
                   VI_PP_KRANZ_TYP, VI_KRANZ_TYP}) {
        EXPECT_TRUE(ew->IfIsKey(n)) << n;
        EXPECT_TRUE(vq->IfIsKey(n)) << n;
    }
    EXPECT_FALSE(ew->IfIsKey(VI_AUSF_505));
    // Front finishes only in EW10; the carcass finish only with key bit 0.
    EXPECT_TRUE(ew->IfIsKey(VI_FRONT));
    EXPECT_TRUE(ew->IfIsKey(VI_AUSF_533));
    EXPECT_FALSE(vq->IfIsKey(VI_FRONT));
    EXPECT_FALSE(vq->IfIsKey(VI_AUSF_533));
    EXPECT_FALSE(ew->IfIsKey(VI_KORPUS));
    EXPECT_TRUE(vq->IfIsKey(VI_KORPUS));
}

// Three wardrobes: own keeps GA100, which has no ap_value row; fromAp switches to GA200, which has
// a row in column 5; none has an empty article.
TEST_F(GaSchra, MainAssemblyFromTheApTableOrTheArticle) {
    // Added straight to the catalogue, since no helper writes the ap_value table.
    platform::GetCatalog().AddRow("ap_value", {{"manufacturer", "brakvel"},
                                               {"programme", "MEVR"},
                                               {"article", "GA200"},
                                               {"entry", FN_BRAKVEL_GA_SCHRA_PO_BG_S},
                                               {"col", "5"},
                                               {"value", "korpus_200"}});
    auto* own = Prepared(0);
    auto* fromAp = Prepared(3000);
    // Setting the article again replaces GA100 on this wardrobe.
    fromAp->AddString(VAR_ZR_ARTIKELNR_S, "GA200", true);
    auto* none = Prepared(6000);
    none->AddString(VAR_ZR_ARTIKELNR_S, "", true);
    FinishCatalogue();
    for (auto* w : {own, fromAp, none})
        w->Run();
    ASSERT_NE(At(own, AUFRUF_BG_STANDARD), nullptr);
    EXPECT_EQ(At(own, AUFRUF_BG_STANDARD)->GetStringLocal(VAR_ZR_BG_S, ""), "GA100");
    ASSERT_NE(At(fromAp, AUFRUF_BG_STANDARD), nullptr);
    EXPECT_EQ(At(fromAp, AUFRUF_BG_STANDARD)->GetStringLocal(VAR_ZR_BG_S, ""), "korpus_200");
    // An assembly taken from the table is made as a plain assembly call of class
    // CLASSID_ZR_BG_AUFRUF.
    EXPECT_EQ(At(fromAp, AUFRUF_BG_STANDARD)->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    // No assembly: neither the call nor the vertical offset, but the recompute goes on.
    EXPECT_EQ(At(none, AUFRUF_BG_STANDARD), nullptr);
    EXPECT_FALSE(none->HasDouble(VAR_ZR_VERSATZ_PZ_D));
    EXPECT_TRUE(none->ChildRunRequested());
}

TEST_F(GaSchra, WithoutItsMainAssemblyCallTheRecomputeStopsBeforeTheChildren) {
    auto* w = Prepared();
    FinishCatalogue();
    // nullSlots makes the scene controller hand back null for this wardrobe's main assembly slot,
    // so the call is asked for but never given.
    platform::TestHooks::Get().nullSlots.insert({w, AUFRUF_BG_STANDARD.main, 0});
    w->Run();
    EXPECT_FALSE(w->ChildRunRequested());
    EXPECT_EQ(At(w, AUFRUF_BELEUCHTUNG), nullptr);
}

// Each case gives programme, construction type, fixed hinge and expected hinge text. The suffix
// "sfx" set on every wardrobe shows which cases keep it: VQ20 with ct_schra_1dt keeps it, while
// VQ10 and KZ10 with the same type get "L".
TEST_F(GaSchra, SingleDoorKindsChangeTheirHinge) {
    struct {
        const char* programme;
        const char* ct;
        const char* fixed;
        const char* expected;
    } cases[] = {
        {"VQ20", "ct_schra_ga_1dt", "", "L"}, {"VQ20", "ct_schra_ga_ft", "R", "R"},
        {"VQ10", "ct_schra_1dt", "", "L"},    {"KZ10", "ct_schra_1dt", "", "L"},
        {"VQ20", "ct_schra_1dt", "", "sfx"},  {"VQ10", "ct_schra_dt", "R", "sfx"},
    };
    FinishCatalogue();
    double x = 0;
    for (const auto& c : cases) {
        // x += 3000 places the wardrobes at 3000, 6000 and so on, so no two of them are
        // neighbours.
        auto* w = Wardrobe(x += 3000, 1000, 600, 2200, c.programme, c.ct);
        w->AddString(VAR_ZR_BG_SUFFIX_S, "sfx", true);
        w->AddString(VAR_ZR_ANSCHLAG_FIX_S, c.fixed, true);
        w->Run();
        EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_ARTNR_ANSCHLAG_S, ""), c.expected)
            << c.programme << " " << c.ct;
    }
}

// Against a standard depth of 600, a depth of 601 is within two millimetres and adds no depth
// position. A depth of 605 is beyond it and adds one of kind 1 and quantity 1, whose text is the
// carcass finish followed by TK01.
TEST_F(GaSchra, DepthShorteningBeyondTwoMillimetres) {
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_MODUL_DY_S, "proginfo", "", "TK01");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, "proginfo", "MEVR", "ON");
    auto* within = Prepared(0);
    auto* beyond = Prepared(3000);
    within->SetDimY(601);
    beyond->SetDimY(605);
    for (auto* w : {within, beyond})
        w->AddDouble(VAR_ZR_DY_STANDARD_D, 600, true);
    FinishCatalogue();
    within->Run();
    beyond->Run();
    EXPECT_EQ(At(within, AUFRUF_POS_TIEFE), nullptr);
    EXPECT_EQ(PosText(beyond, AUFRUF_POS_TIEFE), "weissTK01");
    EXPECT_EQ(At(beyond, AUFRUF_POS_TIEFE)->GetLongLocalTemp(TMP_ZR_POS_ART_L, 0), 1);
    EXPECT_EQ(At(beyond, AUFRUF_POS_TIEFE)->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
}

// The roof makes the main assembly lower than the wardrobe's 2200, yet the light child still gets
// the full 2200.
TEST_F(GaSchra, TheLightTakesTheFullHeightEvenUnderTheRoof) {
    auto* w = Prepared();
    FinishCatalogue();
    RoofForAll(1, 4, 1800, 1000, 1600, 0);
    w->Run();
    CPO_ZR* light = At(w, AUFRUF_BELEUCHTUNG);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetDimZ(), 2200);
    EXPECT_LT(At(w, AUFRUF_BG_STANDARD)->GetDimZ(), 2200);
}

// Wardrobes at 0 and 1000, each 1000 wide, touch, so each has one free side. The left one offers
// only its left glass top and the right one only its right. The right wardrobe's left top, chosen
// earlier, is still built with article GL9 from the two-range row.
TEST_F(GaSchra, GlassTopsOfferedOnFreeSidesAndBuiltWhenChosen) {
    scene.defineFinishValue("MEVR", VI_AUSF_511, "klar", "", false, 511);
    Range2("glasauflage_klar", 0, 10, 0, 3000, "GL9");
    auto* left = Prepared(0);
    auto* right = Prepared(1000);
    left->AddString(511, "klar", true);
    right->AddString(511, "klar", true);
    right->AddString(VAR_BRAKVEL_GLASAUFLAGE_LI_S, "glas_li", true); // chosen before it had a
    FinishCatalogue();                                               // neighbour
    left->Run();
    right->Run();
    // The left wardrobe: left half offered, right half shared.
    ASSERT_NE(PickBox(left, VAR_BRAKVEL_GLASAUFLAGE_LI_S), nullptr);
    EXPECT_EQ(PickBox(left, VAR_BRAKVEL_GLASAUFLAGE_LI_S)->box[3], 500);
    EXPECT_FALSE(HasPickBox(left, VAR_BRAKVEL_GLASAUFLAGE_RE_S));
    // The right wardrobe: right half offered at x = 500; its left half shares a side but the
    // glass top chosen there is still built.
    const platform::PickBox* box = PickBox(right, VAR_BRAKVEL_GLASAUFLAGE_RE_S);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->box[0], 500);
    EXPECT_FALSE(HasPickBox(right, VAR_BRAKVEL_GLASAUFLAGE_LI_S));
    ASSERT_NE(At(right, AUFRUF_BG_AUFLAGE_LI), nullptr);
    EXPECT_EQ(At(right, AUFRUF_BG_AUFLAGE_LI)->GetStringLocal(VAR_ZR_BG_S, ""), "glas_li");
    EXPECT_EQ(PosText(right, AUFRUF_POS_AUFLAGE_LI), "weissGL9");
    // The glass top position sets no TMP_ZR_POS_ART_L, so the default -1 comes back, unlike the
    // depth position with its 1.
    EXPECT_EQ(At(right, AUFRUF_POS_AUFLAGE_LI)->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), -1);
    EXPECT_EQ(At(right, AUFRUF_BG_AUFLAGE_RE), nullptr);
}

// First run: no anzahl_led row, so neither frame assembly nor position is built, yet the stile and
// frame type offers stay and the type becomes a key. The second run follows a row for widths 900
// to 1100; the 1000 wide wardrobe gets 4, appended to the assembly name as "_4".
TEST_F(GaSchra, LedFrameNeedsAnLedCountForTheWidth) {
    Range2("pprahmen_dt_led", 0, 5000, 0, 5000, "PP1");
    auto* w = Prepared();
    w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_dt_led", true);
    FinishCatalogue();
    w->Run();
    EXPECT_EQ(At(w, AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(At(w, AUFRUF_POS_PP_KRANZ), nullptr);
    EXPECT_TRUE(HasPickBox(w, VAR_BRAKVEL_SEITENSTOLLEN_S));
    EXPECT_TRUE(HasPickBox(w, VAR_BRAKVEL_PP_KRANZ_TYP_S));
    EXPECT_TRUE(w->IfIsKey(VAR_BRAKVEL_PP_KRANZ_TYP_S));

    Range2("anzahl_led", 900, 1100, 0, 10, "4");
    FinishCatalogue();
    // Pick boxes survive a direct Run, so without clearing them the first run's stile offer would
    // still be found.
    w->GetPickBoxes().clear(); // as the host does before each recompute
    w->Run();
    ASSERT_NE(At(w, AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(At(w, AUFRUF_BG_PP_KRANZ)->GetStringLocal(VAR_ZR_BG_S, ""), "pprahmen_dt_led_4");
    EXPECT_EQ(PosText(w, AUFRUF_POS_PP_KRANZ), "weissPP1");
    // The frame brings its own stiles: no stile offer, but the stile extra.
    EXPECT_FALSE(HasPickBox(w, VAR_BRAKVEL_SEITENSTOLLEN_S));
    EXPECT_TRUE(HasPickBox(w, VAR_BRAKVEL_STOLLEN_ZUSATZ_S));
}

// With 1000 wide wardrobes at -1100 and 1100, the neighbours stand 100 away on both sides, which
// gives one PassepartoutNichtMoeglich message per side. The chosen right glass top adds one more
// message, and the frame is built all the same.
TEST_F(GaSchra, ADoorFrameBesideNeighboursAndWithAGlassTop) {
    Range2("pprahmen_dt", 0, 5000, 0, 5000, "PP2");
    Range3("pprahmen_dt_eiche", "PP3");
    scene.defineFinishValue("MEVR", VI_PP_KRANZ_AUSF, "eiche", "", false, 525);
    Prepared(-1100);
    auto* w = Prepared(0);
    Prepared(1100);
    w->AddString(525, "eiche", true);
    w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_dt", true);
    w->AddString(VAR_BRAKVEL_GLASAUFLAGE_RE_S, "glas_re", true);
    FinishCatalogue();
    w->Run();
    EXPECT_EQ(Messages(w, "PassepartoutNichtMoeglich"), 2);
    EXPECT_EQ(Messages(w, "NichtInVerbindungMitGlasAuflage"), 1);
    // The three-range article of the frame finish wins over the two-range one.
    EXPECT_EQ(PosText(w, AUFRUF_POS_PP_KRANZ), "weissPP3");
    EXPECT_EQ(At(w, AUFRUF_BG_PP_KRANZ)->GetStringLocal(VAR_ZR_BG_S, ""), "pprahmen_dt");
}

// Three VQ10 wardrobes. user has only a frame type chosen by hand, which the cornice line drops.
// finish has "kranz_1" under finish number 514 and form "2", which gives the assembly
// kranz_1_ecke_beg. none has "ohne", which selects nothing.
TEST_F(GaSchra, ACorniceLineReplacesTheUsersFrameButNotTheFinishFrame) {
    Range2("pprahmen_dt", 0, 5000, 0, 5000, "PP2");
    Range2("kranz_1_ecke_beg", 0, 5000, 0, 5000, "KR1");
    scene.defineFinishValue("VQ10", VI_KORPUS, "weiss", "", false, 600);
    scene.defineFinish("VQ10", VI_PP_KRANZ_TYP, 514);
    auto* user = Wardrobe(0, 1000, 600, 2200, "VQ10");
    user->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_dt", true);
    auto* finish = Wardrobe(3000, 1000, 600, 2200, "VQ10");
    finish->AddString(514, "kranz_1", true);
    finish->F_SS(ZR_CFT, "2");
    auto* none = Wardrobe(6000, 1000, 600, 2200, "VQ10");
    none->AddString(514, "ohne", true);
    FinishCatalogue();
    for (auto* w : {user, finish, none})
        w->Run();
    EXPECT_EQ(At(user, AUFRUF_BG_PP_KRANZ), nullptr);
    ASSERT_NE(At(finish, AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(At(finish, AUFRUF_BG_PP_KRANZ)->GetStringLocal(VAR_ZR_BG_S, ""), "kranz_1_ecke_beg");
    // KR1 has no "weiss" in front because these wardrobes come from Wardrobe, not Prepared, and
    // carry no value under 600.
    EXPECT_EQ(PosText(finish, AUFRUF_POS_PP_KRANZ), "KR1");
    EXPECT_EQ(At(none, AUFRUF_BG_PP_KRANZ), nullptr);
}

// The height of 2200 lies in the 2000 to 2400 range of ct_schra_ss, which gives the stile article
// SS7; the chosen extra SZ1 serves directly as its position's article.
TEST_F(GaSchra, SideStilesAndTheirExtraArticle) {
    Range2("ct_schra_ss", 2000, 2400, 0, 10, "SS7");
    auto* w = Prepared();
    w->AddString(VAR_BRAKVEL_SEITENSTOLLEN_S, "stollen_a", true);
    w->AddString(VAR_BRAKVEL_STOLLEN_ZUSATZ_S, "SZ1", true);
    FinishCatalogue();
    w->Run();
    EXPECT_TRUE(HasPickBox(w, VAR_BRAKVEL_SEITENSTOLLEN_S));
    EXPECT_EQ(At(w, AUFRUF_BG_SEITENSTOLLEN)->GetStringLocal(VAR_ZR_BG_S, ""), "stollen_a");
    EXPECT_EQ(PosText(w, AUFRUF_POS_SEITENSTOLLEN), "weissSS7");
    EXPECT_TRUE(HasPickBox(w, VAR_BRAKVEL_STOLLEN_ZUSATZ_S));
    EXPECT_EQ(PosText(w, AUFRUF_POS_STOLLEN_ZUSATZ), "weissSZ1");
}

// One outline case: the construction type and form of the wardrobe, which sides have a neighbour,
// the basic-unit marker, and how far the outline should reach past each side.
struct OutlineCase {
    const char* name;
    const char* ct;
    const char* cft;
    bool left, right;   // neighbours
    const char* marker; // VAR_ZR_GRUNDANBAU_S as the row tools leave it
    // Millimetres past x 0 on the left (l) and past the width 1000 on the right (r).
    double l, r;
};

// Makes gtest print a failing case by its name.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

// Read across the rows: a lone wardrobe reaches 19 past each side unless it is ct_sts; a basic
// unit "G" with a right neighbour keeps 19 left and 16 right; a left neighbour drops the left
// extension, and the sts left corner or form 1 drops the right one too.
const OutlineCase kOutlines[] = {
    {"Alone", "", "", false, false, "", 19, 19},
    {"AloneFormOne", "", "1", false, false, "", 19, 19},
    {"AloneSts", "ct_sts", "", false, false, "", 0, 0},
    {"BasicUnitWithRightNeighbour", "", "", false, true, "G", 19, 16},
    {"BasicStsCornerRight", "ct_sts_ecke_re", "", false, true, "G", 0, 0},
    {"RightNeighbourNotBasic", "", "", false, true, "", 0, 16},
    {"LeftNeighbour", "", "", true, false, "G", 0, 16},
    {"LeftNeighbourStsCornerLeft", "ct_sts_ecke_li", "", true, false, "", 0, 0},
    {"LeftNeighbourFormOne", "", "1", true, false, "", 0, 0},
};

// Runs every kOutlines case on the GaSchra fixture.
class Outline : public GaSchra, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(Outline, ExtendsOverTheSidesTheWardrobeCarries) {
    const OutlineCase& c = GetParam();
    // Generic 1000 wide objects at -1000 or 1000 touch the wardrobe at 0 on the side each case
    // asks for.
    if (c.left)
        Generic(30012, -1000, 1000, 600, 2200);
    if (c.right)
        Generic(30012, 1000, 1000, 600, 2200);
    auto* w = Prepared(0);
    w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, c.ct);
    w->F_SS(ZR_CFT, c.cft);
    // The row tool's result is scripted by its function name, so the marker reaches the wardrobe
    // without running the row tools.
    platform::TestHooks::Get().scriptedStrings["ClTools::GA_SetGrundAnbauMitNachbarFindung"] =
        c.marker;
    FinishCatalogue();
    w->Run();
    // Two vertices: the first at y 0, the second at depth 600 and height 2200; only their x values
    // change between cases.
    const auto& v = w->GetOutlinePolyline().Vertices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_DOUBLE_EQ(v[0].x(), -c.l);
    EXPECT_DOUBLE_EQ(v[0].y(), 0);
    EXPECT_DOUBLE_EQ(v[1].x(), 1000 + c.r);
    EXPECT_DOUBLE_EQ(v[1].y(), 600);
    EXPECT_DOUBLE_EQ(v[1].z(), 2200);
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, Outline, ::testing::ValuesIn(kOutlines),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a frame component the outline runs from -19 to 1019. With one, the left is 19 + 12 = 31,
// the right becomes 1000 + 25 depth offset = 1025 in place of 1019, and the top becomes 2200 + 40
// = 2240.
TEST_F(GaSchra, AFrameWidensAndRaisesTheOutline) {
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D, "pprahmen", "", "25");
    auto* w = Prepared();
    FinishCatalogue();
    // What a frame component leaves on the wardrobe.
    auto frameFeatures = [w] {
        w->F_SD(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, 12);
        w->F_SD(FN_BRAKVEL_PP_KRANZ_DZ_D, 40);
    };
    // Written before each Run, so both runs read the same 12 and 40 from the wardrobe.
    frameFeatures();
    // Without a frame component the features count for nothing.
    w->Run();
    auto v = w->GetOutlinePolyline().Vertices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_DOUBLE_EQ(v[0].x(), -19);
    EXPECT_DOUBLE_EQ(v[1].x(), 1019);
    EXPECT_DOUBLE_EQ(v[1].z(), 2200);

    // With one below the wardrobe: stile widths on both sides, the frame's height on top, and
    // the depth offset in place of the right extension.
    CPO_ZR* call = At(w, AUFRUF_BG_STANDARD);
    ASSERT_NE(call, nullptr);
    // A generic child keyed CLASSID_BRAKVEL_CL_PPRAHMEN under the main assembly call is what the
    // outline counts as a frame component.
    call->AddLO(CZrMc::CreateGenericObject(30000, false), 1, 0)
        ->AddKey(CLASSID_BRAKVEL_CL_PPRAHMEN);
    frameFeatures();
    w->Run();
    v = w->GetOutlinePolyline().Vertices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_DOUBLE_EQ(v[0].x(), -31);
    EXPECT_DOUBLE_EQ(v[1].x(), 1025);
    EXPECT_DOUBLE_EQ(v[1].z(), 2240);
}

// A count of 4 is removed by the recompute, while a count of 0 is left on the wardrobe.
TEST_F(GaSchra, TheFramesLedCountIsGoneAfterTheRecompute) {
    auto* w = Prepared();
    FinishCatalogue();
    w->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 4, true);
    w->Run();
    EXPECT_FALSE(w->HasLong(VAR_BRAKVEL_LED_ANZAHL_L));
    w->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 0, true);
    w->Run();
    EXPECT_TRUE(w->HasLong(VAR_BRAKVEL_LED_ANZAHL_L));
}

// The two-range lookup throws for the chosen left glass top. The wardrobe's Run catches it,
// reports it to the sinks under its own name and stops, with no glass position, no outline and no
// child run.
TEST_F(GaSchra, AFailureInTheWardrobesOwnStepsEndsTheRecomputeWithoutChildren) {
    auto* w = Prepared();
    w->AddString(VAR_BRAKVEL_GLASAUFLAGE_LI_S, "glas_li", true);
    FinishCatalogue();
    platform::ThrowSpec failure;
    failure.text = "table gone";
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ZweiBereicheTableGetInfoValue", failure);
    EXPECT_NO_THROW(w->Run());
    const auto& catches = platform::GetSinks().catches;
    ASSERT_FALSE(catches.empty());
    EXPECT_EQ(catches.back().func, "C_BRAKVEL_GA_SCHRA_PO::Run");
    EXPECT_EQ(catches.back().text, "table gone");
    EXPECT_FALSE(w->ChildRunRequested());
    // The glass top's article was the failing lookup: the steps after it did not run.
    EXPECT_EQ(At(w, AUFRUF_POS_AUFLAGE_LI), nullptr);
    EXPECT_TRUE(w->GetOutlinePolyline().Vertices().empty());
}

TEST_F(GaSchra, AFailureInTheBaseRecomputesLeavesTheWardrobesOwnStepsToRun) {
    auto* w = Prepared();
    FinishCatalogue();
    // The first parameter read fails; it belongs to the bases, which catch it themselves.
    platform::ThrowSpec once;
    // Once: only the first CtpTable read throws, so the later reads of the same recompute succeed.
    once.when = platform::ThrowSpec::When::Once;
    once.text = "no thickness";
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue", once);
    w->Run();
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    // The one catch is reported by a base, not the wardrobe's Run, so the light and the child run
    // still follow.
    EXPECT_NE(catches[0].func, "C_BRAKVEL_GA_SCHRA_PO::Run");
    EXPECT_TRUE(w->ChildRunRequested());
    EXPECT_NE(At(w, AUFRUF_BELEUCHTUNG), nullptr);
}

// A second Run after narrowing to 800 reuses the children: the same count, the same assembly
// object, now 800 wide. The constr-type string is present but empty, since the default "?" does
// not come back.
TEST_F(GaSchra, RepeatedRecomputesUpdateTheChildrenInPlace) {
    auto* w = Prepared();
    FinishCatalogue();
    w->Run();
    const size_t children = w->GetChildren().size();
    CPO_ZR* assembly = At(w, AUFRUF_BG_STANDARD);
    w->SetDimX(800);
    w->Run();
    EXPECT_EQ(w->GetChildren().size(), children);
    EXPECT_EQ(At(w, AUFRUF_BG_STANDARD), assembly);
    EXPECT_EQ(assembly->GetDimX(), 800);
    EXPECT_EQ(w->GetStringLocal(VAR_ZR_CONSTR_TYPE_S, "?"), "");
}

} // namespace
} // namespace wardrobetest
