/*
 * Exercises the host program from end to end, mostly in-process: each test fills host::HostOptions
 * with paths in a scratch directory and runs host::RunHost through the fixture's Run. It then
 * checks the exit code, the summary captured in out, the one-line error in err, and the JSON
 * result read back from disk. Many tests feed a written result back in as the next planning and
 * compare the two scenes, so a saved result must reproduce its own run. Tests that need a real
 * process launch the built executable through popen or fork and exec: options, signals, resource
 * limits and a closed standard output. The exit codes checked are 0 for success, 1 for a failed
 * step or exhausted memory, 2 for bad input and 3 for a result that cannot be written.
 */
#include "HostProgram.h"
#include "PlanningStep.h"
#include "plugin/BrakvelKeys.h"

#include "scratch_dir.h"
#include "without_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fuzz::WithoutIds;
using host::Json;

// Shares one directory and two capture streams between the helpers and the tests. The directory is
// made anew before each test and removed after it, so no test sees another's files.
class HostProgramTest : public ::testing::Test {
protected:
    void SetUp() override { dir = fixture::FreshTestDir("brakvel-host-run"); }
    // remove_all also takes away the FIFO, the symlink, the folder and any result files that tests
    // create inside dir.
    void TearDown() override { fs::remove_all(dir); }

    // Creates or truncates the file and returns its full path, ready to put into HostOptions. The
    // temporary ofstream is flushed and closed at the end of its statement, so the host can read
    // the file at once.
    std::string Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name) << content;
        return (dir / name).string();
    }
    // Runs the host with the stand-in plug-in unless another one is named.
    int Run(host::HostOptions o, bool realPlugin = false) {
        // Both streams are emptied so that each call's assertions see only that call's text; tests
        // that call Run several times in a row depend on this.
        out.str("");
        err.str("");
        // The swap happens only while the default is still set, so a path a test names itself,
        // such as a missing .so file, is passed through unchanged.
        if (o.plugin == BRAKVEL_DEFAULT_PLUGIN && !realPlugin)
            o.plugin = BRAKVEL_FAKE_PLUGIN;
        // The returned int is the exit code the tests compare against 0, 1 and 2.
        return host::RunHost(o, out, err);
    }
    // Json::parse throws on malformed text, which gtest reports as a failure of the test that read
    // it.
    Json ReadJson(const std::string& path) {
        std::ifstream in(path);
        return Json::parse(in);
    }

    // Runs o with the library, then its result again: both end with exit 0 and give the same
    // scene (ExpectSameScene).
    void ExpectRunsAgainToTheSameScene(host::HostOptions o);

    fs::path dir;
    // out receives the summary and err the error line; the tests match substrings of both.
    std::ostringstream out, err;
};

// Three objects, one wall and four steps. The summary numbers the steps from 1, so the drop is
// "2:" and the menu is "4:". String 8300001 on start-1 names assembly S-100 from kCatalogue; a
// later test erases it to stop that call being made.
const char* kPlanning = R"({
  "objects": [
    {"class": 8300133, "name": "start-1", "dim": [600, 580, 720],
     "string": {"10500": "VQ10", "8300001": "S-100"}},
    {"class": 8300130, "name": "row-1", "dim": [1000, 600, 2200], "pos": [2000, 0, 0]},
    {"class": 8300130, "name": "row-2", "dim": [1000, 600, 2200], "pos": [3000, 0, 0]}],
  "scene": {"string": {"35001": "de"}},
  "room": {"walls": [{"name": "wall-1", "dim": [5000, 100, 2500], "pos": [0, -100, 0]}]},
  "steps": [{"recompute": 3}, {"drop": "start-1", "at": [100, 0, 0]}, {"print": [50]},
            {"menu": "start-1", "id": 4070}]
})";

// One item row for assembly S-100, whose sizes and positions are given as expressions over the
// parent's dimensions rather than as plain numbers.
const char* kCatalogue = R"(
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
                           px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES ('S-100', 1, 8300102, 'brakvel', 1, 0, 'DX', 'DY', '19',
                                  '0', '0', 'DZ-19', '', 'S-100_OB');
)";

