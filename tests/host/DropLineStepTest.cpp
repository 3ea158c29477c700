// The generated-line step of a drop recomputes the line containers the drop may have changed and
// leaves the others as they stand: those whose run or mirror the step changed, those with a
// member the drop recomputed, and those whose run lies near either or near the dropped object.
// With the plug-in, on rows of the samples, the scene it leaves is the one a step recomputing
// every container leaves.
#include "CatalogLoader.h"
#include "PlanningReader.h"
#include "ResultWriter.h"
#include "StepRunner.h"

#include "fixture.h"
#include "host_fake_plugin.h"

#include "HostNumbers.h"

#include "ZrCatalogTools/ClGenTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelEntry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class DropLineStep : public fixture::SceneTest {
protected:
    void SetUp() override {
        scene.useFactory(hostfake::CreateInstance, hostfake::DeleteInstance);
        scene.loadCatalog(R"(
            CREATE TABLE genline_item(key, seq, class_id, name, main_key, index_key,
                                      dx, dy, dz, px, py, pz);
            INSERT INTO genline_item VALUES ('K', 1, 8300147, 'brakvel', 147, 0, 'L', 'D', '19',
                                             '0', '0', '0');
        )");
        // Three rows of wardrobes under their cornices, and a row of consoles under one plate.
        for (const char* row : {"a", "b", "c"})
            for (int i = 0; i < 3; ++i)
                scene.add(hostfake::WARDROBE, row + std::to_string(i))
                    .dim(1000, 600, 2200)
                    .pos(1000.0 * i, 3000.0 * (row[0] - 'a'), 0)
                    .str(VAR_ZR_PROGRAMM_S, "VQ10");
        for (int i = 0; i < 3; ++i) {
            CPO_ZR* console = scene.add(12345, "k" + std::to_string(i))
                                  .dim(800, 500, 700)
                                  .pos(800.0 * i, 9000, 0);
            ClGenTools::AddGenlineByKey(console, "K", "");
        }
        scene.add(hostfake::START, "s").dim(500, 500, 800).pos(0, 20000, 0);
        // An object whose cornice line lies away from its box, with a child.
        CPO_ZR* p = scene.add(12345, "p").dim(500, 500, 700).pos(0, 12000, 0);
        CGenLine line;
        CZrMath3D::PSet(line.A, 5000, 0, 700);
        CZrMath3D::PSet(line.B, 6000, 0, 700);
        CZrMath3D::PSet(line.C, 5000, 40, 700);
        line.m_lKind = 123;
        line.m_lClassId = hostfake::CORNICE;
        line.m_dProfileDepth = hostfake::CORNICE_DEPTH;
        line.m_dProfileHeight = hostfake::CORNICE_HEIGHT;
        line.SetPolyIdGuid("kranzleiste");
        p->GetGenLines().Add(line);
        scene.child(p, 1, 0, 30016).dim(100, 100, 100);
        scene.hostScene().SetName(p->GetChildren()[0].obj, "pc");
        scene.pass(3);
    }

    // The first owner of each line container, with the run counter of what the container holds.
    std::map<std::string, long> Runs() {
        std::map<std::string, long> runs;
        for (CPO_ZR* container : scene.hostScene().LineContainers()) {
            const CPO_ZR* built = container->GetChildren().at(0).obj;
            std::string owner = built->GetStringLocal(VAR_ZR_GENLINE_EIGNER_GUID_S, "");
            if (owner.empty())
                owner = built->GetTableContainerString()
                            .FindTable(host::GENLINE_PART_OWNER_TABLE)
                            ->GetString(0, 0, "");
            runs[scene.hostScene().Ref(platform::FindObjectByGuid(owner))] =
                built->RunCounterGetRunCounterThisSession();
        }
        return runs;
    }

    // The first owners of the containers a drop step recomputed.
    std::set<std::string> RecomputedBy(const std::string& drop) {
        const std::map<std::string, long> before = Runs();
        const auto steps = host::PlanningReader(scene.hostScene(), "p.json")
                               .ReadText("{\"steps\": [" + drop + "]}");
        const host::Json results = runner.Run(steps);
        EXPECT_FALSE(runner.Failed()) << results.dump();
        std::set<std::string> recomputed;
        for (const auto& [owner, runs] : Runs()) {
            auto was = before.find(owner);
            if (was == before.end() || was->second != runs)
                recomputed.insert(owner);
        }
        return recomputed;
    }

    host::StepRunner runner{scene.hostScene(), scene.loop()};
};

TEST_F(DropLineStep, RecomputesTheContainersOfTheRowsItChanged) {
    // a2 leaves the end of row a for the end of row c: both runs change, row b's does not.
    EXPECT_EQ(RecomputedBy(R"({"drop": "a2", "at": [3000, 6000, 0], "hit": "c2"})"),
              (std::set<std::string>{"a0", "c0"}));
}

