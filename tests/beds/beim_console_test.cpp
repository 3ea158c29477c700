// The console assembly's recompute: its plinth and feet, finishes and property keys, delivery
// checks, main assembly, cover-plate generated line, neighbour and foot checks, lights, and what
// it does when the controller gives no child or a catalogue call fails.
#include "beim_fixture.h"

#include "beds/BrakvelBedKeys.h"
#include "beds/BrakvelBedNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using beimtest::BeimTest;
using ::testing::ElementsAre;

// Programme the catalogue rows are written for; the cover-plate line id starts with it.
constexpr char kProg[] = "NK10";
constexpr char kKlasse[] = "C_BRAKVEL_BEIM_SOLO_BG_PO";

// ---- plinth

struct PlinthCase {
    // One plinth case: its inputs, then the expected height, feet child and written heights. By
    // default nothing is switched, the highest position is 500, the piece stands at 0 and the kind
    // is nachtkonsole.
    const char* what;
    bool ctSwitch = false;    // switched on by the construction type
    bool classSwitch = false; // switched on for the class, which needs the key of finish 518
    bool key518 = false;
    const char* zMax = "500";
    double posZ = 0.0;
    const char* kind = "nachtkonsole"; // VAR_ZR_GA_TYP_S
    // expected
    double z = 0.0;
    bool onPlinth = false;
    double versatz = -1.0; // 10562; -1: not written
    double sockel = -1.0;  // 10700 and 10701 at the end; -1: not written
};

void PrintTo(const PlinthCase& c, std::ostream* os) { *os << c.what; }

class ConsolePlinth : public BeimTest, public ::testing::WithParamInterface<PlinthCase> {};

// The plinth of foot finish "holz_fuss" is 80 high. A switched-on piece standing at or below zMax
// is lifted by 80 and gets a feet child. Above zMax it stays where it is with offset 0.
TEST_P(ConsolePlinth, LiftsThePieceOntoItsFeetWhileItStandsLowEnough) {
    const PlinthCase& c = GetParam();
    CPO_ZR* console = Console()
                          .feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_nako")
                          .str(VI_AUSF_518, "holz_fuss")
                          .str(VAR_ZR_GA_TYP_S, c.kind)
                          .pos(0, 0, c.posZ);
    // The key only counts with the class switch; the third case has the class switch without it,
    // and the piece stays at 0 with no offset written.
    if (c.key518)
        console->AddKey(VI_AUSF_518);
    if (c.ctSwitch)
        scene.ctp(CTP_BRAKVEL_SOCKEL_SCHALTUNG_S, "ct_nako", "", "ON");
    if (c.classSwitch)
        scene.ctp(CTP_BRAKVEL_SOCKEL_SCHALTUNG_S, SEL_PROGSCHALTER, kKlasse, "ON");
    scene.ctp(CTP_ZR_SOCKEL_HOEHE_D, "518", "holz_fuss", "80");
    scene.ctp(CTP_BRAKVEL_SOCKEL_PZ_MAX_S, "518", SEL_PROGINFO, c.zMax);
    console->Run();

    EXPECT_DOUBLE_EQ(console->GetPosZ(), c.z);
    EXPECT_EQ(console->GetDoubleLocal(VAR_ZR_VERSATZ_PZ_D, -1.0), c.versatz);
    EXPECT_EQ(console->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_D, -1.0), c.sockel);
    EXPECT_EQ(console->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_2_D, -1.0), c.sockel);
    CPO_ZR* feet = At(console, AUFRUF_BG_BEIM_FUESSE);
    // A feet child exists exactly in the cases marked onPlinth.
    ASSERT_EQ(feet != nullptr, c.onPlinth);
    if (feet) {
        // Under the body, which now stands at the plinth height.
        EXPECT_EQ(feet->GetStringLocal(VAR_ZR_BG_S, ""), "holz_fuss");
        EXPECT_DOUBLE_EQ(feet->GetDimZ(), 80);
        // −80 relative to the body lifted to 80 puts the feet on the floor; their width 500 is the
        // console's.
        EXPECT_DOUBLE_EQ(feet->GetPosZ(), -80);
        EXPECT_DOUBLE_EQ(feet->GetDimX(), 500);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsolePlinth,
    ::testing::Values(
        PlinthCase{.what = "switched by the construction type",
                   .ctSwitch = true,
                   .z = 80,
                   .onPlinth = true,
                   .versatz = 80,
                   .sockel = 0},
        PlinthCase{.what = "switched for the class with the key of finish 518",
                   .classSwitch = true,
                   .key518 = true,
                   .z = 80,
                   .onPlinth = true,
                   .versatz = 80,
                   .sockel = 0},
        PlinthCase{
            .what = "switched for the class without the key", .classSwitch = true, .sockel = 0},
        PlinthCase{.what = "highest position equal to the height position",
                   .ctSwitch = true,
                   .zMax = "50",
                   .posZ = 50,
                   .z = 80,
                   .onPlinth = true,
                   .versatz = 80,
                   .sockel = 0},
        PlinthCase{.what = "higher than the plinth allows",
                   .ctSwitch = true,
                   .zMax = "40",
                   .posZ = 50,
                   .z = 50,
                   .versatz = 0,
                   .sockel = 0},
        PlinthCase{.what = "dressing table higher than the plinth allows keeps its heights",
                   .ctSwitch = true,
                   .zMax = "40",
                   .posZ = 50,
                   .kind = "friesierschreibtisch",
                   .z = 50,
                   .versatz = 0,
                   .sockel = 80},
        PlinthCase{.what = "dressing table on its plinth",
                   .ctSwitch = true,
                   .kind = "friesierschreibtisch",
                   .z = 80,
                   .onPlinth = true,
                   .versatz = 80,
                   .sockel = 80}),
    [](const auto& info) { return beimtest::CaseName(info.param.what); });