TEST_F(HostProgramTest, RunsAPlanningAndSummarisesTheResult) {
    host::HostOptions o;
    o.planning = Write("planning.json", kPlanning);
    o.catalog = Write("catalog.sql", kCatalogue);
    ASSERT_EQ(Run(o), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const std::string s = out.str();
    // The drop step moved start-1 to (100, 0, 0), and the summary line reflects that placement.
    // All checks are substring finds, so neither the order nor the surrounding lines of the
    // summary are fixed.
    EXPECT_NE(s.find("C_FAKE_START_PO (8300133) \"start-1\"  600 x 580 x 720 at (100, 0, 0)"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("messages: FakeStartMessage"), std::string::npos) << s;
    EXPECT_NE(s.find("[10|0] assembly call (30000)"), std::string::npos) << s;
    EXPECT_NE(s.find("assembly \"S-100\""), std::string::npos) << s;
    EXPECT_NE(s.find("[1|0] C_FAKE_PART (8300102)"), std::string::npos) << s;
    EXPECT_NE(s.find("2 x \"ART-VQ10\"  (C_FAKE_START_PO start-1)"), std::string::npos) << s;
    EXPECT_NE(s.find("generated lines:"), std::string::npos) << s;
    EXPECT_NE(s.find("C_FAKE_GENKRANZ (8300145)  2000 x 40 x 60"), std::string::npos) << s;
    EXPECT_NE(s.find("wall (90013) \"wall-1\""), std::string::npos) << s;
    EXPECT_NE(s.find("2: drop start-1, placed"), std::string::npos) << s;
    EXPECT_NE(s.find("4: menu start-1 id 4070: handled"), std::string::npos) << s;
}

TEST_F(HostProgramTest, TheSamplePlanningRunsThroughThePlugin) {
    host::HostOptions o;
    o.planning = BRAKVEL_EXAMPLES_DIR "/sample_planning.json";
    o.catalog = BRAKVEL_EXAMPLES_DIR "/sample_catalog.sql";
    o.json = (dir / "sample.json").string();
    // realPlugin is true, so the library itself handles the shipped sample rather than the fake
    // plug-in.
    ASSERT_EQ(Run(o, true), 0) << err.str();
    const std::string s = out.str();
    for (const char* line :
         {"C_BRAKVEL_START_PO (8300133) \"start-1\"", "C_BRAKVEL_GA_SCHRA_PO (8300130) \"row-1\"",
          "C_BRAKVEL_BETT_PO (8300115) \"bed-1\"", "wall (90013)"})
        EXPECT_NE(s.find(line), std::string::npos) << line << "\n" << s;
    const Json doc = ReadJson(o.json);
    EXPECT_EQ(doc["objects"][3]["class"], 8300115); // given by its type text
    // Three results means one result entry per step of the sample planning.
    EXPECT_EQ(doc["results"].size(), 3u);
}

TEST_F(HostProgramTest, TheJsonResultIsWrittenInTheSerializersOwnLayout) {
    // Written object by object, it must read back and print again to the very same text:
    // commas, indents and empty lists included.
    const std::string empty = Write("empty.json", "{}");
    // Two cases: the sample run through the library, and an empty planning with no catalogue.
    // Because realPlugin is !catalog.empty(), the empty case runs with the fake plug-in.
    const std::pair<std::string, std::string> runs[] = {
        {BRAKVEL_EXAMPLES_DIR "/sample_planning.json", BRAKVEL_EXAMPLES_DIR "/sample_catalog.sql"},
        {empty, ""},
    };
    for (const auto& [planning, catalog] : runs) {
        SCOPED_TRACE(planning);
        host::HostOptions o;
        o.planning = planning;
        o.catalog = catalog;
        o.json = (dir / "layout.json").string();
        ASSERT_EQ(Run(o, !catalog.empty()), 0) << err.str();
        std::ifstream in(o.json);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // dump(2) followed by one newline is the exact byte layout the file must have; any other
        // spacing, line break or empty-list form fails the comparison.
        EXPECT_EQ(text, Json::parse(text).dump(2) + "\n");
    }
}

// Only the insert that names a master gets a "master" key in the result; the master object itself
// has none.
TEST_F(HostProgramTest, TheJsonResultNamesAFittingsMasterWhileItIsInTheScene) {
    host::HostOptions o;
    o.planning = Write("planning.json", R"({"objects": [
        {"class": 12345, "name": "master-1", "dim": [1000, 600, 700]},
        {"class": 12346, "name": "insert-1", "dim": [100, 100, 100], "master": "master-1"}],
        "steps": [{"recompute": 1}]})");
    o.json = (dir / "out.json").string();
    ASSERT_EQ(Run(o), 0) << err.str();
    const Json doc = ReadJson(o.json);
    ASSERT_EQ(doc["objects"].size(), 2u);
    EXPECT_FALSE(doc["objects"][0].contains("master"));
    EXPECT_EQ(doc["objects"][1]["master"], "master-1");
}

