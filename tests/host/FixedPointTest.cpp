// Every recompute settles: after a planning's own steps and a few passes more, one further pass
// over the scene changes no object, child, variable, key, feature or generated line. Run on the
// bundled samples through the host program and the plug-in it loads.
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

// Passes run after the planning's steps before the scene is taken as settled. Some values take
// one pass to be made and the next to be applied (a special-width table, a fitting slide's name
// that reads its neighbour), so a single settling pass is not enough.
constexpr long kSettlingPasses = 2;

struct FixedPointCase {
    const char* sample;
};

void PrintTo(const FixedPointCase& c, std::ostream* os) { *os << c.sample; }

class FixedPoint : public ::testing::TestWithParam<FixedPointCase> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("brakvel-fixed-point-" + std::string(GetParam().sample) +
                                           "-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The scene the host leaves after the sample's steps and then passes of recompute each.
    Json SceneAfter(const std::vector<long>& passes) {
        const std::string examples = BRAKVEL_EXAMPLES_DIR;
        const std::string sample = GetParam().sample;
        std::ifstream in(examples + "/" + sample + "_planning.json");
        Json planning = Json::parse(in);
        if (!planning.contains("steps"))
            planning["steps"] = Json::array({Json{{"recompute", 3}}});
        for (const long n : passes)
            planning["steps"].push_back(Json{{"recompute", n}});
        const fs::path planningPath = dir / ("planning-" + std::to_string(passes.size()) + ".json");
        std::ofstream(planningPath) << planning.dump();

        host::HostOptions o;
        o.planning = planningPath.string();
        o.catalog = examples + "/" + sample + "_catalog.sql";
        o.json = (dir / ("result-" + std::to_string(passes.size()) + ".json")).string();
        std::ostringstream out, err;
        EXPECT_EQ(host::RunHost(o, out, err), 0) << err.str();
        std::ifstream result(o.json);
        const Json doc = Json::parse(result);
        // What a pass leaves in the scene; the steps' results and the sinks grow with every pass.
        Json scene;
        for (const char* part : {"objects", "lines", "scene", "room"})
            if (doc.contains(part))
                scene[part] = doc[part];
        return scene;
    }

    fs::path dir;
};

// The first place where a and b differ, as a JSON pointer, for a readable failure.
std::string FirstDifference(const Json& a, const Json& b) {
    const Json patch = Json::diff(a, b);
    return patch.empty() ? "" : patch[0].dump();
}

TEST_P(FixedPoint, OneMorePassChangesNothing) {
    const Json settled = SceneAfter({kSettlingPasses});
    const Json again = SceneAfter({kSettlingPasses, 1});
    EXPECT_EQ(FirstDifference(settled, again), "");
}

INSTANTIATE_TEST_SUITE_P(Samples, FixedPoint,
                         ::testing::Values(FixedPointCase{"sample"}, FixedPointCase{"row"},
                                           FixedPointCase{"beds"}, FixedPointCase{"companion"},
                                           FixedPointCase{"elements"}, FixedPointCase{"chests"},
                                           FixedPointCase{"corner"}, FixedPointCase{"modular"},
                                           FixedPointCase{"sliding"}, FixedPointCase{"kranzled"},
                                           FixedPointCase{"cornerrow"},
                                           FixedPointCase{"freeplate"}),
                         [](const auto& info) { return std::string(info.param.sample); });

} // namespace