TEST_F(BeimTest, ConsoleFeetPreferTheWidthsAnswerOverTheArticles) {
    // The width text is the console's dimX, "500". The feet alternative keyed by the width wins
    // over the one keyed by article NK-50. The feet article has only an article row at first, so
    // it gives "weissFA-1", quantity 1, no kind (−1) and the console's height 600.
    CPO_ZR* console =
        Console().str(VI_AUSF_518, "holz_fuss").feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_nako");
    scene.ctp(CTP_BRAKVEL_SOCKEL_SCHALTUNG_S, "ct_nako", "", "ON");
    scene.ctp(CTP_ZR_SOCKEL_HOEHE_D, "518", "holz_fuss", "80");
    scene.ctp(CTP_BRAKVEL_SOCKEL_PZ_MAX_S, "518", SEL_PROGINFO, "100");
    scene.ctp(CTP_BRAKVEL_BEIM_FUESSE_BG_ALTERNATIV_S, "NK-50", "holz_fuss", "FUSS-ART");
    scene.ctp(CTP_BRAKVEL_BEIM_FUESSE_BG_ALTERNATIV_S, "500", "holz_fuss", "FUSS-500");
    scene.ctp(CTP_BRAKVEL_ARTNR_BEIM_FUESSE_S, "NK-50", "holz_fuss", "FA-1");
    console->Run();
    EXPECT_EQ(console->GetStringLocal(VAR_BRAKVEL_BREITE_TEXT_S, ""), "500");
    EXPECT_EQ(Assembly(console, AUFRUF_BG_BEIM_FUESSE), "FUSS-500");
    CPO_ZR* pos = At(console, AUFRUF_POS_BEIM_FUESSE);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(PosText(pos), "weissFA-1");
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), -1); // no kind
    EXPECT_DOUBLE_EQ(pos->GetDimZ(), 600);

    // The width's feet article wins as well; without any the feet have no position.
    scene.ctp(CTP_BRAKVEL_ARTNR_BEIM_FUESSE_S, "500", "holz_fuss", "FA-500");
    console->Run();
    EXPECT_EQ(PosText(console, AUFRUF_POS_BEIM_FUESSE), "weissFA-500");
    // Width 600 and article NK-60 match no row, so the feet assembly stays "holz_fuss" itself and
    // no feet position is made.
    CPO_ZR* other =
        Console().str(VI_AUSF_518, "holz_fuss").feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_nako");
    other->SetDimX(600);
    other->AddString(VAR_ZR_ARTIKELNR_S, "NK-60", true);
    other->Run();
    EXPECT_EQ(Assembly(other, AUFRUF_BG_BEIM_FUESSE), "holz_fuss");
    EXPECT_EQ(At(other, AUFRUF_POS_BEIM_FUESSE), nullptr);
}

