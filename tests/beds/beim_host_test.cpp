// The companion sample end to end through the host program and the plug-in it loads through its
// entry points: two consoles on their plinths with a planning gap between them, one wooden cover
// plate over all three from the host's generated-line step, and a panel top dropped onto a
// console and printed.
#include "journal.h"
#include "plugin_support.h"
#include "sample_run.h"

#include "HostProgram.h"
#include "PlanningStep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using host::Json;

// Returns the first object whose "name" field equals the given name, or nullptr when none does.
// Callers assert on the result before dereferencing it.
const Json* Named(const Json& objects, const std::string& name) {
    for (const Json& o : objects)
        if (o.value("name", "") == name)
            return &o;
    return nullptr;
}

// Looks only at the direct "children" of the parent. A child matches when its "slot" array is
// exactly [main, index]. Returns nullptr when the parent has no "children" key or no child sits at
// that slot.
const Json* AtSlot(const Json& parent, long main, long index) {
    if (!parent.contains("children"))
        return nullptr;
    for (const Json& c : parent["children"])
        if (c["slot"][0] == main && c["slot"][1] == index)
            return &c;
    return nullptr;
}

// Runs the whole host program once in SetUp for every test. Each test then reads only the parsed
// result document in doc.
class CompanionSample : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the directory name keeps concurrent runs of the suite from writing the
        // same result file. TearDown removes the directory again.
        dir = fs::temp_directory_path() / ("brakvel-companion-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        host::HostOptions o;
        // BRAKVEL_EXAMPLES_DIR is a string literal, so adjacent-literal concatenation joins it to
        // the file name at compile time.
        o.planning = BRAKVEL_EXAMPLES_DIR "/companion_planning.json";
        o.catalog = BRAKVEL_EXAMPLES_DIR "/companion_catalog.sql";
        o.json = (dir / "result.json").string();
        std::ostringstream out, err;
        // A fatal failure here ends SetUp, and the test body is then not run. The host's error
        // stream is attached to the failure message.
        ASSERT_EQ(host::RunHost(o, out, err), 0) << err.str();
        std::ifstream in(o.json);
        // Reads back the JSON file the host wrote to o.json. Parsing throws if the file is missing
        // or malformed.
        doc = Json::parse(in);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    Json doc;
};

TEST_F(CompanionSample, ConsolesStandOnTheirPlinthsUnderOnePlate) {
    // Empty sinks mean no exception was caught and nothing was traced during the whole run.
    EXPECT_TRUE(doc["sinks"]["catch"].empty());
    EXPECT_TRUE(doc["sinks"]["trace"].empty());
    const Json& objects = doc["objects"];
    // Both consoles get the same checks; SCOPED_TRACE tags each failure with the console's name.
    for (const char* name : {"console-left", "console-right"}) {
        SCOPED_TRACE(name);
        const Json* console = Named(objects, name);
        ASSERT_NE(console, nullptr);
        // A z of 60 is what places the console on its plinth rather than on the floor.
        EXPECT_EQ((*console)["pos"][2], 60);
        EXPECT_EQ((*console)["string"]["10542"], "weissNK-50E");
        const Json* feet = AtSlot(*console, 15, 0);
        ASSERT_NE(feet, nullptr);
        EXPECT_EQ((*feet)["string"]["1000"], "holz_fuss");
        EXPECT_EQ((*feet)["children"].size(), 2u);
        ASSERT_NE(AtSlot(*console, 61, 1), nullptr);
        // This child's value is read from its "temp" section, not from its "string" section.
        EXPECT_EQ((*AtSlot(*console, 61, 1))["temp"]["string"]["2000"], "weissFUSS-4");
        // No "redbox" key means no message was posted on the console.
        EXPECT_FALSE(console->contains("redbox"));
    }
    const Json* gap = Named(objects, "gap");
    ASSERT_NE(gap, nullptr);
    EXPECT_FALSE(gap->contains("redbox"));

    // One line container, mirroring the first console, with the plate over the whole row.
    ASSERT_EQ(doc["lines"].size(), 1u);
    const Json& container = doc["lines"][0];
    // The plate is a direct child of the line container, at slot [147, 0].
    const Json* plate = AtSlot(container, 147, 0);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ((*plate)["type"], "C_BRAKVEL_BEIM_CL_ABDECKPLATTE");
    // The arrays are compared as whole JSON values, so the length and every double must match
    // exactly.
    EXPECT_EQ((*plate)["dim"], Json::parse("[1300.0, 400.0, 19.0]"));
    EXPECT_EQ((*plate)["pos"], Json::parse("[0.0, 1600.0, 660.0]"));
    // One row per object the plate covers, with the guid in the first column, in row order left
    // console, gap, right console.
    const Json& owners = (*plate)["tables"]["ZR_GENLINE_PART_OWNER"];
    ASSERT_EQ(owners.size(), 3u);
    EXPECT_EQ(owners[0][0], (*Named(objects, "console-left"))["guid"]);
    EXPECT_EQ(owners[1][0], (*gap)["guid"]);
    EXPECT_EQ(owners[2][0], (*Named(objects, "console-right"))["guid"]);
    EXPECT_EQ((*AtSlot(*plate, 147, 1471))["string"]["1000"], "ABDECKPLATTE_Holz");
    EXPECT_EQ((*AtSlot(*plate, 14710, 1))["temp"]["string"]["2000"], "eicheAP-HOLZ-240");
    // Neither slot exists on the plate, so both lookups must come back empty.
    EXPECT_EQ(AtSlot(*plate, 99, 99), nullptr);
    EXPECT_EQ(AtSlot(*plate, 999, 999), nullptr);
}

TEST_F(CompanionSample, ThePanelIsDroppedOntoTheConsoleAndThePlatePrintsItsDiagonal) {
    // Results are indexed by planning step: [1] is the drop, and [2] below is the print.
    const Json& drop = doc["results"][1];
    EXPECT_EQ(drop["placed"], true);
    EXPECT_EQ(drop["hit"], "console-right");
    // Its back-left corner on the console's back-left top corner.
    EXPECT_EQ(drop["pos"], Json::parse("[800.0, 1970.0, 660.0]"));
    const Json* panel = Named(doc["objects"], "panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ((*panel)["string"]["10542"], "weissP50");
    EXPECT_FALSE(panel->contains("redbox")); // as wide as the console below

    // Builds the journal lines expected from the panel's SetAlignByDrop, taken from the plug-in
    // source file. The sample run's journal must equal exactly the lines for the panel's id.
    const plugintest::AlignTableJournal placement(
        "C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::SetAlignByDrop",
        "beds/C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO.cpp");
    EXPECT_EQ(fixture::SampleRun::Journal(doc), placement.ByMaster((*panel)["id"].get<long>()));

    // Counting the matching views makes sure exactly one plate view was printed, so the checks
    // inside the loop actually ran.
    long plates = 0;
    for (const Json& v : doc["results"][2]["views"]) {
        if (v["class"] != 8300147)
            continue;
        ++plates;
        EXPECT_EQ(v["result"], 1);
        const Json& points = v["graphic"]["info_points"];
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0]["type"], 24);
        EXPECT_EQ(points[1]["type"], 4);
        // The second entry of the first info point's polygon carries the plate's dimensions.
        EXPECT_EQ(points[0]["poly"][1], Json::parse("[1300.0, 400.0, 19.0]"));
    }
    EXPECT_EQ(plates, 1);
}

} // namespace
