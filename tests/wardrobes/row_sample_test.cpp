// The row sample through the host program: three wardrobes of one row (a basic unit and two
// add-on units) with their catalogue articles, the one under the sloped ceiling cut with its
// roof code, the cornice over the row, and a free-standing drop.
#include "PlanningStep.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using host::Json;

class RowSample : public ::testing::Test {
protected:
    void SetUp() override {
        json = fs::temp_directory_path() /
               ("brakvel-row-sample-" + std::to_string(::getpid()) + ".json");
        const std::string examples = BRAKVEL_EXAMPLES_DIR;
        const std::string cmd = std::string(BRAKVEL_HOST_EXE) + " --catalog " + examples +
                                "/row_catalog.sql --json " + json.string() + " " + examples +
                                "/row_planning.json 2>&1";
        FILE* pipe = ::popen(cmd.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
            summary.append(buf, n);
        const int status = ::pclose(pipe);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(json);
        if (in)
            result = Json::parse(in);
    }
    void TearDown() override { fs::remove(json); }

    const Json& Object(const std::string& name) const {
        for (const Json& o : result["objects"])
            if (o.value("name", "") == name)
                return o;
        static const Json none = Json::object();
        return none;
    }
    static const Json* Child(const Json& o, long main, long index) {
        for (const Json& c : o["children"])
            if (c["slot"] == Json::array({main, index}))
                return &c;
        return nullptr;
    }
    static std::string Str(const Json& o, const char* index) {
        return o["string"].value(index, std::string("<none>"));
    }

    fs::path json;
    std::string summary;
    int exitCode = -1;
    Json result;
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
