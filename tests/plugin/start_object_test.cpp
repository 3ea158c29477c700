// The start object: its recompute builds the one assembly the piece is, and its drop placement
// is the shared align-table placement (align table first, master placement as fallback) with
// the journal lines written exactly and naming the start object's own source lines.
#include "journal.h"
#include "plugin_support.h"
#include "recorded_calls.h"

#include "plugin/BrakvelAlignTable.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plugintest::Journal;
using plugintest::SourceLineOf;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Source path that the journal lines and the catch check name; SourceLineOf looks up the line
// holding "BRAKVEL_TRACE_CATCH()" in this file.
const char* const kStartFile = "plugin/C_BRAKVEL_START_PO.cpp";
// Name printed in the journal's entry line, as "\n->" followed by the name and "(): ii=...".
const char* const kName = "C_BRAKVEL_START_PO::SetAlignByDrop";

class StartObject : public plugintest::PluginSceneTest {
protected:
    // Defaults to programme VQ10 and article START1; the 800 x 450 x 720 size is what the
    // recompute test expects to find again on the assembly call.
    CPO_ZR* Start(const std::string& programme = "VQ10", const std::string& article = "START1") {
        CPO_ZR* start = scene.add(CLASSID_BRAKVEL_START_PO);
        Programme(start, programme);
        start->AddString(VAR_ZR_ARTIKELNR_S, article, true);
        start->SetDim(800, 450, 720);
        return start;
    }
    // AP-table row for the depth-offset entry, column 5, naming the assembly that a programme and
    // article should build instead of the article itself.
    void ApAssembly(const std::string& programme, const std::string& article,
                    const std::string& assembly) {
        scene.row("ap_value", {{"manufacturer", "brakvel"},
                               {"programme", programme},
                               {"article", article},
                               {"entry", FN_BRAKVEL_SCHRA_TIEFEN_VERSATZ_PO_BG_S},
                               {"col", "5"},
                               {"value", assembly}});
    }
    // The journal lines of the start object's placement; they name the line of its call.
    const plugintest::AlignTableJournal journal{kName, kStartFile};
    // Drop matrix, a pure translation to (3000, 1000, 0); when nothing else places the object, the
    // master placement puts it at this point.
    double drop[4][4];
    void SetUp() override {
        PluginSceneTest::SetUp();
        // Set after the base SetUp, and afresh for each test, so every test starts from the same
        // drop point.
        CZrMath3D::MatTranslation(drop, 3000, 1000, 0);
    }
};

// A single Run builds one assembly call in the standard slot, carrying the article as its assembly
// name, the start object's size, zero position and zero rotation.
TEST_F(StartObject, RecomputeBuildsTheArticlesAssembly) {
    CPO_ZR* start = Start();
    start->Run();
    CPO_ZR* call = start->CheckIfChildIsBorn(AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), "START1");
    EXPECT_EQ(call->GetDimX(), 800);
    EXPECT_EQ(call->GetDimY(), 450);
    EXPECT_EQ(call->GetDimZ(), 720);
    EXPECT_EQ(call->GetPosX(), 0);
    EXPECT_EQ(call->GetRotZ(), 0);
    EXPECT_TRUE(start->ChildRunRequested());
    EXPECT_EQ(start->GetBaseRunCount(), 1); // the base recompute ran first
    EXPECT_EQ(start->F_GS(FN_BRAKVEL_PROG_NAME_S, ""), "VQ10");

    // A second recompute finds the same child again.
    start->Run();
    // The second Run reuses the child in the same slot, so the count stays at one instead of
    // growing.
    EXPECT_EQ(start->GetChildren().size(), 1u);
}

// The AP entry changes only the assembly that is called; the start object's own article number
// stays START1.
TEST_F(StartObject, TheApTableCanNameAnotherAssembly) {
    ApAssembly("VQ10", "START1", "START1_TV");
    CPO_ZR* start = Start();
    start->Run();
    EXPECT_EQ(start->CheckIfChildIsBorn(10, 0)->GetStringLocal(VAR_ZR_BG_S, ""), "START1_TV");
    EXPECT_EQ(start->GetStringLocal(VAR_ZR_ARTIKELNR_S, ""), "START1");
}

// The AP table is asked with the upper-cased programme, the align table under the code as
// stored.
TEST_F(StartObject, LowerCaseProgrammeAsksTheApTableUpperCased) {
    ApAssembly("VQ10", "START1", "START1_TV");
    // The lower-case row holds a decoy value; getting START1_TV back shows the lookup used VQ10,
    // not the stored code.
    ApAssembly("vq10", "START1", "falsch");
    CPO_ZR* start = Start("vq10");
    start->Run();
    EXPECT_EQ(start->CheckIfChildIsBorn(10, 0)->GetStringLocal(VAR_ZR_BG_S, ""), "START1_TV");

    // Row keyed by the lower-case code plus "-align", with only dx set; the hit sits at the
    // origin, so X becomes 100.
    scene.row("align_table", {{"name", "vq10-align"}, {"dx", "100"}});
    CPO_ZR* hit = scene.add(CLASSID_ZR_PLANUNGSGRUPPE);
    scene.mc().SetDropState(start, hit, CZrPoint());
    EXPECT_TRUE(start->SetAlignByDrop(1, drop));
    EXPECT_EQ(start->GetPosX(), 100);
}

