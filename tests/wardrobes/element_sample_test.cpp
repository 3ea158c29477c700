// The elements sample through the host program and the loaded plug-in: a hinged-door element
// with depth offset finds its article by its two colours and carries a door frame; a shelf
// element is dropped beside it by the align table, then refuses the sloped ceiling over it and
// orders its lit cornice strip; the element, now with a neighbour, refuses its door frame.
#include "journal.h"
#include "sample_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fixture::SampleRun;
using host::Json;

TEST(ElementsSample, TheShelfDroppedBesideTheElementAndBothRecomputed) {
    SampleRun run("elements");
    ASSERT_EQ(run.exitCode, 0) << run.summary;
    ASSERT_TRUE(run.result.is_object());

    // The element: article by its colours, the frame with its article, the colours handed on.
    const Json& tv = run.Object("tv-1");
    EXPECT_EQ(SampleRun::Str(tv, "10542"), "weissTV-EK-60");
    EXPECT_EQ(SampleRun::Str(tv, "8300851"), "eiche");
    EXPECT_EQ(SampleRun::Str(tv, "8300852"), "weiss");
    EXPECT_EQ(SampleRun::Str(tv, "8300858"), "eiche");
    EXPECT_EQ(SampleRun::Str(tv, "8300853"), "nussbaum");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(tv, 777782, 1)), "weissPP-TV-60");
    const Json* frame = SampleRun::Child(tv, 97, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->at("children").size(), 1u);
    const Json* carcass = SampleRun::Child(tv, 10, 0);
    ASSERT_NE(carcass, nullptr);
    EXPECT_EQ(SampleRun::Str(*carcass, "1000"), "korpus_tv");
    EXPECT_EQ(carcass->at("children").size(), 4u);
    // The shelf now stands beside the door frame.
    EXPECT_EQ(tv["redbox"], Json::array({"PassepartoutNichtMoeglich"}));

    // The shelf: placed flush right by the align table, refused under the ceiling, its strip
    // ordered.
    const Json& drop = run.result["results"][1];
    EXPECT_EQ(drop.value("drop", ""), "regal-1");
    EXPECT_TRUE(drop.value("placed", false));
    const Json& shelf = run.Object("regal-1");
    EXPECT_EQ(shelf["pos"], Json::array({600.0, 0.0, 0.0}));
    EXPECT_EQ(shelf["redbox"], Json::array({"KeineDachschraegeMoeglich"}));
    EXPECT_EQ(SampleRun::Str(shelf, "10542"), "weissRE-80");
    EXPECT_EQ(SampleRun::Str(shelf, "8300853"), "weiss");
    EXPECT_EQ(shelf["features"].value("FN_BRAKVEL_BG_PPRAHMEN_TYP_S", ""), "_led");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(shelf, 777785, 1)), "weissKL-80");
    EXPECT_EQ(shelf["double"].value("10700", -1.0), 0.0);

    const plugintest::AlignTableJournal placement("C_BRAKVEL_REGALELEMENT_PO::SetAlignByDrop",
                                                  "wardrobes/C_BRAKVEL_REGALELEMENT_PO.cpp");
    EXPECT_EQ(SampleRun::Journal(run.result), placement.ByTable(shelf.value("id", -1L)));
    EXPECT_TRUE(run.result["sinks"]["catch"].empty()) << run.result["sinks"]["catch"].dump();
    EXPECT_TRUE(run.result["sinks"]["trace"].empty()) << run.result["sinks"]["trace"].dump();
}

} // namespace
