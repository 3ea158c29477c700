// The panel top: its recompute (assembly, width check against the console below, LED insert,
// options, light, further article, article number) and its drop onto a console, on top of it or
// beside it at the side the user picked.
#include "beim_fixture.h"
#include "journal.h"

#include "beds/BrakvelBedKeys.h"
#include "beds/BrakvelBedNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"

#include "PlanningReader.h"
#include "StepRunner.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using beimtest::BeimTest;
using plugintest::Journal;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Default programme of every panel. kKlasse is the class name used as the selector in the scheme
// table.
constexpr char kProg[] = "NK10";
constexpr char kKlasse[] = "C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO";

class PanelTop : public BeimTest {
protected:
    // An 800 x 30 x 900 panel with carcass finish "weiss" and article PN-80. The ERP numbers
    // expected below are built from these two strings.
    fixture::ObjectBuilder Panel(const std::string& programme = kProg) {
        return Piece(CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO, programme)
            .dim(800, 30, 900)
            .str(VI_KORPUS, "weiss")
            .str(VAR_ZR_ARTIKELNR_S, "PN-80");
    }
    // Stores the article-number scheme for the panel class under the programme-switch selector.
    // The class's recompute reads it back.
    void Scheme(const std::string& scheme) {
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER, kKlasse, scheme);
    }
    // Adds one size-range row for the default programme with fixed bounds, naming the article
    // found in the given table.
    void Sizes(const std::string& table, const std::string& article) {
        Range(kProg, table, "700", "900", "800", "1000", article);
    }
};

TEST_F(PanelTop, AssemblyPickBoxAndOptionKeys) {
    CPO_ZR* panel = Panel();
    panel->Run();
    // With no AP-table assembly, the article itself names the standard assembly.
    EXPECT_EQ(Assembly(panel, AUFRUF_BG_STANDARD), "PN-80");
    EXPECT_TRUE(HasPickBox(panel, CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO));
    EXPECT_TRUE(HasPickBox(panel, VAR_BRAKVEL_STRUKTUREINLAGE_LED_S));
    EXPECT_FALSE(HasPickBox(panel, VAR_BRAKVEL_PANEEL_BEL_S));
    for (long k : {VAR_BRAKVEL_PANEEL_OPTION_1_S, VAR_BRAKVEL_PANEEL_OPTION_2_S,
                   VAR_BRAKVEL_PANEEL_ARTIKEL_S, VI_KORPUS, VI_AUSF_515, VI_AUSF_527, VI_AUSF_548,
                   VI_AUSF_549, VI_AUSF_533})
        EXPECT_TRUE(panel->IfIsKey(k)) << k;
    EXPECT_EQ(panel->GetStringLocal(VI_AUSF_503, ""), "weiss");
    EXPECT_EQ(Erp(panel), "weissPN-"); // the article's first three characters
    // The recompute asks for its children to be run after it.
    EXPECT_TRUE(panel->ChildRunRequested());

    // The AP table's assembly, without a suffix.
    panel->AddString(VAR_ZR_BG_SUFFIX_S, "_x", true);
    // Once the AP table names an assembly for the article, the next Run uses that name instead of
    // the article.
    ApAssembly(kProg, "PN-80", "PANEEL-BG");
    panel->Run();
    EXPECT_EQ(Assembly(panel, AUFRUF_BG_STANDARD), "PANEEL-BG");
}

