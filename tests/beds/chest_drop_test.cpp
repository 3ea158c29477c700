// The drop of the four pieces: the chest and the single piece take the programme's align table
// in the standard mode and fall back to the master placement, writing their journal lines with
// their own names and lines; the hanging elements keep the platform's placement.
#include "chest_fixture.h"
#include "journal.h"
#include "recorded_calls.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/TestHooks.h"
#include "plugin/BrakvelClassIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace chesttest;
using plugintest::Journal;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class Drop : public ChestScene {
protected:
    void SetUp() override {
        ChestScene::SetUp();
        // The neighbour has kNachbarKlasse (30099), the class the align row names as hit_class;
        // its front-left corner stands at (3000, 4000) and it is 1800 wide, which the table test
        // reads back as x = 3000 + 1800 = 4800 and y = 4000.
        hit = Neighbour(3000.0, 4000.0, 1800.0, 450.0, 800.0);
        // The drop matrix translates by (500, 600, 0); the master placement puts the piece exactly
        // there, which is why the fallback and hanging-element tests expect x 500 and y 600.
        CZrMath3D::MatTranslation(drop, 500, 600, 0);
    }
    // Makes a piece of the class and records in the scene controller that the drop hit the
    // neighbour at the origin point, so SetAlignByDrop has a hit object to look up in the align
    // table.
    CPO_ZR* Dropped(long classId) {
        CPO_ZR* piece = Piece(classId);
        scene.mc().SetDropState(piece, hit, CZrPoint());
        return piece;
    }
    // The row is named after the programme with "-align" appended, the name the table test expects
    // the placement call to receive; dx 1800 is the offset the test sees in x = 3000 + 1800.
    void AlignRow() {
        platform::GetCatalog().AddRow(
            "align_table",
            {{"name", std::string(kProgramme) + "-align"}, {"hit_class", "30099"}, {"dx", "1800"}});
    }
    CPO_ZR* hit = nullptr;
    double drop[4][4];
};

class AlignTableDrop : public Drop, public ::testing::WithParamInterface<long> {
protected:
    // The expected journal lines depend on the class under test: its SetAlignByDrop name and its
    // source file. Any parameter other than the chest is treated as the single piece.
    AlignTableDrop()
        : journal(GetParam() == CLASSID_BRAKVEL_BEIM_PO ? "C_BRAKVEL_BEIM_PO::SetAlignByDrop"
                                                        : "C_BRAKVEL_BEIM_SOLO_PO::SetAlignByDrop",
                  GetParam() == CLASSID_BRAKVEL_BEIM_PO ? "beds/C_BRAKVEL_BEIM_PO.cpp"
                                                        : "beds/C_BRAKVEL_BEIM_SOLO_PO.cpp") {}
    const plugintest::AlignTableJournal journal;
};

INSTANTIATE_TEST_SUITE_P(ChestAndSinglePiece, AlignTableDrop,
                         ::testing::Values(CLASSID_BRAKVEL_BEIM_PO, CLASSID_BRAKVEL_BEIM_SOLO_PO),
                         [](const auto& info) { return KlassenName(info.param); });

TEST_P(AlignTableDrop, TheAlignTablePlacesThePieceBesideTheOneItHit) {
    AlignRow();
    CPO_ZR* piece = Dropped(GetParam());
    // The first argument 1 is the host's mode; the placement call is expected to pass it on
    // unchanged as "1".
    EXPECT_TRUE(piece->SetAlignByDrop(1, drop));
    EXPECT_EQ(piece->GetPosX(), 4800.0);
    EXPECT_EQ(piece->GetPosY(), 4000.0);
    EXPECT_THAT(Journal(), ElementsAreArray(journal.ByTable(piece)));
    const auto calls = recorded::Of<recorded::AlignTablePlacement>();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Mode(), "1");       // the host's, passed on
    EXPECT_EQ(calls[0].AlignMode(), "11"); // ALIGN_ZR_MODUS_STANDARD
    EXPECT_EQ(calls[0].Table(), std::string(kProgramme) + "-align");
    // Once the table has placed the piece, the master placement must not be called at all.
    EXPECT_TRUE(
        platform::TestHooks::Get().CallsOf("CClAlignAndDrop::SetAlignByDrop_Masterpo").empty());
}

TEST_P(AlignTableDrop, WithoutARowTheMasterPlacementPutsItAtTheDropPoint) {
    CPO_ZR* piece = Dropped(GetParam());
    EXPECT_TRUE(piece->SetAlignByDrop(1, drop));
    EXPECT_EQ(piece->GetPosX(), 500.0);
    EXPECT_EQ(piece->GetPosY(), 600.0);
    EXPECT_THAT(Journal(), ElementsAreArray(journal.ByMaster(piece)));
}

TEST_P(AlignTableDrop, NeitherPlacementPlacesIt) {
    // With no align row the table cannot place the piece, and the script makes the master
    // placement fail too; the piece keeps its start x of 0.
    platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::SetAlignByDrop_Masterpo"] = false;
    CPO_ZR* piece = Dropped(GetParam());
    EXPECT_FALSE(piece->SetAlignByDrop(1, drop));
    EXPECT_EQ(piece->GetPosX(), 0.0);
    EXPECT_THAT(Journal(), ElementsAreArray(journal.Unplaced(piece)));
}

TEST_P(AlignTableDrop, MarksItsProgressAndCatchesUnderItsOwnName) {
    // Line numbers are switched on so the caught journal entry carries a line. Sinks are cleared
    // after Dropped so that only the drop's records remain for the checks.
    GetPikrel()->m_bLineNumbers = true;
    platform::TestHooks::Get().ThrowOn("CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable");
    CPO_ZR* piece = Dropped(GetParam());
    platform::GetSinks().Clear();
    platform::RecordLinePushes(true);
    EXPECT_FALSE(piece->SetAlignByDrop(1, drop));

    // The catch must be recorded under the class's own SetAlignByDrop at its placement line, not
    // under the platform's function.
    plugintest::ExpectCaughtAtPlacementLine(journal);
    EXPECT_THAT(Journal(), ElementsAre(journal.Entry(piece)));
}

// The hanging elements keep the platform's placement: at the drop point, whatever the align
// table holds, and without journal lines.
TEST_F(Drop, HangingElementsKeepThePlatformsPlacement) {
    AlignRow();
    for (long classId :
         {CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO, CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO}) {
        // Calls are cleared for each class so the check below sees only this piece's calls to the
        // table placement.
        platform::TestHooks::Get().calls.clear();
        CPO_ZR* piece = Dropped(classId);
        EXPECT_TRUE(piece->SetAlignByDrop(1, drop)) << classId;
        EXPECT_EQ(piece->GetPosX(), 500.0) << classId;
        EXPECT_EQ(piece->GetPosY(), 600.0) << classId;
        EXPECT_TRUE(platform::TestHooks::Get()
                        .CallsOf("CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable")
                        .empty());
        EXPECT_TRUE(Journal().empty());
    }
}

} // namespace
