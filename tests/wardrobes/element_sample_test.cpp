// The elements sample through the host program and the loaded plug-in: a hinged-door element
// with depth offset finds its article by its two colours and carries a door frame; a shelf
// element is dropped beside it by the align table, then refuses the sloped ceiling over it and
// orders its lit cornice strip; the element, now with a neighbour, refuses its door frame.
#include "PlanningStep.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::Json;

class ElementsSample : public ::testing::Test {
protected:
    void SetUp() override {
        json = fs::temp_directory_path() /
               ("brakvel-elements-sample-" + std::to_string(::getpid()) + ".json");
        const std::string examples = BRAKVEL_EXAMPLES_DIR;
        const std::string cmd = std::string(BRAKVEL_HOST_EXE) + " --catalog " + examples +
                                "/elements_catalog.sql --json " + json.string() + " " + examples +
                                "/elements_planning.json 2>&1";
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
    static std::string PositionText(const Json* pos) {
        return pos ? pos->at("temp")["string"].value("2000", std::string("<none>")) : "<no child>";
    }

    fs::path json;
    std::string summary;
    int exitCode = -1;
    Json result;
};

TEST_F(ElementsSample, TheShelfDroppedBesideTheElementAndBothRecomputed) {
    ASSERT_EQ(exitCode, 0) << summary;
    ASSERT_TRUE(result.is_object());

    // The element: article by its colours, the frame with its article, the colours handed on.
    const Json& tv = Object("tv-1");
    EXPECT_EQ(Str(tv, "10542"), "weissTV-EK-60");
    EXPECT_EQ(Str(tv, "8300851"), "eiche");
    EXPECT_EQ(Str(tv, "8300852"), "weiss");
    EXPECT_EQ(Str(tv, "8300858"), "eiche");
    EXPECT_EQ(Str(tv, "8300853"), "nussbaum");
    EXPECT_EQ(PositionText(Child(tv, 777782, 1)), "weissPP-TV-60");
    const Json* frame = Child(tv, 97, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->at("children").size(), 1u);
    const Json* carcass = Child(tv, 10, 0);
    ASSERT_NE(carcass, nullptr);
    EXPECT_EQ(carcass->at("string").value("1000", ""), "korpus_tv");
    EXPECT_EQ(carcass->at("children").size(), 4u);
    // The shelf now stands beside the door frame.
    EXPECT_EQ(tv["redbox"], Json::array({"PassepartoutNichtMoeglich"}));

    // The shelf: placed flush right by the align table, refused under the ceiling, its strip
    // ordered.
    const Json& drop = result["results"][1];
    EXPECT_EQ(drop.value("drop", ""), "regal-1");
    EXPECT_TRUE(drop.value("placed", false));
    const Json& shelf = Object("regal-1");
    EXPECT_EQ(shelf["pos"], Json::array({600.0, 0.0, 0.0}));
    EXPECT_EQ(shelf["redbox"], Json::array({"KeineDachschraegeMoeglich"}));
    EXPECT_EQ(Str(shelf, "10542"), "weissRE-80");
    EXPECT_EQ(Str(shelf, "8300853"), "weiss");
    EXPECT_EQ(shelf["features"].value("FN_BRAKVEL_BG_PPRAHMEN_TYP_S", ""), "_led");
    EXPECT_EQ(PositionText(Child(shelf, 777785, 1)), "weissKL-80");
    EXPECT_EQ(shelf["double"].value("10700", -1.0), 0.0);

    std::vector<std::string> journal;
    for (const Json& e : result["sinks"]["journal"])
        journal.push_back(e["text"]);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].rfind("\n->C_BRAKVEL_REGALELEMENT_PO::SetAlignByDrop(): ii=", 0), 0u);
    EXPECT_EQ(journal[1].rfind("SetAlignByDropWithPositionFromAlignTable = true", 0), 0u);
    EXPECT_TRUE(result["sinks"]["catch"].empty()) << result["sinks"]["catch"].dump();
    EXPECT_TRUE(result["sinks"]["trace"].empty()) << result["sinks"]["trace"].dump();
}

} // namespace
