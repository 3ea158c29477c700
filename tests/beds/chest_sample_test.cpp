// The chest sample run by the host program through the plug-in's entry points: each piece's
// assembly, ERP article, notices and messages after the host's recomputes, the single hanging
// element's journal, and the single piece dropped by its align table.
#include "journal.h"
#include "sample_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Json;
using ::testing::Contains;

// Runs the "chests" sample through the host once per test; code, err, out and doc hold its exit
// code, error text, printed output and result document.
class ChestSample : public sampletest::SampleTest {
protected:
    ChestSample() : SampleTest("chests") {}
};

TEST_F(ChestSample, EachPieceShowsItsAssemblyArticleNoticesAndMessages) {
    // A failing host run makes every line check meaningless, so the test stops here and shows the
    // host's error text.
    ASSERT_EQ(code, 0) << err.str();
    // Each text need only appear somewhere in the output. The lines cover the XXL chest, the
    // single piece, the hanging element and the single hanging element in turn, and end with the
    // totals of trace lines and caught exceptions.
    for (const char* line : {
             "C_BRAKVEL_BEIM_PO (8300114) \"chest-xxl\"",
             "ERP article \"724KOM120\"",
             "messages: 10011 XXLKommodeNichtAnEckschrank",
             "[999999|99] notice (30013)  1200 x 500 x 800 at (0, 0, 0)  notice \"10010\"",
             "[10|0] assembly call (30000)  1200 x 500 x 800 at (0, 0, 0)  assembly "
             "\"kommode_120\"",
             "C_BRAKVEL_BEIM_SOLO_PO (8300128) \"single\"",
             "ERP article \"weissSP60-EF\"",
             "assembly \"solo_60\"",
             "[999999|99] notice (30013)  600 x 450 x 700 at (0, 0, 0)  notice \"10010\"",
             "ERP article \"weissHE80-EI\"",
             "[16|0] assembly call (30000)  800 x 350 x 600 at (0, 0, 0)  assembly \"haenge_80\"",
             "10014  (C_BRAKVEL_BEIM_HAENGEELEMENT_PO#",
             "ERP article \"weissSHE60-G\"",
             "assembly \"haenge_60\"",
             "trace lines: 0, caught exceptions: 0",
         })
        EXPECT_TRUE(Says(line)) << line << "\n" << out.str();
    // The chest's carcass finish "724" must also be stored under finish number 503 in the result
    // document.
    EXPECT_EQ(Object("chest-xxl")["string"].value("503", ""), "724");
}

TEST_F(ChestSample, TheSingleHangingElementLogsEachSearch) {
    ASSERT_EQ(code, 0) << err.str();
    // Only the journal lines written under the single hanging element's Run are kept.
    const std::vector<std::string> texts =
        fixture::SampleRun::Journal(doc, "C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO::Run");
    // Three host passes, four lines each.
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "Ausf_FrontAbsetzung_530: [grau]");
    EXPECT_EQ(texts[1], "Typgruppe: [3]");
    EXPECT_EQ(texts[2], "ArtikelNrAusProgTable: [SHE60-G]");
    // The fourth line only has to start with the shown prefix and the class name, because the rest
    // of the line differs from run to run.
    EXPECT_EQ(texts[3].rfind("I= (C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO#", 0), 0u);
}

TEST_F(ChestSample, TheSinglePieceIsDroppedBehindTheSideboard) {
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_TRUE(Says("drop single, placed, hit sideboard")) << out.str();
    // The position array is x, y, z, so the single piece ends at x -600.
    EXPECT_EQ(Object("single")["pos"], Json::array({-600, 600, 0}));
    const plugintest::AlignTableJournal placement("C_BRAKVEL_BEIM_SOLO_PO::SetAlignByDrop",
                                                  "beds/C_BRAKVEL_BEIM_SOLO_PO.cpp");
    // The journal must hold the table placement line with the argument true, under the single
    // piece's name and source file.
    EXPECT_THAT(fixture::SampleRun::Journal(doc), Contains(placement.Table(true)));
}

} // namespace