// A plinth higher than the highest position that still stands on it: the first recompute lifts
// the piece, and every later one must see the piece it lifted, not one the user raised.
TEST_F(BeimTest, ConsoleStaysOnItsPlinthThroughLaterPasses) {
    CPO_ZR* console =
        Console().str(VI_AUSF_518, "holz_fuss").feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_nako");
    scene.ctp(CTP_BRAKVEL_SOCKEL_SCHALTUNG_S, "ct_nako", "", "ON");
    scene.ctp(CTP_ZR_SOCKEL_HOEHE_D, "518", "holz_fuss", "80");
    scene.ctp(CTP_BRAKVEL_SOCKEL_PZ_MAX_S, "518", SEL_PROGINFO, "50");
    scene.ctp(CTP_BRAKVEL_ARTNR_BEIM_FUESSE_S, "NK-50", "holz_fuss", "FA-1");
    // With zMax 50 and a plinth of 80, each pass must see that the 80 is its own lift and not a
    // user position above 50. Otherwise the piece would leave the plinth on the second pass.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        scene.pass();
        EXPECT_DOUBLE_EQ(console->GetPosZ(), 80);
        EXPECT_EQ(console->GetDoubleLocal(VAR_ZR_VERSATZ_PZ_D, -1.0), 80);
        EXPECT_EQ(Assembly(console, AUFRUF_BG_BEIM_FUESSE), "holz_fuss");
        EXPECT_EQ(PosText(console, AUFRUF_POS_BEIM_FUESSE), "weissFA-1");
    }

    // Moved by the user well above what the plinth allows: it leaves the plinth and its feet.
    console->SetPosZ(300);
    scene.pass();
    // 300 is above zMax 50, so the piece keeps the user's height, the offset drops to 0 and both
    // feet children go.
    EXPECT_DOUBLE_EQ(console->GetPosZ(), 300);
    EXPECT_EQ(console->GetDoubleLocal(VAR_ZR_VERSATZ_PZ_D, -1.0), 0);
    EXPECT_EQ(At(console, AUFRUF_BG_BEIM_FUESSE), nullptr);
    EXPECT_EQ(At(console, AUFRUF_POS_BEIM_FUESSE), nullptr);
}

// ---- main assembly

struct AssemblyCase {
    const char* what;
    const char* selector; // where the type-group switch is "JA"; "" for nowhere
    long typeGroup;
    const char* article;
    const char* assembly;
};

void PrintTo(const AssemblyCase& c, std::ostream* os) { *os << c.what; }

class ConsoleAssembly : public BeimTest, public ::testing::WithParamInterface<AssemblyCase> {};

