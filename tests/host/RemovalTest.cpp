// Objects that leave the scene during a run: a set member that fails its combination check, an
// object a planning takes away between steps. Nothing that pointed at them may read them
// afterwards. The sliding-door sample, changed here and there, runs through the real host
// program as a child process, so that a read of freed memory shows as the sanitizer build's
// report (or, in a plain build, as a wrong result) without taking the test program down.
#include "run_host.h"

#include "PlanningStep.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::Json;

const std::string kExamples = BRAKVEL_EXAMPLES_DIR;

class Removal : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fixture::FreshTestDir("brakvel-removal");
        std::ifstream in(kExamples + "/sliding_planning.json");
        planning = Json::parse(in);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The object named name anywhere in the tree of objects (null when none).
    static Json* Named(Json& objects, const std::string& name) {
        for (Json& o : objects) {
            if (o.value("name", "") == name)
                return &o;
            if (o.contains("children"))
                if (Json* c = Named(o["children"], name))
                    return c;
        }
        return nullptr;
    }
    Json& Object(const std::string& name) {
        Json* o = Named(planning["objects"], name);
        EXPECT_NE(o, nullptr) << name;
        static Json none;
        return o ? *o : none;
    }
    // The result object at slot (main, index) under o, null when none.
    static const Json* Child(const Json& o, long main, long index) {
        if (!o.contains("children"))
            return nullptr;
        for (const Json& c : o["children"])
            if (c.value("slot", Json()) == Json::array({main, index}))
                return &c;
        return nullptr;
    }
    static std::string Str(const Json* o, const char* index) {
        return o && o->contains("string") ? (*o)["string"].value(index, std::string("<none>"))
                                          : std::string("<none>");
    }

    // Runs the planning p with the sliding-door catalogue; the result is read into result. The
    // run must end normally and without a sanitizer report.
    void Run(const Json& p, const std::string& tag = "run") {
        const fs::path planningFile = dir / (tag + "-planning.json");
        const fs::path json = dir / (tag + "-result.json");
        std::ofstream(planningFile) << p.dump(1);
        const fuzz::HostRun r = fuzz::RunHost(BRAKVEL_HOST_EXE,
                                              {"--plugin", BRAKVEL_PLUGIN_LIB, "--catalog",
                                               kExamples + "/sliding_catalog.sql", "--json",
                                               json.string(), planningFile.string()},
                                              300.0);
        ASSERT_FALSE(r.timedOut);
        ASSERT_EQ(r.signal, 0) << r.err.substr(0, 4000);
        ASSERT_FALSE(fuzz::HasSanitizerReport(r.err)) << r.err.substr(0, 6000);
        ASSERT_EQ(r.exitCode, 0) << r.err.substr(0, 4000);
        std::ifstream in(json);
        result = Json::parse(in);
    }
    // The interior mirror of the three-door wardrobe in the last result, and its assembly name.
    const Json* Mirror() const {
        for (const Json& o : result["objects"])
            if (o.value("name", "") == "sts")
                return Child(o, 60, 1);
        return nullptr;
    }
    std::string MirrorAssembly() const {
        const Json* m = Mirror();
        return Str(m ? Child(*m, 10, 0) : nullptr, "1000");
    }

    fs::path dir;
    Json planning;
    Json result;
};

// The mirror's master stands in the oak member of the set, which the set's combination check
// removes in the first pass: from then on the mirror has no master (x = 0, the left variant).
TEST_F(Removal, AnInsertWhoseMasterWentWithItsWardrobeHasNoMaster) {
    Json& oak = Object("group-oak");
    oak["children"] = Json::array({{{"class", 100030},
                                    {"name", "oak-master"},
                                    {"slot", {61, 1}},
                                    {"pos", {1600, 0, 0}},
                                    {"dim", {760, 4, 2000}}}});
    Object("mirror")["master"] = "oak-master";
    ASSERT_NO_FATAL_FAILURE(Run(planning));
    EXPECT_EQ(MirrorAssembly(), "innenspiegel_L");
    // The result keeps the link to no master, so that it runs again as it stood.
    ASSERT_NE(Mirror(), nullptr);
    ASSERT_TRUE(Mirror()->contains("master"));
    EXPECT_TRUE((*Mirror())["master"].is_null());
    ASSERT_NO_FATAL_FAILURE(Run(Json(result), "again"));
    EXPECT_EQ(MirrorAssembly(), "innenspiegel_L");
}

// Objects a user takes away between steps: whatever referred to them (a fitting-master link, a
// drop's hit, a neighbour found by a probe, a generated line's owner, a set's member) carries on
// without them in the passes after.
struct TakenAway {
    const char* name;
    std::vector<Json> steps; // after the sample's own steps
    std::function<void(const Json& result, const std::string& mirrorAssembly)> check;
};

void PrintTo(const TakenAway& c, std::ostream* os) { *os << c.name; }

const Json* Top(const Json& result, const std::string& name) {
    for (const Json& o : result["objects"])
        if (o.value("name", "") == name)
            return &o;
    return nullptr;
}

class TakenAwayBetweenSteps : public Removal, public ::testing::WithParamInterface<TakenAway> {};

TEST_P(TakenAwayBetweenSteps, LeavesNothingThatReadsIt) {
    const TakenAway& c = GetParam();
    for (const Json& step : c.steps)
        planning["steps"].push_back(step);
    ASSERT_NO_FATAL_FAILURE(Run(planning));
    c.check(result, MirrorAssembly());
}

INSTANTIATE_TEST_SUITE_P(
    Sliding, TakenAwayBetweenSteps,
    ::testing::Values(TakenAway{"TheMirrorsMaster",
                                {{{"remove", "mirror-master"}}, {{"recompute", 1}}},
                                [](const Json&, const std::string& mirror) {
                                    EXPECT_EQ(mirror, "innenspiegel_L");
                                }},
                      TakenAway{"TheWardrobeHoldingTheMirror",
                                {{{"remove", "sts"}}, {{"recompute", 2}}},
                                [](const Json& result, const std::string&) {
                                    EXPECT_EQ(Top(result, "sts"), nullptr);
                                    EXPECT_NE(Top(result, "corner"), nullptr);
                                }},
                      TakenAway{"TheHitOfADropThenDroppedOntoAgain",
                                {{{"remove", "regal"}},
                                 {{"drop", "dropped"}, {"at", {4400, 0, 0}}},
                                 {{"drop", "corner"}, {"at", {3000, 0, 0}}, {"hit", "dropped"}},
                                 {{"recompute", 1}}},
                                [](const Json& result, const std::string&) {
                                    EXPECT_EQ(Top(result, "regal"), nullptr);
                                    EXPECT_EQ(result["results"][4].value("hit", Json()), Json());
                                }},
                      TakenAway{"TheSetAndTheWhiteMember",
                                {{{"remove", "group-white"}},
                                 {{"recompute", 1}},
                                 {{"remove", "group"}},
                                 {{"recompute", 1}}},
                                [](const Json& result, const std::string&) {
                                    EXPECT_EQ(Top(result, "group"), nullptr);
                                }}),
    [](const ::testing::TestParamInfo<TakenAway>& info) { return std::string(info.param.name); });

} // namespace