// Ruling: a child the controller does not give skips only that child's settings.
TEST_F(StartObject, WithoutItsAssemblyCallTheRecomputeStillAsksForChildren) {
    CPO_ZR* start = Start();
    // The controller returns null for slot (start, 10, 0); Run still asks for a child run, and
    // nothing is caught.
    platform::TestHooks::Get().nullSlots.insert({start, 10, 0});
    start->Run();
    EXPECT_TRUE(start->GetChildren().empty());
    EXPECT_TRUE(start->ChildRunRequested());
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

TEST_F(StartObject, ThroughTheEntryPoints) {
    // Created through the plug-in's entry points instead of scene.add, so the class id and key
    // check come from the loaded plug-in.
    plugintest::PluginObject start = plugintest::CreateThroughEntry(CLASSID_BRAKVEL_START_PO);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetClassId(), CLASSID_BRAKVEL_START_PO);
    EXPECT_TRUE(start->IfIsKey(CLASSID_BRAKVEL_START_PO));
    Programme(start.get(), "VQ10");
    start->AddString(VAR_ZR_ARTIKELNR_S, "START1", true);
    start->Run();
    ASSERT_NE(start->CheckIfChildIsBorn(10, 0), nullptr);
    EXPECT_EQ(start->CheckIfChildIsBorn(10, 0)->GetStringLocal(VAR_ZR_BG_S, ""), "START1");
    // Master placement at the drop matrix (no hit object, no align table).
    EXPECT_TRUE(start->SetAlignByDrop(1, drop));
    EXPECT_EQ(start->GetPosX(), 3000);
}

// With the hit at X 1000, dx 50 gives X 1050 (1000 + 50); dy and rz are applied as given, -450 and
// 90.
TEST_F(StartObject, AlignTablePlacesTheObject) {
    scene.row("align_table", {{"name", "VQ10-align"},
                              {"article", "START1"},
                              {"dx", "50"},
                              {"dy", "-450"},
                              {"rz", "90"}});
    CPO_ZR* start = Start();
    CPO_ZR* hit = scene.add(CLASSID_ZR_PLANUNGSGRUPPE);
    hit->SetPos(1000, 0, 0);
    scene.mc().SetDropState(start, hit, CZrPoint());
    // Logging calls lets CallsOf show that the master placement was never reached once the align
    // table placed the object.
    platform::TestHooks::Get().callLog = true;

    EXPECT_TRUE(start->SetAlignByDrop(1, drop));

    EXPECT_DOUBLE_EQ(start->GetPosX(), 1050);
    EXPECT_DOUBLE_EQ(start->GetPosY(), -450);
    EXPECT_DOUBLE_EQ(start->GetRotZ(), 90);
    EXPECT_THAT(Journal(), ElementsAreArray(journal.ByTable(start)));
    EXPECT_TRUE(
        platform::TestHooks::Get().CallsOf("CClAlignAndDrop::SetAlignByDrop_Masterpo").empty());
    // One align-table placement was recorded: its mode is the 1 passed in, its align mode is
    // standard (11), and it used the table named after the programme.
    const auto calls = recorded::Of<recorded::AlignTablePlacement>();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Mode(), "1");       // passed on
    EXPECT_EQ(calls[0].AlignMode(), "11"); // ALIGN_ZR_MODUS_STANDARD
    EXPECT_EQ(calls[0].Table(), "VQ10-align");
}

TEST_F(StartObject, WithoutAnAlignTableRowTheMasterPlacementPlaces) {
    CPO_ZR* start = Start();
    EXPECT_TRUE(start->SetAlignByDrop(1, drop));
    EXPECT_EQ(start->GetPosX(), 3000);
    EXPECT_EQ(start->GetPosY(), 1000);
    EXPECT_THAT(Journal(), ElementsAreArray(journal.ByMaster(start)));
}

// No align-table row and a master placement scripted to fail, so SetAlignByDrop returns false, X
// stays 0, and the journal holds the unplaced lines.
TEST_F(StartObject, BothPlacementsFailing) {
    CPO_ZR* start = Start();
    platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::SetAlignByDrop_Masterpo"] = false;
    EXPECT_FALSE(start->SetAlignByDrop(1, drop));
    EXPECT_EQ(start->GetPosX(), 0);
    EXPECT_THAT(Journal(), ElementsAreArray(journal.Unplaced(start)));
}