// Six AP rows are written. The key comes from the type group where the switch is "JA", and from
// the article otherwise. 12 gives "012" and article "AB" with type group 0 gives "0AB". Without an
// AP row the article name NK-50 is the assembly.
TEST_P(ConsoleAssembly, TheApKeyFollowsTheTypeGroupWhereTheProgrammeSaysSo) {
    const AssemblyCase& c = GetParam();
    CPO_ZR* console =
        Console().str(VAR_ZR_ARTIKELNR_S, c.article).lng(VAR_ZR_TYPGRUPPE_L, c.typeGroup);
    if (*c.selector)
        scene.ctp(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, kProg, c.selector, SCHALTER_JA);
    for (const char* key : {"7", "012", "123", "0AB", "AB", "12"})
        ApAssembly(kProg, key, std::string("BG-") + key);
    console->Run();
    EXPECT_EQ(Assembly(console, AUFRUF_BG_STANDARD), c.assembly);
    CPO_ZR* call = At(console, AUFRUF_BG_STANDARD);
    ASSERT_NE(call, nullptr);
    // Whichever assembly is chosen, the call gets the console's depth 400 and stands at height 0.
    EXPECT_DOUBLE_EQ(call->GetDimY(), 400);
    EXPECT_DOUBLE_EQ(call->GetPosZ(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleAssembly,
    ::testing::Values(AssemblyCase{"type group 7", SEL_PROGINFO, 7, "NK-50", "BG-7"},
                      AssemblyCase{"type group 12", SEL_PROGINFO, 12, "NK-50", "BG-012"},
                      AssemblyCase{"type group 123", SEL_BEIM_PROGINFO, 123, "NK-50", "BG-123"},
                      AssemblyCase{"two character article", SEL_PROGINFO, 0, "AB", "BG-0AB"},
                      AssemblyCase{"without the switch", "", 12, "AB", "BG-AB"},
                      AssemblyCase{"no AP assembly", "", 0, "NK-50", "NK-50"}),
    [](const auto& info) { return beimtest::CaseName(info.param.what); });

TEST_F(BeimTest, ConsoleAssemblySuffixAndVariantField) {
    CPO_ZR* console = Console().str(VAR_ZR_BG_SUFFIX_S, "_x").str(VAR_ZR_VAR3_S, "BG-VAR3");
    ApAssembly(kProg, "NK-50", "BG-AP");
    console->Run();
    // The suffix "_x" is appended to the AP assembly.
    EXPECT_EQ(Assembly(console, AUFRUF_BG_STANDARD), "BG-AP_x");
    // The variant field wins over the AP assembly and its suffix; it is read before the base
    // recompute, so the value the piece had then counts.
    scene.ctp(CTP_BAUE_BG_VIA_VAR_FELD_S, kProg, SEL_PROGINFO, "Var3");
    console->Run();
    EXPECT_EQ(Assembly(console, AUFRUF_BG_STANDARD), "BG-VAR3");
}

// ---- cover-plate line

TEST_F(BeimTest, ConsoleRegistersTheCoverPlateLineOfItsPlateType) {
    struct Case {
        const char* type;
        bool line;
    };
    // A 553 type of "Glas" or empty registers a line and "ohne" none. For the empty type the
    // expected id ends at "_ABDECKPLATTE_".
    for (const Case& c : {Case{"Glas", true}, Case{"", true}, Case{"ohne", false}}) {
        SCOPED_TRACE(c.type);
        CPO_ZR* console = Console().str(VI_AUSF_553, c.type);
        console->Run();
        console->Run(); // every recompute starts without lines
        const CGenLines& lines = console->GetGenLines();
        // Two runs still give one line, since each recompute drops the previous lines.
        ASSERT_EQ(lines.size(), c.line ? 1u : 0u);
        if (!c.line)
            continue;
        const CGenLine& l = lines.at(0);
        EXPECT_EQ(l.GetPolyIdGuid(), std::string(kProg) + "_ABDECKPLATTE_" + c.type);
        EXPECT_EQ(l.m_lClassId, 0);
        EXPECT_EQ(l.m_pOwner, console);
        // 600 is the console's height and 500 its width.
        EXPECT_DOUBLE_EQ(l.A[2], 600); // along the top face
        EXPECT_DOUBLE_EQ(l.B[0], 500);
    }
}

TEST_F(BeimTest, ConsoleOfProgrammeSyrkIsAChest) {
    CPO_ZR* console = Console("SYRK").str(VAR_ZR_GA_TYP_S, "friesierschreibtisch");
    console->Run();
    EXPECT_EQ(console->GetStringLocal(VAR_ZR_GA_TYP_S, ""), "kommode");
    // The plinth values were kept for the dressing table the piece was when they were set.
    EXPECT_EQ(console->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_D, -1.0), -1.0);
    console->Run();
    // The next recompute decides the plinth for the kommode it now is and writes 0.
    EXPECT_EQ(console->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_D, -1.0), 0.0);
}

// ---- finishes and keys

TEST_F(BeimTest, ConsoleHandsItsFinishesToTheAssembly) {
    CPO_ZR* console = Console()
                          .str(VI_AUSF_532, "fkorpus")
                          .str(VI_FRONT_STS, "fkorpus")
                          .str(VI_FRONT_3, "f3")
                          .str(VI_FRONT_2, "f2");
    // With the switch "JA", a carcass-valued front ("fkorpus") gets the colour feature "_fkorpus".
    // A carcass-valued 532 makes the cover-plate variable "weiss", while its feature keeps
    // "fkorpus".
    scene.ctp(CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S, SEL_PROGINFO, kProg, SCHALTER_JA);
    console->Run();
    EXPECT_EQ(console->GetStringLocal(VAR_BRAKVEL_DECKPLATTE_AUSF_S, ""), "weiss");
    EXPECT_EQ(console->F_GS(FN_BRAKVEL_BEIM_BG_DECKPLATTE_AUSF_S, ""), "fkorpus");
    EXPECT_EQ(console->GetStringLocal(VI_AUSF_503, ""), "weiss");
    EXPECT_EQ(console->F_GS(FN_BRAKVEL_BG_FRONT3_AUSF_S, ""), "f3");
    EXPECT_EQ(console->F_GS(FN_BRAKVEL_BG_FRONT2_AUSF_S, ""), "f2");
    EXPECT_EQ(console->F_GS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, ""), "_fkorpus");
    EXPECT_EQ(Erp(console), "weissNK-50");

    console->AddString(VI_AUSF_532, "eiche", true);
    console->AddString(VI_FRONT_STS, "lack", true);
    console->Run();
    // A real finish 532 goes through as it is, and a front that is not "fkorpus" removes the
    // colour feature.
    EXPECT_EQ(console->GetStringLocal(VAR_BRAKVEL_DECKPLATTE_AUSF_S, ""), "eiche");
    EXPECT_FALSE(console->HasLocalFeature(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S));
}

