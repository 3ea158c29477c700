// The lit-cornice sample run by the host program: eleven two-door wardrobes in a row, ten with a
// white carcass and the last in oak, under one lit cornice strip whose lights sit on the
// wardrobes. The row is longer than one strip can be, so the strip is ordered in two lengths,
// each in the carcass finish of the wardrobe where it ends and priced by the started metre.
#include "sample_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fixture::SampleRun;
using host::Json;

class LitCorniceSample : public sampletest::SampleTest {
protected:
    LitCorniceSample() : SampleTest("kranzled") {}

    // The generated cornice of the row, null when none.
    const Json* Cornice() const {
        for (const Json& container : doc["lines"])
            if (const Json* c = SampleRun::Child(container, -6145, 0))
                return c;
        return nullptr;
    }
};

TEST_F(LitCorniceSample, EachWardrobeCarriesALightSegmentOfTheStrip) {
    ASSERT_EQ(code, 0) << out.str();
    const Json* cornice = Cornice();
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ((*cornice)["type"], "C_BRAKVEL_SCHRA_GENKRANZ");
    // One segment per wardrobe, two lights each (a wardrobe wider than 600 mm), each starting
    // where the one before ends along the front of the row.
    double x = -19;
    for (long i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const Json* segment = SampleRun::Child(*cornice, 149, i);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ((*segment)["features"].value("FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_AM_PO_L", 0L),
                  2);
        EXPECT_EQ((*segment)["pos"][0].get<double>(), x);
        EXPECT_EQ((*segment)["pos"][2].get<double>(), 2300);
        x += (*segment)["dim"][0].get<double>();
    }
    EXPECT_EQ(SampleRun::Child(*cornice, 149, 11), nullptr);
    // The row is built as basic unit and add-on units, the last in its oak carcass.
    EXPECT_EQ(SampleRun::Str(Object("led-1"), "10542"), "weissVQ-2DT-G95");
    EXPECT_EQ(SampleRun::Str(Object("led-10"), "10542"), "weissVQ-2DT-A95");
    EXPECT_EQ(SampleRun::Str(Object("led-11"), "10542"), "eicheVQ-2DT-A95");
    EXPECT_TRUE(doc["sinks"]["catch"].empty()) << doc["sinks"]["catch"].dump();
}

TEST_F(LitCorniceSample, EachStripLengthIsOrderedInTheFinishWhereItEnds) {
    ASSERT_EQ(code, 0) << out.str();
    const Json* cornice = Cornice();
    ASSERT_NE(cornice, nullptr);
    // The first length ends at the tenth wardrobe (white): ten wardrobes' lights, 9535 mm, ten
    // started metres at the white price. The second is the oak wardrobe's alone.
    struct Length {
        long index;
        const char* finish;
        double start, width;
        const char* text;
        long lights;
        double price;
    };
    for (const Length& l : {Length{9, "weiss", -19, 9535, "weissKR2", 20, 800},
                            Length{10, "eiche", 9516, 953, "eicheKR2", 2, 95}}) {
        SCOPED_TRACE(l.text);
        const Json* strip = SampleRun::Child(*cornice, 10185, l.index);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(SampleRun::Str(*strip, "500"), l.finish);
        EXPECT_EQ((*strip)["pos"][0].get<double>(), l.start);
        EXPECT_EQ((*strip)["dim"][0].get<double>(), l.width);
        const Json* pos = SampleRun::Child(*strip, 7799, 1);
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(SampleRun::Str((*pos)["temp"], "2000"), l.text);
        EXPECT_EQ((*pos)["long"].value("8300779", -1L), l.lights);
        EXPECT_EQ((*pos)["double"].value("10793", 0.0), l.price);
        const Json* profile = SampleRun::Child(*strip, 50, 0);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(SampleRun::Str(*profile, "1000"), "gen_kranzleiste_led");
    }
    EXPECT_TRUE(Says("1 x \"weissKR2\""));
    EXPECT_TRUE(Says("1 x \"eicheKR2\""));
}

} // namespace
