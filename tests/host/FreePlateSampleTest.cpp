// The free-plate sample run by the host program: two night consoles with a planning gap between
// them and another gap at the right end of the row, under one wooden cover plate. The plate's
// left end rests on the first console; its right end rests on nothing, which the plate shows
// with a notice over that end and the end gap reports.
#include "sample_run.h"

#include <gtest/gtest.h>

namespace {

using fixture::SampleRun;
using host::Json;

class FreePlateSample : public sampletest::SampleTest {
protected:
    FreePlateSample() : SampleTest("freeplate") {}
};

TEST_F(FreePlateSample, ThePlateShowsItsUnsupportedRightEnd) {
    ASSERT_EQ(code, 0) << out.str();
    ASSERT_EQ(doc["lines"].size(), 1u);
    const Json* plate = SampleRun::Child(doc["lines"][0], 147, 0);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ((*plate)["type"], "C_BRAKVEL_BEIM_CL_ABDECKPLATTE");
    // The plate over the whole row, ordered by its width.
    EXPECT_EQ((*plate)["dim"], Json::parse("[1600.0, 400.0, 19.0]"));
    EXPECT_EQ((*plate)["pos"], Json::parse("[0.0, 1600.0, 660.0]"));
    const Json* pos = SampleRun::Child(*plate, 14710, 1);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(SampleRun::Str((*pos)["temp"], "2000"), "eicheAP-HOLZ-240");
    // One notice, 200 mm wide over the free right end; none at the supported left end.
    const Json* notice = SampleRun::Child(*plate, 999, 999);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(SampleRun::Str(*notice, "4000"), "AbdeckPlatteUntenRe");
    EXPECT_EQ((*notice)["pos"][0].get<double>(), 1400);
    EXPECT_EQ((*notice)["dim"][0].get<double>(), 200);
    EXPECT_EQ(SampleRun::Child(*plate, 99, 99), nullptr);
    EXPECT_FALSE(Says("AbdeckPlatteUntenLi"));
}

TEST_F(FreePlateSample, OnlyTheGapAtTheEndOfTheRowIsReported) {
    ASSERT_EQ(code, 0) << out.str();
    EXPECT_EQ(Object("gap-end")["redbox"], Json::array({"PLueckeAbdeckPlatteLiRe"}));
    EXPECT_FALSE(Object("gap-between").contains("redbox"));
    EXPECT_FALSE(Object("console-1").contains("redbox"));
    EXPECT_FALSE(Object("console-2").contains("redbox"));
    EXPECT_TRUE(doc["sinks"]["catch"].empty()) << doc["sinks"]["catch"].dump();
}

} // namespace