TEST_F(HostProgramTest, TheJsonResultRunsAgainToTheSameScene) {
    host::HostOptions o;
    o.planning = Write("planning.json", kPlanning);
    o.catalog = Write("catalog.sql", kCatalogue);
    o.json = (dir / "first.json").string();
    // callLog fills sinks.calls, which is checked below to be non-empty.
    o.callLog = true;
    // The plug-in joins this path with "/page.html", which the check on results[3] expects.
    o.companyData = "/srv/company";
    ASSERT_EQ(Run(o), 0) << err.str();
    const Json first = ReadJson(o.json);
    for (const char* key : {"objects", "room", "scene", "lines", "steps", "results", "sinks"})
        EXPECT_TRUE(first.contains(key)) << key;
    for (const char* sink : {"trace", "catch", "journal", "notices", "calls"})
        EXPECT_TRUE(first["sinks"].contains(sink)) << sink;
    EXPECT_FALSE(first["sinks"]["calls"].empty()); // --call-log
    const Json& start = first["objects"][0];
    EXPECT_EQ(start["type"], "C_FAKE_START_PO");
    EXPECT_EQ(start["name"], "start-1");
    EXPECT_EQ(start["string"]["10500"], "VQ10");
    EXPECT_EQ(start["redbox"][0], "FakeStartMessage");
    EXPECT_EQ(first["scene"]["string"]["35001"], "de");
    EXPECT_EQ(first["room"]["walls"][0]["class"], 90013);
    EXPECT_EQ(first["results"][1]["placed"], true);
    EXPECT_EQ(first["results"][3]["dialogs"][0]["page"], "/srv/company/page.html");
    EXPECT_EQ(first["lines"].size(), 1u);
    // The children the library asked for are made; the assembly's items are the host's.
    const Json* call = nullptr;
    for (const Json& c : start["children"])
        if (c["slot"] == Json::array({10, 0}))
            call = &c;
    ASSERT_NE(call, nullptr);
    EXPECT_EQ((*call)["made"], true);
    ASSERT_FALSE((*call)["children"].empty());
    EXPECT_FALSE((*call)["children"][0].contains("made"));

    // The first result becomes the next planning; the catalogue and call log stay the same.
    o.planning = o.json;
    o.json = (dir / "second.json").string();
    ASSERT_EQ(Run(o), 0) << err.str();
    const Json second = ReadJson(o.json);
    // objects and room are compared through WithoutIds, while scene and steps must match exactly.
    EXPECT_EQ(WithoutIds(second["objects"]), WithoutIds(first["objects"]));
    EXPECT_EQ(WithoutIds(second["room"]), WithoutIds(first["room"]));
    EXPECT_EQ(second["scene"], first["scene"]);
    EXPECT_EQ(second["steps"], first["steps"]);

    // A recompute added to the result builds the lines in place of those read back.
    Json more = second;
    // The added recompute has no done mark, so the third run carries it out on top of the result
    // read back.
    more["steps"].push_back({{"recompute", 1}});
    o.planning = Write("more.json", more.dump());
    o.json = (dir / "third.json").string();
    ASSERT_EQ(Run(o), 0) << err.str();
    const Json third = ReadJson(o.json);
    ASSERT_EQ(third["lines"].size(), 1u);
    // A new GUID shows the line was built afresh rather than copied from the planning, and the
    // equal child count shows the rebuild gives the same content.
    EXPECT_NE(third["lines"][0]["guid"], first["lines"][0]["guid"]);
    EXPECT_EQ(third["lines"][0]["children"].size(), first["lines"][0]["children"].size());
}

// Compares everything a scene holds, lines included. Results are left out because a second run
// reports its steps as carried out before, not as run.
void ExpectSameScene(const Json& first, const Json& second) {
    EXPECT_EQ(WithoutIds(second["objects"]), WithoutIds(first["objects"]));
    EXPECT_EQ(WithoutIds(second["room"]), WithoutIds(first["room"]));
    EXPECT_EQ(second["scene"], first["scene"]);
    EXPECT_EQ(WithoutIds(second["lines"]), WithoutIds(first["lines"]));
    EXPECT_EQ(second["steps"], first["steps"]);
}

// Both runs use the library. first.json and second.json are overwritten on every call, which is
// allowed because each is a regular file and not an input of that run.
void HostProgramTest::ExpectRunsAgainToTheSameScene(host::HostOptions o) {
    o.json = (dir / "first.json").string();
    ASSERT_EQ(Run(o, true), 0) << err.str();
    const Json first = ReadJson(o.json);
    o.planning = o.json;
    o.json = (dir / "second.json").string();
    ASSERT_EQ(Run(o, true), 0) << err.str();
    ExpectSameScene(first, ReadJson(o.json));
}

// Every step is marked done in the result and not repeated when it runs again: a removed
// object, or a drop's hit removed later, no longer stops the result.
TEST_F(HostProgramTest, AResultWithRemovalsRunsAgainToTheSameScene) {
    Json planning = Json::parse(kPlanning);
    // gone-1 only exists to be removed by step 7, the seventh step in the list.
    planning["objects"].push_back({{"class", 12345}, {"name", "gone-1"}, {"dim", {100, 100, 100}}});
    planning["steps"] = Json::parse(R"([{"recompute": 3},
        {"drop": "start-1", "at": [100, 0, 0], "hit": "row-1"}, {"remove": "row-1"},
        {"recompute": 1}, {"menu": "start-1", "id": 4070}, {"print": [50]}, {"remove": "gone-1"},
        {"recompute": 1}])");
    host::HostOptions o;
    o.planning = Write("planning.json", planning.dump());
    o.catalog = Write("catalog.sql", kCatalogue);
    o.json = (dir / "first.json").string();
    ASSERT_EQ(Run(o), 0) << err.str();
    const Json first = ReadJson(o.json);
    // value("done", false) makes a missing key count as false, so every step must carry done:
    // true.
    for (const Json& step : first["steps"])
        EXPECT_EQ(step.value("done", false), true) << step;

    o.planning = o.json;
    o.json = (dir / "second.json").string();
    ASSERT_EQ(Run(o), 0) << err.str();
    const Json second = ReadJson(o.json);
    ExpectSameScene(first, second);
    // results is indexed from 0 while step numbers start at 1, so results[2] is step 3.
    EXPECT_EQ(second["results"][2], Json::parse(R"({"step": 3, "remove": "row-1", "done": true})"));
    EXPECT_EQ(second["results"][5], Json::parse(R"({"step": 6, "print": [50], "done": true})"));
    EXPECT_NE(out.str().find("3: remove row-1: carried out before, not run again"),
              std::string::npos)
        << out.str();

    // A planning that is no result still names only objects it holds.
    planning["objects"].erase(planning["objects"].size() - 1);
    o.planning = Write("edited.json", planning.dump());
    EXPECT_EQ(Run(o), 2);
    EXPECT_NE(err.str().find("steps[6].remove: no object named 'gone-1'"), std::string::npos)
        << err.str();
}

