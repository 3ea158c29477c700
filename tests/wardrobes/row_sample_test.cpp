// The row sample through the host program: three wardrobes of one row (a basic unit and two
// add-on units) with their catalogue articles, the one under the sloped ceiling cut with its
// roof code, the cornice over the row, and a free-standing drop.
#include "sample_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::Json;

class RowSample : public ::testing::Test {
protected:
    const Json& Object(const std::string& name) const { return run.Object(name); }
    static const Json* Child(const Json& o, long main, long index) {
        return fixture::SampleRun::Child(o, main, index);
    }
    static std::string Str(const Json& o, const char* index) {
        return fixture::SampleRun::Str(o, index);
    }

    fixture::SampleRun run{"row"};
    const std::string& summary = run.summary;
    const int& exitCode = run.exitCode;
    Json& result = run.result;
};

TEST_F(RowSample, TheRowShowsItsArticlesRoofCodeAndCorniceAndSurvivesAFreeDrop) {
    ASSERT_EQ(exitCode, 0) << summary;
    ASSERT_TRUE(result.is_object());
    // One basic unit and two add-on units sharing their middle sides, with the catalogue's
    // articles.
    EXPECT_EQ(Str(Object("row-1"), "8300790"), "G");
    EXPECT_EQ(Str(Object("row-2"), "8300790"), "A");
    EXPECT_EQ(Str(Object("row-3"), "8300790"), "A");
    EXPECT_EQ(Str(Object("row-1"), "10542"), "weissVQ-2DT-G100");
    EXPECT_EQ(Str(Object("row-2"), "10542"), "weissVQ-2DT-A100");
    EXPECT_EQ(Str(Object("row-3"), "10542"), "weissVQ-2DT-A100");
    EXPECT_EQ(Str(Object("row-2"), "8300824"), "seite_mi");
    EXPECT_EQ(Str(Object("row-2"), "8300825"), "seite_mi");
    EXPECT_NE(summary.find("ERP article \"weissVQ-2DT-G100\""), std::string::npos) << summary;

    // The wardrobe under the sloped ceiling: cut to the carcass raster, with its roof code, and
    // the roof's side low point refused.
    const Json& cut = Object("row-3");
    const Json* code = Child(cut, 112, 0);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->at("temp")["string"].value("2000", ""), "weissD54");
    EXPECT_EQ(code->at("dim")[2], 1984.0);
    const Json* assembly = Child(cut, 10, 0);
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->at("dim")[2], 1984.0);
    EXPECT_EQ(cut["redbox"], Json::array({"DachschraegeNichtMoeglich"}));
    EXPECT_EQ(Child(Object("row-2"), 112, 0), nullptr);

    // One cornice over the whole row: its line runs over the three wardrobes, one owner each.
    long rowCornices = 0;
    for (const Json& container : result["lines"])
        for (const Json& c : container["children"])
            if (c.value("class", 0L) == 8300145 && c["tables"]["ZR_GENLINEOWNER"].size() == 3) {
                ++rowCornices;
                EXPECT_GE(c["dim"][0].get<double>(), 3000.0);
            }
    EXPECT_EQ(rowCornices, 1);

    // The free-standing drop placed the wardrobe and nothing went wrong anywhere.
    const Json& drop = result["results"][1];
    EXPECT_EQ(drop.value("drop", ""), "solo");
    EXPECT_TRUE(drop.value("placed", false));
    EXPECT_EQ(Object("solo")["pos"][0], 5000.0);
    EXPECT_TRUE(result["sinks"]["catch"].empty()) << result["sinks"]["catch"].dump();
    EXPECT_TRUE(result["sinks"]["trace"].empty()) << result["sinks"]["trace"].dump();
}

} // namespace