TEST_F(BeimTest, ConsolePropertyKeysFromItsFinishes) {
    CPO_ZR* console = Console();
    console->Run();
    // Default NK10 console: each listed finish gives its property key.
    for (long k : {VI_AUSF_510, VI_KORPUS, VI_FRONT, VI_AUSF_515, VI_AUSF_532, VI_FRONT_STS,
                   VI_AUSF_534, VI_AUSF_533, VI_GRIFF, VI_FRONT_2, VI_AUSF_548})
        EXPECT_TRUE(console->IfIsKey(k)) << k;

    // Programme MAFU adds no front key.
    CPO_ZR* mafu = Console("MAFU");
    mafu->Run();
    EXPECT_FALSE(mafu->IfIsKey(VI_FRONT));
    EXPECT_TRUE(mafu->IfIsKey(VI_AUSF_515));

    // A programme that does not define finish 515 adds no key 0 for it.
    for (long n : beimtest::kFinishes)
        if (n != VI_AUSF_515)
            scene.defineFinish("NK20", n);
    CPO_ZR* ohne515 = scene.add(CLASSID_BRAKVEL_BEIM_SOLO_BG_PO).dim(500, 400, 600);
    Programme(ohne515, "NK20");
    ohne515->Run();
    EXPECT_FALSE(ohne515->IfIsKey(0));
    EXPECT_TRUE(ohne515->IfIsKey(VI_KORPUS));
}

TEST_F(BeimTest, ConsolePropertyKeysFromTheArticlesFinishBits) {
    CPO_ZR* console = Console();
    // With this programme switch the keys come only from the article's rows, so 8300501 is set and
    // the finish keys 510 and 515 are not.
    scene.progInfo(kProg, PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, "1");
    scene.row("article_info", {{"manufacturer", "brakvel"},
                               {"programme", kProg},
                               {"article", "NK-50"},
                               {"col", "32"},
                               {"value", "0101"}});
    scene.row("article_property_key", {{"manufacturer", "brakvel"},
                                       {"programme", kProg},
                                       {"article", "NK-50"},
                                       {"key", "8300501"}});
    console->Run();
    EXPECT_TRUE(console->IfIsKey(8300501));
    EXPECT_FALSE(console->IfIsKey(VI_AUSF_510));
    EXPECT_FALSE(console->IfIsKey(VI_AUSF_515));
}

// ---- checks

TEST_F(BeimTest, ConsoleDeliveryFootAndHandleChecks) {
    struct Case {
        const char* what;
        std::function<void(CPO_ZR*)> setup;
        std::vector<std::string> messages;
    };
    // Each case gets a fresh console and must post exactly its listed messages and no others.
    // Runners pass at width 1200 and fail at 1200.5, so 1200 is still allowed. The carcass 234
    // case posts nothing despite the "NEIN" row.
    const std::vector<Case> cases = {
        {"front not in the finish",
         [&](CPO_ZR* c) {
             c->AddString(VI_AUSF_515, "eiche", true);
             scene.ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S, "NK-50", "eiche", "x");
         },
         {"NichtInFrontAusfuehrungLieferbar"}},
        {"JIPO laminate",
         [&](CPO_ZR* c) {
             c->AddString(VAR_ZR_PROGRAMM_S, "JIPO", true);
             c->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_beimoebel_lam");
             c->AddString(VI_FRONT_2, "f2", true);
             c->AddString(VI_AUSF_515, "f515", true);
             scene.ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "f2", "f515", SCHALTER_NEIN);
         },
         {"NichtInAusfuehrungLieferbar"}},
        {"JIPO laminate in carcass 234",
         [&](CPO_ZR* c) {
             c->AddString(VAR_ZR_PROGRAMM_S, "JIPO", true);
             c->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_beimoebel_lam");
             c->AddString(VI_KORPUS, "234", true);
             scene.ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "", "", SCHALTER_NEIN);
         },
         {}},
        {"runners at 1200",
         [&](CPO_ZR* c) {
             c->AddString(VI_AUSF_518, "kufen_fuss", true);
             c->SetDimX(1200);
         },
         {}},
        {"runners above 1200",
         [&](CPO_ZR* c) {
             c->AddString(VI_AUSF_518, "kufen_fuss", true);
             c->SetDimX(1200.5);
         },
         {"Kufebismax120"}},
        {"door chest with a handle strip",
         [&](CPO_ZR* c) {
             c->AddString(VAR_ZR_VAR5_S, "Redbox_Griffleiste", true);
             c->AddString(VI_GRIFF, "Griffleiste", true);
         },
         {"TuerenkommodenNichtMitGriffleiste"}},
    };
    // Written once before the loop, so every case, including the JIPO ones, runs against it.
    Finishes("JIPO");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPO_ZR* console = Console();
        c.setup(console);
        console->Run();
        EXPECT_EQ(console->GetRedBoxEntries(), c.messages);
    }
}