// Every bundled sample's result runs again, through the library, to the same scene.
TEST_F(HostProgramTest, EverySamplesResultRunsAgainToTheSameScene) {
    const std::string suffix = "_planning.json";
    int samples = 0;
    // Pairs each "<name>_planning.json" with "<name>_catalog.sql" in the same folder; for example,
    // row_planning.json goes with row_catalog.sql.
    for (const auto& entry : fs::directory_iterator(BRAKVEL_EXAMPLES_DIR)) {
        const std::string file = entry.path().filename().string();
        // A file named exactly "_planning.json" is skipped because it has no name part, as is any
        // file not ending in the suffix.
        if (file.size() <= suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        SCOPED_TRACE(file);
        ++samples;
        host::HostOptions o;
        o.planning = entry.path().string();
        o.catalog = (entry.path().parent_path() /
                     (file.substr(0, file.size() - suffix.size()) + "_catalog.sql"))
                        .string();
        ExpectRunsAgainToTheSameScene(o);
    }
    // Makes sure the loop found samples at all, so an empty or wrong folder cannot pass unnoticed.
    EXPECT_GT(samples, 0);
}

// A result holds the scene as its run left it, whatever the run ended with: a removal or a menu
// call after the last recompute, a drop whose recompute made children anew, passes that did not
// yet reach every child, or GUIDs at the very end of the range the host numbers its own in.
TEST_F(HostProgramTest, AResultRunsAgainToTheSceneItsRunLeft) {
    struct Variant {
        const char* sample;
        const char* steps; // $1: the sample's first object, $2: its last
        // When null, the sample's own GUID is kept; otherwise it is set on the first object before
        // the run.
        const char* firstGuid;
    };
    const Variant variants[] = {
        {"row", R"([{"recompute": 3}, {"remove": "$1"}])", nullptr},
        {"row", R"([{"recompute": 3}, {"menu": "$2", "id": 4070}])", nullptr},
        {"row", R"([{"recompute": 1}])", nullptr},
        {"corner", R"([{"recompute": 3}, {"drop": "$2", "at": [0, 0, 0]}])", nullptr},
        {"sliding", R"([{"recompute": 2}, {"remove": "$2"}, {"print": [10]}])", nullptr},
        {"row", R"([{"recompute": 3}])", "{00000000-0000-0000-0000-FFFFFFFFFFCD}"},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(std::string(v.sample) + " " + v.steps);
        const fs::path examples = BRAKVEL_EXAMPLES_DIR;
        Json planning = ReadJson((examples / (std::string(v.sample) + "_planning.json")).string());
        std::string steps = v.steps;
        const std::string first = planning["objects"].front()["name"];
        const std::string last = planning["objects"].back()["name"];
        // Only the first occurrence of each mark is replaced, and each steps text uses each mark
        // at most once. For example, "$2" in the "row" menu variant becomes the name of the
        // sample's last object.
        for (auto [mark, name] : {std::pair{"$1", first}, std::pair{"$2", last}})
            if (auto at = steps.find(mark); at != std::string::npos)
                steps.replace(at, 2, name);
        planning["steps"] = Json::parse(steps);
        if (v.firstGuid)
            planning["objects"].front()["guid"] = v.firstGuid;
        host::HostOptions o;
        o.planning = Write("variant.json", planning.dump());
        o.catalog = (examples / (std::string(v.sample) + "_catalog.sql")).string();
        ExpectRunsAgainToTheSameScene(o);
    }
}

// A saved result keeps which children a recompute made: run again without the assembly name,
// the made call goes, while a call the planning gives and no recompute asks for stays.
TEST_F(HostProgramTest, MadeChildrenOfASavedResultGoWhenNoLongerAskedFor) {
    host::HostOptions o;
    o.planning = Write("planning.json", kPlanning);
    o.catalog = Write("catalog.sql", kCatalogue);
    o.json = (dir / "first.json").string();
    ASSERT_EQ(Run(o), 0) << err.str();
    Json doc = ReadJson(o.json);
    Json& start = doc["objects"][0];
    // Erasing the assembly name means the added recompute no longer asks for the made [10, 0]
    // call.
    start["string"].erase("8300001");
    // A call the planning gives itself, with no made mark, in a slot of its own; it must survive
    // the recompute.
    Json given = {{"class", 30000}, {"slot", {10, 5}}, {"string", {{"1000", "S-100"}}}};
    start["children"].push_back(given);
    // The result's steps are carried out: a recompute added to it runs.
    doc["steps"].push_back({{"recompute", 3}});
    std::ofstream(dir / "edited.json") << doc.dump(2);

    o.planning = (dir / "edited.json").string();
    o.json = (dir / "second.json").string();
    ASSERT_EQ(Run(o), 0) << err.str();
    const Json second = ReadJson(o.json);
    std::vector<Json> slots;
    for (const Json& c : second["objects"][0]["children"])
        slots.push_back(c["slot"]);
    // The made call at [10, 0] is gone, the given one at [10, 5] stays, and [14710, 1], which the
    // recompute still asks for, is kept.
    EXPECT_EQ(std::count(slots.begin(), slots.end(), Json::array({10, 0})), 0);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), Json::array({10, 5})), 1);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), Json::array({14710, 1})), 1); // still asked
}

