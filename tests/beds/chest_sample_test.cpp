// The chest sample run by the host program through the plug-in's entry points: each piece's
// assembly, ERP article, notices and messages after the host's recomputes, the single hanging
// element's journal, and the single piece dropped by its align table.
#include "HostProgram.h"
#include "PlanningStep.h"

#include "ZrSceneLib/TestHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using host::Json;

class ChestSample : public ::testing::Test {
protected:
    void SetUp() override {
        json = fs::temp_directory_path() /
               ("brakvel-chest-sample-" + std::to_string(::getpid()) + ".json");
        host::HostOptions o;
        o.planning = BRAKVEL_EXAMPLES_DIR "/chests_planning.json";
        o.catalog = BRAKVEL_EXAMPLES_DIR "/chests_catalog.sql";
        o.json = json.string();
        code = host::RunHost(o, out, err);
        std::ifstream in(json);
        if (in)
            doc = Json::parse(in);
    }
    void TearDown() override {
        fs::remove(json);
        platform::ResetAll();
    }
    const Json& Object(const std::string& name) const {
        for (const Json& o : doc["objects"])
            if (o.value("name", "") == name)
                return o;
        static const Json none;
        return none;
    }
    bool Says(const std::string& line) const { return out.str().find(line) != std::string::npos; }

    fs::path json;
    std::ostringstream out, err;
    int code = -1;
    Json doc;
};

TEST_F(ChestSample, EachPieceShowsItsAssemblyArticleNoticesAndMessages) {
    ASSERT_EQ(code, 0) << err.str();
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
    EXPECT_EQ(Object("chest-xxl")["string"].value("503", ""), "724");
}

TEST_F(ChestSample, TheSingleHangingElementLogsEachSearch) {
    ASSERT_EQ(code, 0) << err.str();
    std::vector<std::string> texts;
    for (const Json& e : doc["sinks"]["journal"])
        if (e.value("func", "") == "C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO::Run")
            texts.push_back(e.value("text", ""));
    // Three host passes, four lines each.
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "Ausf_FrontAbsetzung_530: [grau]");
    EXPECT_EQ(texts[1], "Typgruppe: [3]");
    EXPECT_EQ(texts[2], "ArtikelNrAusProgTable: [SHE60-G]");
    EXPECT_EQ(texts[3].rfind("I= (C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO#", 0), 0u);
}

TEST_F(ChestSample, TheSinglePieceIsDroppedBehindTheSideboard) {
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_TRUE(Says("drop single, placed, hit sideboard")) << out.str();
    EXPECT_EQ(Object("single")["pos"], Json::array({-600, 600, 0}));
    bool tableLine = false;
    for (const Json& e : doc["sinks"]["journal"])
        tableLine |=
            e.value("text", "").rfind("SetAlignByDropWithPositionFromAlignTable = true", 0) == 0;
    EXPECT_TRUE(tableLine);
}

} // namespace