TEST_F(PanelTop, WidthMustFitTheConsoleBelow) {
    // consoleTop is both the console's height and its top, since the console stands at the origin.
    // message says whether the width complaint is expected.
    struct Case {
        const char* what;
        double consoleWidth, consoleTop;
        bool check, message;
    };
    // Against the 800 mm panel, 40 mm wider passes and 60 mm wider or narrower is reported. A
    // console top 20 mm below the panel's 600 is not taken as the console below. With the switch
    // off, nothing is reported.
    const Case cases[] = {
        {"40 mm wider", 840, 600, true, false},   {"60 mm wider", 860, 600, true, true},
        {"60 mm narrower", 740, 600, true, true}, {"nothing within 19 mm", 860, 580, true, false},
        {"check off", 860, 600, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the scene and the catalogue are cleared so that the consoles and switch rows of
        // earlier cases do not count.
        scene.mc().Clear();
        platform::GetCatalog().Clear();
        if (c.check)
            scene.ctp(CTP_BRAKVEL_BEIM_PANEEL_AUFSATZ_DX_ZU_KONSOLE_PRUEFEN_S, "PN-80", "",
                      SCHALTER_JA);
        scene.add(CLASSID_ZR_PLANUNGSGRUPPE).dim(c.consoleWidth, 400, c.consoleTop);
        // At y 370, the 30 mm deep panel ends at 400, flush with the back of the 400 deep console.
        // Its z of 600 puts it on the console's top.
        CPO_ZR* panel = Panel().pos(0, 370, 600);
        panel->Run();
        // Exactly one message when one is expected, none otherwise.
        EXPECT_EQ(Messages(panel, "PaneePasstNichtAufKonsole"), c.message ? 1 : 0);
    }
}

TEST_F(PanelTop, LedInsertOptionsLightAndFurtherArticle) {
    CPO_ZR* panel = Panel()
                        .feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_nako_paneel")
                        .str(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, "LED-S")
                        .str(VAR_BRAKVEL_PANEEL_OPTION_1_S, "OPT1")
                        .str(VAR_BRAKVEL_PANEEL_OPTION_2_S, "OPT2")
                        .str(VAR_BRAKVEL_PANEEL_BEL_S, "BEL-P");
    Sizes("OPT1", "O1-80"); // each option names the size table of its article
    panel->Run();
    // The LED insert gives the panel the assembly suffix "_led".
    EXPECT_EQ(panel->F_GS(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S, ""), "_led");
    EXPECT_EQ(PosText(panel, AUFRUF_POS_PANEEL_STRUKTUREINLAGE_LED), "weissLED-S");
    EXPECT_EQ(Assembly(panel, AUFRUF_BG_PANEEL_OPTION_1), "OPT1");
    // Option 1 has a size table, so its position text is the carcass finish followed by the
    // article from that table.
    EXPECT_EQ(PosText(panel, AUFRUF_POS_PANEEL_OPTION_1), "weissO1-80");
    EXPECT_EQ(Assembly(panel, AUFRUF_BG_PANEEL_OPTION_2), "OPT2");
    EXPECT_EQ(PosText(panel, AUFRUF_POS_PANEEL_OPTION_2), "weiss"); // no article: V500 alone
    EXPECT_TRUE(HasPickBox(panel, VAR_BRAKVEL_PANEEL_BEL_S));
    // The light adds the pick box it lacked without one, and sets the "_bel" assembly suffix.
    EXPECT_EQ(panel->F_GS(FN_BRAKVEL_BG_PANEEL_BEL_S, ""), "_bel");
    EXPECT_EQ(PosText(panel, AUFRUF_POS_PANEEL_BEL), "weissBEL-P");
    // Every position the LED insert, both options and the light create has quantity 1, kind 0 and
    // the panel's height of 900.
    for (ChildSlot s : {AUFRUF_POS_PANEEL_STRUKTUREINLAGE_LED, AUFRUF_POS_PANEEL_OPTION_1,
                        AUFRUF_POS_PANEEL_OPTION_2, AUFRUF_POS_PANEEL_BEL}) {
        CPO_ZR* pos = At(panel, s);
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
        // The default of -1 makes a missing value fail instead of passing as 0.
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 0);
        EXPECT_DOUBLE_EQ(pos->GetDimZ(), 900);
    }

    // The further article takes option 1's slots; its values stand.
    panel->AddString(VAR_BRAKVEL_PANEEL_ARTIKEL_S, "ART-9", true);
    panel->Run();
    // Option 1's assembly and position now come from ART-9 instead of OPT1 and O1-80.
    EXPECT_EQ(Assembly(panel, AUFRUF_BG_PANEEL_OPTION_1), "ART-9");
    EXPECT_EQ(PosText(panel, AUFRUF_POS_PANEEL_OPTION_1), "weissART-9");

    // Deleting the LED insert and the light and running again must also remove their assembly
    // features, not keep them from the earlier run.
    panel->DelString(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S);
    panel->DelString(VAR_BRAKVEL_PANEEL_BEL_S);
    panel->Run();
    EXPECT_FALSE(panel->HasLocalFeature(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S));
    EXPECT_FALSE(panel->HasLocalFeature(FN_BRAKVEL_BG_PANEEL_BEL_S));
}