TEST_F(HostProgramTest, BadInputIsOneLineAndExitCode2) {
    host::HostOptions o;
    o.planning = Write("planning.json", R"({"objects": [{"class": 1}, {"class": 2},
        {"class": 8300133, "double": {"10506": "wide"}}]})");
    EXPECT_EQ(Run(o), 2);
    // The error is "<planning path>: <JSON path>: <problem>" on one line. objects[2] is
    // zero-based, the third object. Standard output stays empty, so nothing was summarised before
    // the check failed.
    EXPECT_EQ(err.str(), o.planning + ": objects[2].double.10506: expected a number\n");
    EXPECT_EQ(out.str(), "");

    // The planning is still the bad one, yet the catalogue message is the one that starts err.
    // rfind(…, 0) == 0 tests that err begins with it.
    o.catalog = (dir / "missing.sql").string();
    EXPECT_EQ(Run(o), 2);
    EXPECT_EQ(err.str().rfind(o.catalog + ": cannot open the catalogue", 0), 0u) << err.str();

    o.catalog.clear();
    // With the same bad planning, the plug-in failure is the whole of err, so a plug-in that
    // cannot be loaded is reported ahead of the planning's content.
    o.plugin = (dir / "missing.so").string();
    EXPECT_EQ(Run(o), 2);
    EXPECT_EQ(err.str(), o.plugin + ": cannot load the plug-in: no such file\n");

    // The default is restored, and Run swaps it for the fake plug-in again.
    o.plugin = BRAKVEL_DEFAULT_PLUGIN;
    o.planning = Write("ok.json", "{}");
    // A path inside a folder that does not exist counts as bad input (exit 2), not as the
    // environment failure that has exit 3.
    o.json = (dir / "no-such-dir" / "out.json").string();
    EXPECT_EQ(Run(o), 2);
    EXPECT_EQ(err.str().rfind(o.json + ": cannot write the JSON result", 0), 0u) << err.str();
}

// The JSON result may only go to a new path or replace a regular file that is none of the run's
// inputs; anything else is refused before any work, and a failed run leaves whatever stands at
// the path as it was.
TEST_F(HostProgramTest, TheJsonResultNeverReplacesAnInputOrAnythingButAFile) {
    const std::string planning = Write("planning.json", kPlanning);
    const std::string catalog = Write("catalog.sql", kCatalogue);
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    // The link must be recognised as the planning itself, not as a new path beside it.
    fs::create_symlink(planning, dir / "link-to-planning.json");
    const struct {
        const char* what;
        std::string json;
        const char* says;
    } cases[] = {
        {"the planning", planning, "is the planning"},
        {"the planning through a link", (dir / "link-to-planning.json").string(),
         "is the planning"},
        {"the catalogue", catalog, "is the catalogue"},
        {"the plug-in", BRAKVEL_FAKE_PLUGIN, "is the plug-in"},
        {"a FIFO", fifo, "not a regular file"},
        {"a folder", (dir / "folder").string(), "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::HostOptions o;
        o.planning = planning;
        o.catalog = catalog;
        o.json = c.json;
        std::error_code ec;
        // The error_code overload keeps a missing path from throwing; the type and size recorded
        // here must be unchanged after the refused run.
        const auto before = fs::status(c.json, ec).type();
        const auto size = fs::is_regular_file(c.json) ? fs::file_size(c.json) : 0;
        EXPECT_EQ(Run(o), 2);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(fs::status(c.json, ec).type(), before);
        if (fs::is_regular_file(c.json)) {
            EXPECT_EQ(fs::file_size(c.json), size);
        }
    }
    // The planning still holds its three objects, so no case overwrote it.
    EXPECT_EQ(ReadJson(planning)["objects"].size(), 3u);

    // A failed run leaves an earlier result where it stands and says it is not this run's.
    host::HostOptions o;
    // A string where a class number is expected makes this run fail with exit 2 while an earlier
    // result already stands at the JSON path.
    o.planning = Write("bad.json", R"({"objects": [{"class": "x"}]})");
    o.json = Write("earlier.json", R"({"objects": []})");
    EXPECT_EQ(Run(o), 2);
    EXPECT_EQ(ReadJson(o.json), Json::parse(R"({"objects": []})"));
    EXPECT_NE(err.str().find("not this run's"), std::string::npos) << err.str();
    // The result is written to a ".tmp-" file beside the target, and none may remain after a
    // failed run.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << entry.path();
}

TEST_F(HostProgramTest, CatalogueTextsThatAreNotUtf8StillGiveAJsonResult) {
    host::HostOptions o;
    o.planning = Write("planning.json", kPlanning);
    // Appends a value table whose one value holds byte 0xE4 followed by 'u', which is not valid
    // UTF-8.
    o.catalog = Write("catalog.sql", std::string(kCatalogue) +
                                         "CREATE TABLE assembly_item_value(assembly, seq, kind, "
                                         "id_or_name, value);"
                                         "INSERT INTO assembly_item_value VALUES "
                                         "('S-100', 1, 'S', '500', 'Kiefer gebl\xE4ut');");
    o.json = (dir / "out.json").string();
    ASSERT_EQ(Run(o), 0) << err.str();
    const Json doc = ReadJson(o.json);
    // children[1] of start-1 is the assembly call, and its children[0] is the catalogue item that
    // carries the value.
    const Json& part = doc["objects"][0]["children"][1]["children"][0];
    // The one invalid byte comes back as the three-byte UTF-8 replacement character, and the rest
    // of the text is kept.
    EXPECT_EQ(part["string"]["500"], "Kiefer gebl\xEF\xBF\xBDut");
}

TEST_F(HostProgramTest, AFailedStepGivesExitCode1) {
    host::HostOptions o;
    o.planning = Write("planning.json", R"({"objects": [{"class": 8300104}],
                                            "steps": [{"recompute": 1}]})");
    // A step that fails is not bad input: the run completes with exit 1 and marks the step FAILED
    // in the summary.
    EXPECT_EQ(Run(o), 1);
    EXPECT_NE(out.str().find("FAILED"), std::string::npos) << out.str();
}

