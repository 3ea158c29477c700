// The corner-row sample run by the host program: a corner wardrobe whose article is found by the
// recipe of its front finish and hinge, with two two-door hinged-door wardrobes built on at its
// right end under one cornice strip that starts at the corner.
#include "sample_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fixture::SampleRun;
using host::Json;

class CornerRowSample : public sampletest::SampleTest {
protected:
    CornerRowSample() : SampleTest("cornerrow") {}
};

TEST_F(CornerRowSample, TheCornerTakesItsArticleFromTheRecipeAndTheRowIsAllowed) {
    ASSERT_EQ(code, 0) << out.str();
    const Json& corner = Object("corner");
    // The only rule for the corner is the right-hinged one, so its article comes from the
    // recipe's search by front finish and hinge, cut to three characters.
    EXPECT_EQ(SampleRun::Str(corner, "10542"), "weissEKR");
    EXPECT_FALSE(corner.contains("redbox")) << corner["redbox"].dump();
    // The row: a basic unit beside the corner, an add-on unit after it.
    EXPECT_EQ(SampleRun::Str(Object("row-1"), "10542"), "weissVQ-2DT-G100");
    EXPECT_EQ(SampleRun::Str(Object("row-2"), "10542"), "weissVQ-2DT-A100");
    EXPECT_TRUE(doc["sinks"]["catch"].empty()) << doc["sinks"]["catch"].dump();
}

TEST_F(CornerRowSample, TheCorniceStripRunsFromTheCornerToTheFreeEnd) {
    ASSERT_EQ(code, 0) << out.str();
    // No end piece where the row meets the corner, one at the row's free right end.
    EXPECT_EQ(SampleRun::Child(Object("row-1"), 58, 0), nullptr);
    const Json* end = SampleRun::Child(Object("row-2"), 68, 0);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(SampleRun::Str(*end, "1000"), "kranzleiste_R");
    // One strip over both wardrobes, starting at the corner's edge, 2019 mm sold as three
    // started metres.
    ASSERT_EQ(doc["lines"].size(), 1u);
    const Json* cornice = SampleRun::Child(doc["lines"][0], -6145, 0);
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ((*cornice)["tables"]["ZR_GENLINEOWNER"].size(), 2u);
    const Json* strip = SampleRun::Child(*cornice, 10185, 1);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ((*strip)["pos"][0].get<double>(), 1200);
    EXPECT_EQ((*strip)["dim"][0].get<double>(), 2019);
    const Json* pos = SampleRun::Child(*strip, 7799, 1);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(SampleRun::Str((*pos)["temp"], "2000"), "weissKR1");
    EXPECT_EQ((*pos)["double"].value("10793", 0.0), 180);
}

} // namespace