TEST_F(PanelTop, ArticleNumberBySchemeOfTheClass) {
    struct Case {
        const char* what;
        const char* scheme;
        std::vector<std::string> ruleVars; // the fields the search must carry
        const char* found;                 // the rule's article; "" for no rule
        const char* programme;
        const char* var1;
        const char* erp;
        std::vector<std::string> messages;
    };
    const std::vector<std::string> none;
    // A found rule gives the finish plus the rule's article, cut to three characters, as "P15XY"
    // shows. Schemes 515var1 and 533Var2 fall back to "weiss" alone when nothing is found, while
    // 548Var1_549Var2 falls back to the first three characters of PN-80. A Var1 turns that
    // fallback into a notice. ZOQP without a scheme posts the notice too.
    const Case cases[] = {
        {"515var1 found", "515var1", {"fam515"}, "P15", kProg, "", "weissP15", {}},
        {"515var1 not found", "515var1", none, "", kProg, "", "weiss", {}},
        {"527Var1", "527Var1", {"fam527"}, "P27", kProg, "", "weissP27", {}},
        {"533Var2", "533Var2", {"", "v533"}, "P33", kProg, "", "weissP33", {}},
        {"548Var1_549Var2",
         "548Var1_549Var2",
         {"fam548", "fam549"},
         "P48",
         kProg,
         "",
         "weissP48",
         {}},
        {"548Var1_549Var2 not found", "548Var1_549Var2", none, "", kProg, "", "weissPN-", {}},
        {"548Var1_549Var2 not found with Var1",
         "548Var1_549Var2",
         none,
         "",
         kProg,
         "v1",
         "weissPN-",
         {"NichtInAusfuehrungLieferbar"}},
        {"five characters", "515var1", {"fam515"}, "P15XY", kProg, "", "weissP15", {}},
        {"ZOQP without a scheme",
         "",
         none,
         "",
         "ZOQP",
         "",
         "weiss",
         {"NichtInAusfuehrungLieferbar"}},
        {"ZOQP found", "527Var1", {"fam527"}, "P27", "ZOQP", "", "weissP27", {}},
        {"no scheme", "", none, "", kProg, "", "weissPN-", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the catalogue is cleared here, so each case builds its own panel next to the
        // earlier ones.
        platform::GetCatalog().Clear();
        CPO_ZR* panel = Panel(c.programme)
                            .str(VI_AUSF_515, "v515")
                            .str(VI_AUSF_527, "v527")
                            .str(VI_AUSF_533, "v533")
                            .str(VI_AUSF_548, "v548")
                            .str(VI_AUSF_549, "v549")
                            .str(VAR_ZR_VAR1_S, c.var1)
                            .lng(VAR_ZR_TYPGRUPPE_L, 4);
        // Each finish value gets a family named "fam" plus the key as text, which the rule fields
        // expect as fam515, fam527 and so on. 533 gets no family, so its scheme searches with the
        // raw value v533.
        for (auto [n, v] : {std::pair{VI_AUSF_515, "v515"},
                            {VI_AUSF_527, "v527"},
                            {VI_AUSF_548, "v548"},
                            {VI_AUSF_549, "v549"}})
            Family(c.programme, n, v, std::string("fam") + Zr2String(n));
        // An empty string in the case means no scheme row and no rule row at all.
        if (*c.scheme)
            Scheme(c.scheme);
        if (*c.found)
            Rule(c.programme, CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO, c.ruleVars, 4, c.found);
        panel->Run();
        EXPECT_EQ(Erp(panel), c.erp);
        // The red-box entries are compared as a whole list, so both count and order matter.
        EXPECT_EQ(panel->GetRedBoxEntries(), c.messages);
    }
}

// The search carries the panel's type group: a rule of another type group is not its own.
TEST_F(PanelTop, TheArticleSearchCarriesThePanelsTypeGroup) {
    CPO_ZR* panel = Panel(kProg).str(VI_AUSF_515, "v515").lng(VAR_ZR_TYPGRUPPE_L, 4);
    Family(kProg, VI_AUSF_515, "v515", "fam515");
    Scheme("515var1");
    // The type-9 rule is added first, so the search would give P9 if it ignored the type group.
    Rule(kProg, CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO, {"fam515"}, 9, "P9");
    Rule(kProg, CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO, {"fam515"}, 4, "P4");
    panel->Run();
    EXPECT_EQ(Erp(panel), "weissP4");
}

// ---- drops

class PanelDrop : public PanelTop {
protected:
    // A 500 x 400 x 600 console at x 1000, and the panel. Their scene names let planning steps
    // refer to them as "console" and "panel". The last row switches on the panel's other placement
    // for the default programme.
    void SetUp() override {
        console = Console()
                      .dim(500, 400, 600)
                      .pos(1000, 0, 0)
                      .feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_nako");
        scene.hostScene().SetName(console, "console");
        panel = Panel();
        scene.hostScene().SetName(panel, "panel");
        scene.ctp(CTP_BRAKVEL_ANDERE_PLATZIERUNG_VON_PANEEL_L, kProg, "", "1");
    }
    // Wraps one step in a steps array, reads it as planning text and runs it. The step's result is
    // returned; at(0) throws when there is none.
    nlohmann::ordered_json Drop(const std::string& step) {
        auto steps = host::PlanningReader(scene.hostScene(), "p.json")
                         .ReadText(R"({"steps": [)" + step + "]}");
        return runner.Run(steps).at(0);
    }
    // Says whether the panel may be placed on top of a ct_nako console in the default programme.
    void OnTop(bool on) {
        scene.ctp(CTP_BRAKVEL_PANEEL_AUF_NAKO_MOEGLICH_L, "ct_nako", kProg, on ? "1" : "0");
    }
    void ExpectAt(double x, double y, double z, double rotz = 0.0) {
        EXPECT_NEAR(panel->GetPosX(), x, 1e-9);
        EXPECT_NEAR(panel->GetPosY(), y, 1e-9);
        EXPECT_NEAR(panel->GetPosZ(), z, 1e-9);
        EXPECT_NEAR(panel->GetRotZ(), rotz, 1e-9);
    }
    CPO_ZR* console = nullptr;
    CPO_ZR* panel = nullptr;
    host::StepRunner runner{scene.hostScene(), scene.loop()};
};

// The panel is expected at the console's x of 1000, at y 370 so that its 30 mm depth ends flush
// with the 400 mm console back, and at the console top of 600.
TEST_F(PanelDrop, OntoTheConsoleWithItsBackFlush) {
    OnTop(true);
    const auto r = Drop(R"({"drop": "panel", "at": [1200, 100, 600], "hit": "console"})");
    EXPECT_EQ(r["placed"], true);
    // Its back-left corner on the console's back-left top corner.
    ExpectAt(1000, 370, 600);
    // Recomputed at its new place by itself, then by the host after the drop.
    EXPECT_EQ(panel->RunCounterGetRunCounterThisSession(), 2);
}

TEST_F(PanelDrop, BesideTheConsoleAtThePickedSide) {
    OnTop(false);
    // Picked left of the console's middle: left of it, backs flush, on the floor.
    Drop(R"({"drop": "panel", "at": [1200, 100, 600], "hit": "console"})");
    ExpectAt(1000 - 800, 370, 0);
    // Picked at exactly half its width: right of it.
    Drop(R"({"drop": "panel", "at": [1250, 100, 600], "hit": "console"})");
    // The middle 1250 itself counts as the right side: x is 1000 + 500 = 1500, the console's right
    // side.
    ExpectAt(1500, 370, 0);
}

TEST_F(PanelDrop, OntoATurnedConsoleAlongItsOwnAxes) {
    OnTop(true);
    console->SetRotZ(90); // its back now faces -x; the drop itself is not turned
    const auto r = Drop(R"({"drop": "panel", "at": [800, 200, 600], "hit": "console"})");
    EXPECT_EQ(r["placed"], true);
    ExpectAt(630, 0, 600, 90);
    // Its back-left corner on the console's back-left top corner.
    EXPECT_NEAR(panel->GetP4w().x(), console->GetP8w().x(), 1e-9);
    EXPECT_NEAR(panel->GetP4w().y(), console->GetP8w().y(), 1e-9);
}

TEST_F(PanelDrop, OtherwiseTheMasterPlacementStands) {
    OnTop(true);
    // Dropped on something that is not a console.
    scene.addGeneric(CLASSID_BRAKVEL_BETT_PO, true).dim(1000, 2000, 450).pos(3000, 0, 0);
    auto r = Drop(R"({"drop": "panel", "at": [3100, 100, 450]})");
    EXPECT_EQ(r["placed"], true);
    ExpectAt(3100, 100, 450);
    // Not switched on for the programme.
    platform::GetCatalog().Clear();
    Finishes(kProg);
    OnTop(true);
    r = Drop(R"({"drop": "panel", "at": [1200, 100, 600], "hit": "console"})");
    ExpectAt(1200, 100, 600);
    // Placed by the align table: nothing more.
    scene.ctp(CTP_BRAKVEL_ANDERE_PLATZIERUNG_VON_PANEEL_L, kProg, "", "1");
    // An align-table row for this hit class with offsets dx 0, dy -100, dz 600.
    scene.row("align_table", {{"name", "NK10-align"},
                              {"article", ""},
                              {"hit_class", "8300135"},
                              {"dx", "0"},
                              {"dy", "-100"},
                              {"dz", "600"},
                              {"rz", "0"}});
    r = Drop(R"({"drop": "panel", "at": [1200, 100, 600], "hit": "console"})");
    EXPECT_EQ(r["placed"], true);
    // 1000 + 0, 0 - 100 and 0 + 600: the console's position plus the row's offsets, with no
    // further placement on the console.
    ExpectAt(1000, -100, 600);
}

TEST_F(PanelDrop, JournalLinesAndAFailureAfterThePlacement) {
    OnTop(true);
    double m[4][4];
    CZrMath3D::MatTranslation(m, 1200, 100, 600);
    // The local hit point 200, 100, 600 is the drop point 1200, 100, 600 relative to the console
    // at x 1000.
    scene.mc().SetDropState(panel, console, CZrPoint(200, 100, 600));
    // Makes the ctp lookup throw, so SetAlignByDrop fails after the align-table placement has been
    // journalled.
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue",
                                       platform::ThrowSpec{.text = "ctp gone"});
    // The failure is caught inside the method: it returns false and records a catch under its own
    // name.
    EXPECT_FALSE(panel->SetAlignByDrop(1, m));
    EXPECT_EQ(platform::GetSinks().catches.back().func,
              "C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::SetAlignByDrop");
    const plugintest::AlignTableJournal placement(
        "C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::SetAlignByDrop",
        "beds/C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO.cpp");
    // The journal written before the failure must equal exactly the align-table lines for this
    // master.
    EXPECT_THAT(Journal(), ElementsAreArray(placement.ByMaster(panel)));
    // Clears the drop state so it does not reach later tests.
    scene.mc().ClearDropState();
}

} // namespace
