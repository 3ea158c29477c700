// The start object end to end through the host program and the loaded plug-in: the planning's
// start piece is recomputed into its catalogue assembly, dropped on a console whose class the
// programme's align table names, and the JSON result holds the placement and its journal lines.
#include "journal.h"
#include "plugin_support.h"
#include "sample_run.h"

#include "HostProgram.h"
#include "PlanningStep.h"
#include "fixed_point.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using host::Json;

const char* const kPlanning = R"({
  "objects": [
    {"class": 8300133, "name": "start-1", "dim": [600, 580, 720],
     "string": {"10500": "VQ10", "10501": "S-100", "500": "weiss"}},
    {"class": 30012, "name": "console", "planning": true, "dim": [1200, 500, 400],
     "pos": [2000, 0, 0], "rot": [0, 0, 90]}],
  "steps": [{"recompute": 3},
            {"drop": "start-1", "at": [2100, 100, 0], "hit": "console"},
            {"drop": "start-1", "at": [5000, 0, 0]}]
})";

const char* const kCatalogue = R"(
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
                           px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('S-100', 1, 8300102, 'brakvel', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', 'S-100_OB'),
  ('S-100', 2, 8300103, 'brakvel', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', 'S-100_SB');
CREATE TABLE align_table(name, article, hit_class, dx, dy, dz, rz);
INSERT INTO align_table VALUES ('VQ10-align', 'S-100', 30012, 100, 0, 400, 0);
)";

class StartThroughHost : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("brakvel-start-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name) << content;
        return (dir / name).string();
    }
    fs::path dir;
};

TEST_F(StartThroughHost, ThePlanningSettles) {
    EXPECT_EQ(fixture::FirstChangeOfOneMorePass(kPlanning, Write("catalog.sql", kCatalogue)), "");
}

TEST_F(StartThroughHost, DropOnTheAlignTableAndBesideIt) {
    host::HostOptions o;
    o.planning = Write("planning.json", kPlanning);
    o.catalog = Write("catalog.sql", kCatalogue);
    o.json = (dir / "result.json").string();
    std::ostringstream out, err;
    ASSERT_EQ(host::RunHost(o, out, err), 0) << err.str();
    std::ifstream in(o.json);
    const Json doc = Json::parse(in);

    // The assembly call of the article, expanded into its two parts.
    const Json& start = doc["objects"][0];
    ASSERT_EQ(start["type"], "C_BRAKVEL_START_PO");
    const Json& call = start["children"][0];
    EXPECT_EQ(call["class"], 30000);
    EXPECT_EQ(call["string"]["1000"], "S-100");
    ASSERT_EQ(call["children"].size(), 2u);
    EXPECT_EQ(call["children"][0]["type"], "C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN");
    EXPECT_EQ(call["children"][1]["type"], "C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN");

    // First drop: the align table puts the piece on the console (rotated with it); second drop,
    // without a hit object: the master placement at the drop point.
    const Json& results = doc["results"];
    EXPECT_EQ(results[1]["placed"], true);
    EXPECT_NEAR(results[1]["pos"][0].get<double>(), 2000, 1e-6);
    EXPECT_NEAR(results[1]["pos"][1].get<double>(), 100, 1e-6);
    EXPECT_NEAR(results[1]["pos"][2].get<double>(), 400, 1e-6);
    EXPECT_NEAR(results[1]["rot"][2].get<double>(), 90, 1e-6);
    EXPECT_EQ(results[2]["placed"], true);
    EXPECT_NEAR(results[2]["pos"][0].get<double>(), 5000, 1e-6);

    const plugintest::AlignTableJournal placement("C_BRAKVEL_START_PO::SetAlignByDrop",
                                                  "plugin/C_BRAKVEL_START_PO.cpp");
    // The first drop placed by the table, the second by the master placement.
    std::vector<std::string> expected = placement.ByTable(start["id"].get<long>());
    for (const std::string& line : placement.ByMaster(start["id"].get<long>()))
        expected.push_back(line);
    EXPECT_EQ(fixture::SampleRun::Journal(doc), expected);
}

} // namespace