TEST_F(HostProgramTest, NoStepsRunsThreePassesAnEmptyListNone) {
    host::HostOptions o;
    o.json = (dir / "out.json").string();
    o.planning = Write("planning.json", R"({"objects": [{"class": 8300133, "name": "s"}]})");
    ASSERT_EQ(Run(o), 0);
    // With no "steps" key, three passes are run and recorded as one step, {"recompute": 3, "done":
    // true}.
    EXPECT_EQ(ReadJson(o.json)["steps"], Json::parse(R"([{"recompute": 3, "done": true}])"));
    EXPECT_EQ(ReadJson(o.json)["objects"][0]["children"].size(), 1u); // the article position
    // An explicit empty list runs nothing: no children are made and results is empty. out.json is
    // replaced, which is allowed for a regular file that is not an input.
    o.planning = Write("empty.json", R"({"objects": [{"class": 8300133}], "steps": []})");
    ASSERT_EQ(Run(o), 0);
    const Json doc = ReadJson(o.json);
    EXPECT_FALSE(doc["objects"][0].contains("children"));
    EXPECT_TRUE(doc["results"].empty());
}

// The program itself: options, help and exit codes.
int Exec(const std::string& args, std::string& output) {
    // Standard error is merged into the pipe, so output holds both streams in the order they were
    // written.
    const std::string cmd = std::string(BRAKVEL_HOST_EXE) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return -1;
    std::array<char, 4096> buf;
    output.clear();
    size_t n;
    // Reads until end of file, which comes when the program closes its output or exits.
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
        output.append(buf.data(), n);
    int status = ::pclose(p);
    // -1 covers both a popen failure and a child that did not exit normally, such as one killed by
    // a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A run stopped by a signal while it works leaves neither a result nor its temporary file.
TEST_F(HostProgramTest, ARunStoppedByASignalLeavesNoTemporaryResult) {
    // 200 rows at x = 0, 1000, …, 199000 with 1000 recompute passes make the run long enough to be
    // stopped while it works.
    std::string planning = R"({"objects": [)";
    for (int i = 0; i < 200; ++i)
        planning += std::string(i ? "," : "") + R"({"class": 8300130, "pos": [)" +
                    std::to_string(1000 * i) + R"(, 0, 0], "dim": [1000, 600, 2200]})";
    planning += R"(], "steps": [{"recompute": 1000}]})";
    const std::string path = Write("long.json", planning);
    const std::string json = (dir / "result.json").string();
    for (const int sig : {SIGTERM, SIGINT, SIGXCPU, SIGXFSZ, SIGABRT, SIGUSR1, SIGALRM}) {
        SCOPED_TRACE(sig);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // In the child, _exit(127) ends it if execl fails, without running the test process's exit
        // handlers or gtest teardown.
        if (pid == 0) {
            ::execl(BRAKVEL_HOST_EXE, BRAKVEL_HOST_EXE, "--json", json.c_str(), path.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        auto temporary = [&] {
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.path().filename().string().find(".tmp-") != std::string::npos)
                    return true;
            return false;
        };
        // Stopped once its temporary result exists (a run ending first leaves nothing to test).
        for (int i = 0; i < 20000 && !temporary(); ++i)
            ::usleep(500);
        ::kill(pid, sig);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The host must still end by the very signal that was sent, not by exit, and must leave
        // neither the temporary file nor the result.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_FALSE(temporary());
        EXPECT_FALSE(fs::exists(json));
    }
}

// Runs the program with args, after prepare ran in the child (limits, descriptors); returns the
// wait status and what it wrote on standard error.
std::pair<int, std::string> RunProgram(const std::vector<std::string>& args,
                                       const std::function<void()>& prepare) {
    int errPipe[2];
    if (::pipe(errPipe) != 0)
        return {-1, ""};
    // The child writes standard error into the pipe before prepare runs, so prepare's own limits
    // and descriptor changes apply to the executed host.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(errPipe[1], 2);
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        prepare();
        // argv[0] is the program path, and the list ends with the nullptr that execv requires.
        std::vector<char*> argv{const_cast<char*>(BRAKVEL_HOST_EXE)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(BRAKVEL_HOST_EXE, argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    std::string err;
    char buf[4096];
    ssize_t n;
    // The parent has closed its write end, so read returns 0 once the child and everything it
    // started have closed theirs.
    while ((n = ::read(errPipe[0], buf, sizeof buf)) > 0)
        err.append(buf, static_cast<size_t>(n));
    ::close(errPipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The raw wait status is returned so callers can tell an exit from a death by signal.
    return {status, err};
}

// Same check as the lambda in the signal test: any directory entry with ".tmp-" in its name counts
// as a leftover temporary.
bool HoldsTemporary(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            return true;
    return false;
}

// A reader of the summary that goes away (`| head`) ends the summary, not the run.
TEST_F(HostProgramTest, AClosedStandardOutputStillGivesTheResult) {
    const std::string json = (dir / "result.json").string();
    const std::string catalogue = Write("cat.sql", kCatalogue);
    const std::string planning = Write("p.json", kPlanning);
    const auto [status, error] = RunProgram({"--catalog", catalogue, "--json", json, planning}, [] {
        // The read end is closed before the write end becomes standard output, so every write to
        // standard output fails with EPIPE or raises SIGPIPE. Since WIFEXITED must hold, the host
        // must not die from SIGPIPE.
        int out[2];
        if (::pipe(out) == 0) {
            ::close(out[0]);
            ::dup2(out[1], 1);
        }
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << error;
    EXPECT_EQ(ReadJson(json)["objects"].size(), 3u);
    EXPECT_FALSE(HoldsTemporary(dir));
}

// A result that cannot be written for want of room is the environment's failure, not bad input:
// its own exit code, one line, nothing left behind.
TEST_F(HostProgramTest, AFullDiskIsAnEnvironmentFailure) {
    const std::string json = (dir / "result.json").string();
    const std::string planning = Write("p.json", kPlanning);
    const auto [status, error] = RunProgram({"--json", json, planning}, [] {
        // The file size limit stands for a full disk: writes past it fail.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    // Exit 3, exactly one newline in the error text, and no result or temporary file left behind.
    EXPECT_EQ(WEXITSTATUS(status), 3) << error;
    EXPECT_NE(error.find("cannot write the JSON result"), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_FALSE(fs::exists(json));
    EXPECT_FALSE(HoldsTemporary(dir));
}

// Memory that runs out is one line and exit code 1, wherever it ran out, and leaves nothing.
TEST_F(HostProgramTest, MemoryThatRunsOutIsOneLineAndExitCode1) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator needs more address space than the limit gives";
#else
    // A planning too wide for the memory, and assemblies that make more objects than fit.
    std::string children;
    // 400000 children in slots [1, 0] … [1, 399999] make the planning itself too large for the
    // limit.
    for (int i = 0; i < 400000; ++i)
        children += std::string(i ? "," : "") + R"({"class": 30016, "slot": [1, )" +
                    std::to_string(i) + "]}";
    std::string assemblies =
        "CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, "
        "dz, px, py, pz, rz, sub_assembly);\n"
        "CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);\n";
    // Assemblies A0 to A3 with 10 items each. The items of A0–A2 are calls that name the next
    // level, and A3's items are plain objects. Each A0 call therefore ends in 10^4 leaves, and 100
    // such calls give 1,000,000 leaves.
    for (int level = 0; level < 4; ++level)
        for (int i = 1; i <= 10; ++i) {
            const std::string a = "'A" + std::to_string(level) + "', " + std::to_string(i);
            assemblies += "INSERT INTO assembly_item VALUES (" + a + ", " +
                          (level == 3 ? "30016" : "30000") + ", '_global', 1, " +
                          std::to_string(i) + ", '1', '1', '1', '0', '0', '0', '', '');\n";
            // Only levels 0–2 get a value row that names the next assembly, so A3's items make no
            // further calls.
            if (level < 3)
                assemblies += "INSERT INTO assembly_item_value VALUES (" + a + ", 'S', '1000', 'A" +
                              std::to_string(level + 1) + "');\n";
        }
    std::string calls;
    for (int i = 0; i < 100; ++i)
        calls += std::string(i ? "," : "") + R"({"class": 30000, "string": {"1000": "A0"}})";
    const std::pair<std::string, std::string> inputs[] = {
        {Write("wide.json", R"({"objects": [{"class": 30016, "children": [)" + children + "]}]}"),
         ""},
        {Write("calls.json", R"({"objects": [)" + calls + "]}"),
         Write("assemblies.sql", assemblies)}};
    const std::string json = (dir / "result.json").string();
    for (const auto& [planning, catalogue] : inputs) {
        SCOPED_TRACE(planning);
        std::vector<std::string> args = {"--json", json, planning};
        if (!catalogue.empty())
            args.insert(args.begin(), {"--catalog", catalogue});
        const auto [status, error] = RunProgram(args, [] {
            // Each needs over 600 MB.
            const rlimit limit{450u << 20, 450u << 20};
            ::setrlimit(RLIMIT_AS, &limit);
        });
        ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << error;
        EXPECT_EQ(WEXITSTATUS(status), 1) << error;
        // The message must start err and be its only line, whichever input ran out of memory.
        EXPECT_EQ(error.rfind("brakvel-host: memory ran out", 0), 0u) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        EXPECT_FALSE(fs::exists(json));
        EXPECT_FALSE(HoldsTemporary(dir));
    }
#endif
}

// A result name of the longest length a name may have is written: the temporary file beside it
// has a name of its own.
TEST_F(HostProgramTest, AResultNameOfTheLongestLegalLengthIsWritten) {
    host::HostOptions o;
    o.planning = Write("p.json", kPlanning);
    // 255 bytes is the usual per-name limit on Linux file systems, so the temporary name cannot be
    // this name lengthened.
    o.json = (dir / std::string(255, 'r')).string();
    ASSERT_EQ(Run(o), 0) << err.str();
    EXPECT_EQ(ReadJson(o.json)["objects"].size(), 3u);
    EXPECT_FALSE(HoldsTemporary(dir));
}

// The company data path of the option is the one the plug-in builds its dialog page from; the
// summary lists the dialog and what the menu left on the scene object.
TEST_F(HostProgramTest, TheCompanyDataOptionReachesTheDialogPage) {
    host::HostOptions o;
    o.planning = Write("planning.json", kPlanning);
    o.catalog = Write("catalog.sql", kCatalogue);
    o.json = (dir / "result.json").string();
    // The backslash path is kept as given and joined with "/", giving "D:\firma/page.html".
    o.companyData = "D:\\firma";
    ASSERT_EQ(Run(o), 0) << err.str();
    const Json result = ReadJson(o.json);
    // The menu is the last step, so its result is results.back().
    const Json& menu = result["results"].back();
    ASSERT_EQ(menu["dialogs"].size(), 1u);
    EXPECT_EQ(menu["dialogs"][0]["page"], "D:\\firma/page.html");
    EXPECT_NE(out.str().find("     dialog mode 10 page D:\\firma/page.html\n"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("     scene string 8300781 = \"shown\"\n"), std::string::npos);
}

TEST_F(HostProgramTest, TheProgramExplainsItsOptionsAndChecksThem) {
    std::string output;
    EXPECT_EQ(Exec("--help", output), 0);
    for (const char* option : {"--plugin", "--catalog", "--json", "--company-data", "--call-log",
                               "PLANNING", "Exit codes"})
        EXPECT_NE(output.find(option), std::string::npos) << option;
    // With no arguments the whole output is one fixed line, and the exit code is 2.
    EXPECT_EQ(Exec("", output), 2);
    EXPECT_EQ(output, "brakvel-host: PLANNING is required (see --help)\n");
    EXPECT_EQ(Exec("--frobnicate x.json", output), 2);
    const std::string planning = Write("p.json", kPlanning);
    // Naming the fake plug-in with --plugin runs the planning through it, as the class name in the
    // output shows.
    EXPECT_EQ(Exec(std::string("--plugin ") + BRAKVEL_FAKE_PLUGIN + " " + planning, output), 0)
        << output;
    EXPECT_NE(output.find("C_FAKE_START_PO"), std::string::npos);
}

// The program keeps its scene until the process exits instead of taking it apart: what it
// prints and writes is still all of it, the same as a run in this process that takes its scene
// apart, and it exits as that run returns.
TEST_F(HostProgramTest, TheProgramsOutputIsCompleteWhenItKeepsItsSceneUntilExit) {
    const std::string examples = BRAKVEL_EXAMPLES_DIR;
    host::HostOptions o;
    o.catalog = examples + "/row_catalog.sql";
    o.planning = examples + "/row_planning.json";
    o.json = (dir / "kept.json").string();
    std::string output;
    // The executable runs without --plugin, so it uses the default plug-in, the same one Run(o,
    // true) uses here.
    const int code =
        Exec("--catalog " + o.catalog + " --json " + o.json + " " + o.planning, output);
    const Json kept = ReadJson(o.json);
    o.json = (dir / "taken-apart.json").string();
    ASSERT_EQ(code, Run(o, true)) << output;
    // output also holds standard error, so this equality means the executable printed exactly the
    // in-process summary and no error text.
    EXPECT_EQ(output, out.str());
    EXPECT_EQ(kept, ReadJson(o.json));
}

} // namespace