TEST_F(DropLineStep, RecomputesTheContainerOfAMemberDroppedWhereItStood) {
    // b1's line is as it was, but b1 was recomputed: its cornice reads it.
    EXPECT_EQ(RecomputedBy(R"({"drop": "b1", "at": [1000, 3000, 0], "hit": "b0"})"),
              (std::set<std::string>{"b0"}));
    // So for a member far from its line, or whose child was dropped (a child's run may write
    // into it).
    EXPECT_EQ(RecomputedBy(R"({"drop": "p", "at": [0, 12000, 0]})"), (std::set<std::string>{"p"}));
    EXPECT_EQ(RecomputedBy(R"({"drop": "pc", "at": [0, 12000, 0]})"), (std::set<std::string>{"p"}));
}

TEST_F(DropLineStep, RecomputesAContainerNearTheDroppedObject) {
    // s holds no line, but its parts may probe what stands beside them.
    EXPECT_EQ(RecomputedBy(R"({"drop": "s", "at": [2410, 9000, 0]})"),
              (std::set<std::string>{"k0"}));
    EXPECT_EQ(RecomputedBy(R"({"drop": "s", "at": [0, 20000, 0]})"), (std::set<std::string>{"k0"}));
    EXPECT_EQ(RecomputedBy(R"({"drop": "s", "at": [0, 30000, 0]})"), std::set<std::string>{});
}

TEST_F(DropLineStep, RecomputesAContainerWhoseMirrorOrPartsTheStepChanged) {
    // Values of a first owner and the depth of a console change outside the drop: the step
    // carries them into their containers, which are then recomputed.
    scene.hostScene().FindByRef("c0")->AddString(777, "changed", true);
    scene.hostScene().FindByRef("k0")->SetDimY(450);
    EXPECT_EQ(RecomputedBy(R"({"drop": "s", "at": [0, 30000, 0]})"),
              (std::set<std::string>{"c0", "k0"}));
    EXPECT_EQ(RecomputedBy(R"({"drop": "s", "at": [0, 20000, 0]})"), std::set<std::string>{});
}

TEST_F(DropLineStep, AfterAStepThatChangesTheSceneOutsideRecomputesRecomputesEveryContainer) {
    // A removal or a menu call changes objects no drop recomputes: the drop after it brings
    // every container up to date, as a pass does; the next one is selective again.
    const std::set<std::string> all = {"a0", "b0", "c0", "k0", "p"};
    EXPECT_EQ(RecomputedBy(R"({"remove": "pc"}, {"drop": "s", "at": [0, 30000, 0]})"), all);
    EXPECT_EQ(RecomputedBy(R"({"drop": "s", "at": [0, 20000, 0]})"), std::set<std::string>{});
    EXPECT_EQ(RecomputedBy(R"({"menu": "s", "id": 4070}, {"drop": "s", "at": [0, 30000, 0]})"),
              all);
    EXPECT_EQ(RecomputedBy(R"({"print": [50]}, {"drop": "s", "at": [0, 20000, 0]})"), all);
}

// ---- the same scene as a step recomputing every container leaves, with the plug-in

using host::Json;

Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return Json::parse(in);
}

// The sample's objects n times, copy c moved by c * dy and its names prefixed "c<c>-".
Json Copies(const std::string& sample, int n, double dy) {
    const Json planning =
        ReadJson(std::string(BRAKVEL_EXAMPLES_DIR) + "/" + sample + "_planning.json");
    Json objects = Json::array();
    for (int c = 0; c < n; ++c)
        for (Json o : planning["objects"]) {
            o.erase("guid");
            if (c > 0 && o.contains("name"))
                o["name"] = "c" + std::to_string(c) + "-" + o["name"].get<std::string>();
            if (!o.contains("pos"))
                o["pos"] = {0, 0, 0};
            o["pos"][1] = o["pos"][1].get<double>() + c * dy;
            objects.push_back(o);
        }
    return objects;
}

// Rows of ten wardrobes like the row sample's first one, 3 m apart, named w0, w1, ...
Json Rows(int rows) {
    const Json wardrobe =
        ReadJson(std::string(BRAKVEL_EXAMPLES_DIR) + "/row_planning.json")["objects"][0];
    Json objects = Json::array();
    for (int i = 0; i < 10 * rows; ++i) {
        Json w = wardrobe;
        w["name"] = "w" + std::to_string(i);
        w["pos"] = {(i % 10) * 1000.0, (i / 10) * 3000.0, 0};
        objects.push_back(w);
    }
    return objects;
}

// A scene, its drops, and before which of them an object's string variable is set (as a user
// changes a property before dropping).
struct Edit {
    size_t beforeDrop;
    const char* object;
    long index;
    const char* value;
};
struct DropScene {
    const char* name;
    const char* catalog; // a sample's catalogue
    std::function<Json()> objects;
    std::vector<Json> drops;
    std::vector<Edit> edits;
};