TEST_F(BeimTest, ConsoleBesideABarredBedPostsTheMessageForEachSide) {
    ApAssembly(kProg, "NK-50", "NAKO-BG");
    scene.ctp(CTP_BRAKVEL_NAKO_AM_BETT_NICHT_ERLAUBT_S, "BB_ROLL", "NAKO-BG", SCHALTER_NEIN);
    // Console at x 1000 and 500 wide. The bed at 200 is 400 wide and ends at 600, 400 mm short of
    // the console, which is within the console's width. The bed at 1500 touches its right side, so
    // a message is posted for each side.
    CPO_ZR* console = Console().pos(1000, 0, 0);
    auto bed = [&](double x) {
        return scene.addGeneric(CLASSID_BRAKVEL_BETT_PO, true)
            .dim(400, 2000, 450)
            .pos(x, 0, 0)
            .str(VAR_ZR_VAR1_S, "BB_ROLL")
            .get();
    };
    CPO_ZR* left = bed(200); // ends 400 mm left of the console: within its width
    console->Run();
    EXPECT_THAT(console->GetRedBoxEntries(), ElementsAre("BettAufRollenNichtKombinierbarSchwNako"));
    CPO_ZR* right = bed(1500); // right beside it
    console->ClearRedBox();
    console->Run();
    EXPECT_THAT(console->GetRedBoxEntries(), ElementsAre("BettAufRollenNichtKombinierbarSchwNako",
                                                         "BettAufRollenNichtKombinierbarSchwNako"));
    // Farther than the console is wide, or a bed the catalogue allows: no message.
    left->SetPos(-150, 0, 0);
    right->AddString(VAR_ZR_VAR1_S, "BB_FEST", true);
    console->ClearRedBox();
    console->Run();
    EXPECT_TRUE(console->GetRedBoxEntries().empty());
    // The neighbour is looked for 200 mm above the floor: a barred bed lower than that beside
    // the console is not met.
    right->AddString(VAR_ZR_VAR1_S, "BB_ROLL", true);
    right->SetDim(400, 2000, 150);
    console->ClearRedBox();
    console->Run();
    EXPECT_TRUE(console->GetRedBoxEntries().empty());
    // On the left side too: back within reach but lower than 200 mm.
    left->SetPos(200, 0, 0);
    left->SetDim(400, 2000, 150);
    console->ClearRedBox();
    console->Run();
    EXPECT_TRUE(console->GetRedBoxEntries().empty());
}

// Only programme EBUF offers finish 515 on the whole piece; another programme defining 515
// does not.
TEST_F(BeimTest, OnlyProgrammeEbufOffersItsFinish515OnThePiece) {
    // Finish 515 counts as offered on the piece when any pick box sets PP_BRAKVEL_OBJEKT_VAR.
    auto offered = [](CPO_ZR* c) {
        for (const auto& b : c->GetPickBoxes())
            if (b.var == PP_BRAKVEL_OBJEKT_VAR)
                return true;
        return false;
    };
    CPO_ZR* ebuf = Console("EBUF");
    ebuf->Run();
    EXPECT_TRUE(offered(ebuf));
    CPO_ZR* other = Console();
    other->Run();
    // The other console does carry key 515, so the missing pick box is not a missing finish.
    ASSERT_TRUE(other->IfIsKey(VI_AUSF_515));
    EXPECT_FALSE(offered(other));
}

