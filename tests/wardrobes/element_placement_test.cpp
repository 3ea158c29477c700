// The drop placement of the hinged-door element with depth offset and of the shelf element: the
// programme's align table first, the master placement when it has no position, with the journal
// lines of each class naming its own operation and source line, its progress marker, and a
// failure caught under its own name. Both run through the plug-in's entry points too.
#include "journal.h"
#include "plugin_support.h"
#include "recorded_calls.h"

#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"

#include "PikrelTrace/Pikrel.h"
#include "PikrelTrace/Sinks.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plugintest::Journal;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// One parameter per element class under test: classId chooses what the fixture creates, while file
// and operation feed the expected journal lines so that each class is checked against its own
// operation and source file.
struct ElementClass {
    const char* name; // test name
    long classId;
    const char* file;
    const char* operation;
};

// Lets gtest print a parameter by its name alone, so failure messages show the class name rather
// than the raw struct bytes.
void PrintTo(const ElementClass& c, std::ostream* os) { *os << c.name; }

// Each test below runs once for each entry here, that is once per element class.
const ElementClass kClasses[] = {
    {"DepthOffsetElement", CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO,
     "wardrobes/C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO.cpp",
     "C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::SetAlignByDrop"},
    {"ShelfElement", CLASSID_BRAKVEL_REGALELEMENT_PO, "wardrobes/C_BRAKVEL_REGALELEMENT_PO.cpp",
     "C_BRAKVEL_REGALELEMENT_PO::SetAlignByDrop"},
};

class ElementPlacement : public plugintest::PluginSceneTest,
                         public ::testing::WithParamInterface<ElementClass> {
protected:
    // The drop matrix is a pure translation to (3000, 1000, 0), which is where the master
    // placement puts the element in the tests that reach it.
    void SetUp() override { CZrMath3D::MatTranslation(drop, 3000, 1000, 0); }

    // Builds a 600 x 400 x 2000 element with article EL60 and gives it the programme, VQ10 unless
    // a test names another.
    CPO_ZR* Element(const std::string& programme = "VQ10") {
        CPO_ZR* e =
            scene.add(GetParam().classId).dim(600, 400, 2000).str(VAR_ZR_ARTIKELNR_S, "EL60");
        Programme(e, programme);
        return e;
    }
    // A planning group 1200 x 500 x 400 standing at x, used as the object the element is dropped
    // on.
    CPO_ZR* Console(double x) {
        return scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true).dim(1200, 500, 400).pos(x, 0, 0);
    }
    // The journal lines name the line of the class's call of the shared placement.
    const plugintest::AlignTableJournal journal{GetParam().operation, GetParam().file};
    double drop[4][4];
};

TEST_P(ElementPlacement, TheAlignTablePlacesTheElementOnWhatItHit) {
    // The table is named by the programme code as stored.
    scene.row("align_table", {{"name", "vq10-align"},
                              {"article", "EL60"},
                              {"hit_class", "30012"},
                              {"dx", "100"},
                              {"dy", "50"},
                              {"dz", "400"},
                              {"rz", "0"}});
    CPO_ZR* e = Element("vq10");
    CPO_ZR* console = Console(2000);
    scene.mc().SetDropState(e, console, CZrPoint());
    // Call logging starts only after the scene is built, so the recorded calls cover just the
    // placement.
    platform::TestHooks::Get().callLog = true;

    EXPECT_TRUE(e->SetAlignByDrop(1, drop));

    // The table offsets apply to the console's position: 2000 + dx 100 gives 2100, and with the
    // console at y 0 and z 0, dy and dz come through unchanged as 50 and 400.
    EXPECT_DOUBLE_EQ(e->GetPosX(), 2100);
    EXPECT_DOUBLE_EQ(e->GetPosY(), 50);
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 400);
    EXPECT_THAT(Journal(), ElementsAreArray(journal.ByTable(e)));
    const auto calls = recorded::Of<recorded::AlignTablePlacement>();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Mode(), "1");       // the host's, passed on
    EXPECT_EQ(calls[0].AlignMode(), "11"); // the standard align mode
    EXPECT_EQ(calls[0].Table(), "vq10-align");
    // Once the table has supplied a position, the master placement is never called.
    EXPECT_TRUE(
        platform::TestHooks::Get().CallsOf("CClAlignAndDrop::SetAlignByDrop_Masterpo").empty());
}

// No align_table row exists here, so the placement falls back to the master, which takes the
// translation of the drop matrix.
TEST_P(ElementPlacement, WithoutAPositionInTheTableTheMasterPlacementPlaces) {
    CPO_ZR* e = Element();
    scene.mc().SetDropState(e, Console(2000), CZrPoint());
    EXPECT_TRUE(e->SetAlignByDrop(1, drop));
    EXPECT_DOUBLE_EQ(e->GetPosX(), 3000);
    EXPECT_DOUBLE_EQ(e->GetPosY(), 1000);
    EXPECT_THAT(Journal(), ElementsAreArray(journal.ByMaster(e)));
}

TEST_P(ElementPlacement, BothPlacementsFailing) {
    CPO_ZR* e = Element();
    // No drop state is set and the master is scripted to fail, so neither placement can succeed
    // and the element keeps x 0.
    platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::SetAlignByDrop_Masterpo"] = false;
    EXPECT_FALSE(e->SetAlignByDrop(1, drop));
    EXPECT_EQ(e->GetPosX(), 0);
    EXPECT_THAT(Journal(), ElementsAreArray(journal.Unplaced(e)));
}

TEST_P(ElementPlacement, MarksItsProgressAndCatchesUnderItsOwnName) {
    CPO_ZR* e = Element();
    // Line numbers and line pushes are recorded so that the catch can be matched to the source
    // line of the placement call.
    GetPikrel()->m_bLineNumbers = true;
    platform::RecordLinePushes(true);
    platform::TestHooks::Get().ThrowOn("CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable");
    EXPECT_FALSE(e->SetAlignByDrop(1, drop));

    plugintest::ExpectCaughtAtPlacementLine(journal);
    // The thrown failure stops the placement after its entry line, so the journal holds that
    // single line.
    EXPECT_THAT(Journal(), ElementsAre(journal.Entry(e)));
}

TEST_P(ElementPlacement, ThroughTheEntryPoints) {
    plugintest::PluginObject e = plugintest::CreateThroughEntry(GetParam().classId);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetClassId(), GetParam().classId);
    Programme(e.get(), "VQ10");
    e->SetDim(600, 400, 2000);
    e->AddString(VAR_ZR_ARTIKELNR_S, "EL60", true);
    e->Run();
    // Running the object built through the entry point must create the standard assembly call,
    // carrying the article, and request a child run.
    CPO_ZR* call = e->CheckIfChildIsBorn(AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), "EL60");
    EXPECT_TRUE(e->ChildRunRequested());
    EXPECT_TRUE(e->SetAlignByDrop(1, drop));
    EXPECT_DOUBLE_EQ(e->GetPosX(), 3000);
}

INSTANTIATE_TEST_SUITE_P(Classes, ElementPlacement, ::testing::ValuesIn(kClasses),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