void PrintTo(const DropScene& s, std::ostream* os) { *os << s.name; }

// The result of three passes and the scene's drops, without the sinks (a step recomputing fewer
// containers writes fewer trace lines); lineRuns counts the recomputes of everything below the
// line containers.
Json Dropped(const DropScene& s, host::RunLoop::DropLines lines, long& lineRuns) {
    fixture::Scene scene;
    scene.useFactory(CreateInstanceLO, DeleteInstanceLO);
    host::CatalogLoader::LoadFile(std::string(BRAKVEL_EXAMPLES_DIR) + "/" + s.catalog +
                                  "_catalog.sql");
    scene.loop().SetDropLines(lines);
    Json steps = Json::array({{{"recompute", 3}}});
    for (const Json& d : s.drops)
        steps.push_back(d);
    const Json planning = {
        {"objects", s.objects()}, {"scene", {{"string", {{"35001", "de"}}}}}, {"steps", steps}};
    const std::vector<host::PlanningStep> read =
        host::PlanningReader(scene.hostScene(), s.name).Read(planning);
    host::StepRunner runner(scene.hostScene(), scene.loop());
    Json results = Json::array();
    for (size_t i = 0; i < read.size(); ++i) {
        for (const Edit& e : s.edits)
            if (e.beforeDrop + 1 == i)
                scene.hostScene().FindByRef(e.object)->AddString(e.index, e.value, true);
        results.push_back(runner.RunStep(read[i], static_cast<long>(i + 1)));
    }
    lineRuns = 0;
    for (CPO_ZR* container : scene.hostScene().LineContainers())
        for (CPO_ZR* o : host::HostScene::Subtree(container))
            lineRuns += o->RunCounterGetRunCounterThisSession();
    Json doc = host::ResultWriter(scene.hostScene()).Document(read, results);
    doc.erase("sinks");
    return doc;
}

class DropAsFullStep : public ::testing::TestWithParam<DropScene> {};

TEST_P(DropAsFullStep, LeavesTheSceneAStepOverEveryContainerLeaves) {
    const DropScene& s = GetParam();
    long selectiveRuns = 0, fullRuns = 0;
    const Json selective = Dropped(s, host::RunLoop::DropLines::Touched, selectiveRuns);
    const Json full = Dropped(s, host::RunLoop::DropLines::All, fullRuns);
    ASSERT_FALSE(full["lines"].empty());
    EXPECT_EQ(selective["results"], full["results"]);
    EXPECT_EQ(selective["objects"], full["objects"]);
    EXPECT_EQ(selective["lines"], full["lines"]);
    EXPECT_EQ(selective, full); // the rest (room, scene)
    // It did leave containers out.
    EXPECT_LT(selectiveRuns, fullRuns);
}

Json DropAt(const char* object, double x, double y, const char* hit = nullptr) {
    Json d = {{"drop", object}, {"at", {x, y, 0}}};
    if (hit)
        d["hit"] = hit;
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Samples, DropAsFullStep,
    ::testing::Values(
        // From the end of one row to the end of another and back; the last of a row dropped
        // where it stands with another carcass finish, which its cornice piece takes.
        DropScene{"rows",
                  "row",
                  [] { return Rows(4); },
                  {DropAt("w9", 10000, 9000, "w39"), DropAt("w19", 9000, 3000, "w18"),
                   DropAt("w9", 9000, 0, "w8")},
                  {{1, "w19", 500, "eiche"}}},
        DropScene{"lit cornices",
                  "kranzled",
                  [] { return Copies("kranzled", 3, 4000); },
                  {DropAt("led-11", 10450, 9400, "c2-led-11"),
                   DropAt("c1-led-11", 9500, 5400, "c1-led-10"),
                   DropAt("led-11", 9500, 1400, "led-10")},
                  {{1, "c1-led-11", 500, "eiche"}}},
        DropScene{"corner rows",
                  "cornerrow",
                  [] { return Copies("cornerrow", 2, 5000); },
                  {DropAt("row-2", 3200, 6400, "c1-row-2"), DropAt("row-2", 2200, 1400, "row-1"),
                   DropAt("c1-row-2", 2200, 6400, "c1-row-1")},
                  {}},
        DropScene{"cover plates",
                  "freeplate",
                  [] { return Copies("freeplate", 3, 3000); },
                  {DropAt("console-2", 20000, 0), DropAt("console-2", 800, 1600, "gap-between"),
                   DropAt("c1-gap-end", 1300, 1600 + 3000)},
                  {}}),
    [](const ::testing::TestParamInfo<DropScene>& info) {
        std::string n;
        for (const char* p = info.param.name; *p; ++p)
            n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

} // namespace
