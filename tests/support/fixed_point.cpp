/*
 * Decides whether a planning settles by running the host program on it twice in a fresh temporary
 * directory: once with SETTLING_PASSES extra recompute passes and once with one pass more.
 * SceneAfter writes the planning with the added steps, runs the host in this process and keeps
 * only the objects, lines, scene and room parts of the result. FirstChangeOfOneMorePass diffs the
 * two scenes and returns the first patch operation, or the host's failure text.
 */
#include "fixed_point.h"

#include "HostProgram.h"
#include "PlanningStep.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fixture {

namespace {

namespace fs = std::filesystem;
using host::Json;

// The scene the host leaves after the planning's steps and then passes of recompute each, or
// the reason it failed.
Json SceneAfter(Json planning, const std::string& catalogPath, const std::vector<long>& passes,
                const fs::path& dir, std::string& failure) {
    // A planning without steps gets a single recompute of 3 before the extra passes.
    if (!planning.contains("steps"))
        planning["steps"] = Json::array({Json{{"recompute", 3}}});
    for (const long n : passes)
        planning["steps"].push_back(Json{{"recompute", n}});
    // The tag is the number of extra passes (1 and 2), so the two runs write separate files in the
    // shared directory.
    const std::string tag = std::to_string(passes.size());
    const fs::path planningPath = dir / ("planning-" + tag + ".json");
    std::ofstream(planningPath) << planning.dump();
    host::HostOptions o;
    o.planning = planningPath.string();
    o.catalog = catalogPath;
    o.json = (dir / ("result-" + tag + ".json")).string();
    std::ostringstream out, err;
    if (const int code = host::RunHost(o, out, err); code != 0) {
        failure = "run failed (exit " + std::to_string(code) + "): " + err.str();
        return {};
    }
    std::ifstream result(o.json);
    const Json doc = Json::parse(result);
    // What a pass leaves in the scene; the steps' results and the sinks grow with every pass.
    Json scene;
    for (const char* part : {"objects", "lines", "scene", "room"})
        if (doc.contains(part))
            scene[part] = doc[part];
    return scene;
}

} // namespace

std::string FirstChangeOfOneMorePass(const std::string& planningText,
                                     const std::string& catalogPath) {
    // The process id plus this call counter gives each call its own directory.
    static long runs = 0;
    const fs::path dir =
        fs::temp_directory_path() /
        ("brakvel-fixed-point-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    fs::create_directories(dir);
    const Json planning = Json::parse(planningText);
    std::string failure;
    const Json settled = SceneAfter(planning, catalogPath, {SETTLING_PASSES}, dir, failure);
    // The second run happens only if the first succeeded, so a failure text always describes the
    // first failure.
    const Json again = failure.empty()
                           ? SceneAfter(planning, catalogPath, {SETTLING_PASSES, 1}, dir, failure)
                           : Json();
    // The directory is removed whether the runs failed or not.
    fs::remove_all(dir);
    if (!failure.empty())
        return failure;
    const Json patch = Json::diff(settled, again);
    return patch.empty() ? "" : patch[0].dump();
}

} // namespace fixture