// ---- lights

TEST_F(BeimTest, ConsoleLightsAndTheFloatingConsolesFloorLightOffer) {
    // The floating construction type offers the floor-light pick box. With no light chosen,
    // neither light position is made.
    CPO_ZR* console = Console().feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_nako_schebend");
    console->Run();
    EXPECT_TRUE(HasPickBox(console, VAR_BRAKVEL_NAKO_BEL_BODEN_S));
    EXPECT_EQ(At(console, AUFRUF_POS_NAKO_BEL_NIESCHE), nullptr);
    EXPECT_EQ(At(console, AUFRUF_POS_NAKO_BEL_BODEN), nullptr);

    console->AddString(VAR_BRAKVEL_NAKO_BEL_NIESCHE_S, "LED-N", true);
    console->AddString(VAR_BRAKVEL_NAKO_BEL_BODEN_S, "LED-B", true);
    console->Run();
    // Each chosen light sets its feature "_bel" and gets a position of quantity 1 and kind 0, its
    // text being "weiss" followed by the light's value.
    EXPECT_EQ(console->F_GS(FN_BRAKVEL_BG_NAKO_BEL_NIESCHE_S, ""), "_bel");
    EXPECT_EQ(console->F_GS(FN_BRAKVEL_BG_NAKO_BEL_BODEN_S, ""), "_bel");
    for (ChildSlot slot : {AUFRUF_POS_NAKO_BEL_NIESCHE, AUFRUF_POS_NAKO_BEL_BODEN}) {
        CPO_ZR* pos = At(console, slot);
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 0);
    }
    EXPECT_EQ(PosText(console, AUFRUF_POS_NAKO_BEL_NIESCHE), "weissLED-N");
    EXPECT_EQ(PosText(console, AUFRUF_POS_NAKO_BEL_BODEN), "weissLED-B");

    console->DelString(VAR_BRAKVEL_NAKO_BEL_NIESCHE_S);
    console->DelString(VAR_BRAKVEL_NAKO_BEL_BODEN_S);
    console->Run();
    // Removing the light values also removes both features on the next recompute.
    EXPECT_FALSE(console->HasLocalFeature(FN_BRAKVEL_BG_NAKO_BEL_NIESCHE_S));
    EXPECT_FALSE(console->HasLocalFeature(FN_BRAKVEL_BG_NAKO_BEL_BODEN_S));

    // Other consoles do not offer the floor light.
    CPO_ZR* standing = Console();
    standing->Run();
    EXPECT_FALSE(HasPickBox(standing, VAR_BRAKVEL_NAKO_BEL_BODEN_S));
}

TEST_F(BeimTest, ConsoleOfProgrammeXelpTakesItsBoardsFromVar1) {
    // Only XELP copies var1 into the boards' feature; the NK10 console with the same var1 gets
    // none.
    CPO_ZR* console = Console("XELP").str(VAR_ZR_VAR1_S, "eiche_boden");
    console->Run();
    EXPECT_EQ(console->F_GS(FN_BRAKVEL_BG_BEIM_OBER_UNTER_BODEN_AUSF_S, ""), "eiche_boden");
    CPO_ZR* other = Console().str(VAR_ZR_VAR1_S, "eiche_boden");
    other->Run();
    EXPECT_FALSE(other->HasLocalFeature(FN_BRAKVEL_BG_BEIM_OBER_UNTER_BODEN_AUSF_S));
}

// ---- failures

TEST_F(BeimTest, ConsoleWithoutAChildSkipsOnlyThatChildsWrites) {
    CPO_ZR* console = Console()
                          .str(VAR_BRAKVEL_NAKO_BEL_NIESCHE_S, "LED-N")
                          .str(VAR_BRAKVEL_NAKO_BEL_BODEN_S, "LED-B");
    auto& hooks = platform::TestHooks::Get();
    // The hooks make the controller return no child for the main assembly and the niche light. The
    // floor light, the ERP number and the child run must still happen.
    hooks.nullSlots.insert({console, AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index});
    hooks.nullSlots.insert(
        {console, AUFRUF_POS_NAKO_BEL_NIESCHE.main, AUFRUF_POS_NAKO_BEL_NIESCHE.index});
    console->Run();
    EXPECT_EQ(At(console, AUFRUF_BG_STANDARD), nullptr);
    EXPECT_EQ(At(console, AUFRUF_POS_NAKO_BEL_NIESCHE), nullptr);
    EXPECT_EQ(PosText(console, AUFRUF_POS_NAKO_BEL_BODEN), "weissLED-B");
    EXPECT_EQ(Erp(console), "weissNK-50");
    EXPECT_TRUE(console->ChildRunRequested());
}