TEST_F(StartObject, PlacementMarksItsProgressAndCatchesUnderItsOwnName) {
    CPO_ZR* start = Start();
    // Line numbers and line pushes are switched on so ExpectCaughtAtPlacementLine can check where
    // the throw was caught.
    GetPikrel()->m_bLineNumbers = true;
    platform::RecordLinePushes(true);
    platform::TestHooks::Get().ThrowOn("CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable");
    EXPECT_FALSE(start->SetAlignByDrop(1, drop));

    plugintest::ExpectCaughtAtPlacementLine(journal);
    // The throw comes before any result is logged, so the journal keeps only the entry line.
    EXPECT_THAT(Journal(), ElementsAre(journal.Entry(start))); // the entry line only
}

TEST_F(StartObject, RecomputeCatchesUnderItsOwnName) {
    CPO_ZR* start = Start();
    // The AP lookup throws during Run; the catch is reported under Run's name and source line, and
    // the base run count of 1 shows the base recompute ran before the throw.
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ApTableGetInfoValue");
    start->Run();
    // The failure ends the recompute before its assembly call and ChildRun.
    EXPECT_TRUE(start->GetChildren().empty());
    EXPECT_FALSE(start->ChildRunRequested());
    const auto& sinks = platform::GetSinks();
    ASSERT_EQ(sinks.catches.size(), 1u);
    EXPECT_EQ(sinks.catches[0].func, "C_BRAKVEL_START_PO::Run");
    EXPECT_EQ(sinks.catches[0].line, SourceLineOf(kStartFile, "BRAKVEL_TRACE_CATCH()"));
    EXPECT_EQ(start->GetBaseRunCount(), 1);
}

// The placement is one shared piece: the BB bed's wording and an unlogged class fit in as
// parameters, and a class can tell which placement put the object (the panel top snaps only
// after a master placement).
TEST_F(StartObject, SharedPlacementWordingLogSwitchAndResult) {
    CPO_ZR* piece = Start();
    // BB-bed setup: the logged name, the BB align mode, logging turned on and the BB-bed wording;
    // the last argument of PlaceByAlignTable (77, 78, 79) is the line number written into the
    // journal.
    const brakvel_da::AlignTableSetup bb{"C_BRAKVEL_BETT_BB_PO::SetAlignByDrop",
                                         ALIGN_ZR_MODUS_BB_BETT, true,
                                         brakvel_da::AlignTableWording::BbBed};
    platform::TestHooks::Get().callLog = true;
    // There is no drop state yet, so the align table answers false and the master placement
    // places; the journal shows both steps, and the align mode is recorded as 12.
    EXPECT_EQ(brakvel_da::PlaceByAlignTable(piece, 2, drop, bb, 77),
              brakvel_da::AlignTableResult::Master);
    const std::string ii = std::to_string(piece->GetInstanzIdent());
    EXPECT_THAT(
        Journal(),
        ElementsAre("\n->C_BRAKVEL_BETT_BB_PO::SetAlignByDrop(): ii=" + ii + ",__LINE__=77\n",
                    "GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable("
                    "): mit 'false' raus, __LINE__=77\n",
                    "SetAlignByDrop_Masterpo = true"));
    EXPECT_EQ(recorded::Of<recorded::AlignTablePlacement>().at(0).AlignMode(), "12");

    // Clearing the journal lets the second call's lines be compared on their own.
    platform::GetSinks().journal.clear();
    scene.row("align_table", {{"name", "VQ10-align"}});
    scene.mc().SetDropState(piece, scene.add(CLASSID_ZR_PLANUNGSGRUPPE), CZrPoint());
    // With a matching row and a hit object, the align table places the piece and no master line
    // follows.
    EXPECT_EQ(brakvel_da::PlaceByAlignTable(piece, 2, drop, bb, 78),
              brakvel_da::AlignTableResult::AlignTable);
    EXPECT_THAT(
        Journal(),
        ElementsAre("\n->C_BRAKVEL_BETT_BB_PO::SetAlignByDrop(): ii=" + ii + ",__LINE__=78\n",
                    "GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable("
                    "): mit 'true' raus, __LINE__=78\n"));

    platform::GetSinks().journal.clear();
    // Quiet setup with logging off; ClearDropState removes the hit and the master placement is
    // scripted to fail, so the piece ends unplaced and the journal stays empty.
    const brakvel_da::AlignTableSetup quiet{"C_X::SetAlignByDrop", ALIGN_ZR_MODUS_STANDARD, false};
    platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::SetAlignByDrop_Masterpo"] = false;
    scene.mc().ClearDropState();
    EXPECT_FALSE(brakvel_da::IsPlaced(brakvel_da::PlaceByAlignTable(piece, 2, drop, quiet, 79)));
    EXPECT_TRUE(Journal().empty());
}

} // namespace