TEST_F(BeimTest, ConsoleReportsAFailureAndEndsWithoutRunningItsChildren) {
    CPO_ZR* console = Console();
    // A throw from the AP lookup must end the recompute before ChildRun. The catch must be
    // recorded under this class's Run, at the line of BRAKVEL_TRACE_CATCH() in its source.
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ApTableGetInfoValue",
                                       platform::ThrowSpec{.text = "AP gone"});
    console->Run();
    EXPECT_FALSE(console->ChildRunRequested());
    const auto& catches = platform::GetSinks().catches;
    ASSERT_FALSE(catches.empty());
    EXPECT_EQ(catches.back().text, "AP gone");
    EXPECT_EQ(catches.back().func, "C_BRAKVEL_BEIM_SOLO_BG_PO::Run");
    EXPECT_EQ(catches.back().line, plugintest::SourceLineOf("beds/C_BRAKVEL_BEIM_SOLO_BG_PO.cpp",
                                                            "BRAKVEL_TRACE_CATCH()"));
}

// The steps run in one order: each step's first calls come after the steps before it. The
// plinth is decided before the base recompute.
TEST_F(BeimTest, ConsoleStepsRunInTheirOrder) {
    // Configured so that each listed step makes its call: plinth switched on and lifted, floating
    // type for the floor light, niche light set.
    CPO_ZR* console = Console()
                          .feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_nako_schebend")
                          .str(VI_AUSF_518, "holz_fuss")
                          .str(VAR_BRAKVEL_NAKO_BEL_NIESCHE_S, "LED");
    scene.ctp(CTP_BRAKVEL_SOCKEL_SCHALTUNG_S, "ct_nako_schebend", "", "ON");
    scene.ctp(CTP_ZR_SOCKEL_HOEHE_D, "518", "holz_fuss", "80");
    scene.ctp(CTP_BRAKVEL_SOCKEL_PZ_MAX_S, "518", SEL_PROGINFO, "500");
    platform::TestHooks::Get().callLog = true;
    console->Run();

    const std::string ctp = "CtpTableGetInfoValue ";
    const std::string finish = "GetAusfKey_Von_VI_Mit_DaModellNr ";
    const std::string niche = "CreateOrGetChildLO " +
                              std::to_string(AUFRUF_POS_NAKO_BEL_NIESCHE.main) + "/" +
                              std::to_string(AUFRUF_POS_NAKO_BEL_NIESCHE.index);
    // The expected order runs plinth, base recompute, finishes, keys, checks, main assembly, feet,
    // cover plate, article, neighbour check, lights, then ChildRun. FirstOutOfOrder gives "" when
    // the log keeps this order.
    EXPECT_EQ(plugintest::FirstOutOfOrder(
                  plugintest::CallLabels(),
                  {ctp + CTP_BRAKVEL_SOCKEL_SCHALTUNG_S,
                   ctp + CTP_BRAKVEL_SOCKEL_PZ_MAX_S,
                   "ApTable_WriteInfoValuesToVariableIndex",
                   "ProgTableGet",
                   finish + "510",
                   finish + "548",
                   "ProgInfoGetInfoValue PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE",
                   ctp + CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S,
                   ctp + CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S,
                   ctp + CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S,
                   "ApTableGetInfoValue",
                   ctp + CTP_BAUE_BG_VIA_VAR_FELD_S,
                   ctp + CTP_BRAKVEL_BEIM_FUESSE_BG_ALTERNATIV_S,
                   ctp + CTP_BRAKVEL_ARTNR_BEIM_FUESSE_S,
                   finish + "553",
                   "AddGenlineByKey",
                   ctp + CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S,
                   "TouchInfoGetIntersectionLineWithPoly",
                   niche,
                   "PPQuader11 " + std::to_string(VAR_BRAKVEL_NAKO_BEL_BODEN_S),
                   "ChildRun"}),
              "");
}

} // namespace
