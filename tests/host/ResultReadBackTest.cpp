// Each bundled sample's result read back by the host program as a planning: what its run drew on
// the objects (message keys, generated lines, print graphic, ERP texts, outline, contact and pick
// boxes) comes back as the scene held it, and recomputes of the scene read back make it anew
// without piling it up.
#include "sample_run.h"
#include "without_ids.h"

#include "CatalogLoader.h"
#include "PlanningReader.h"
#include "ResultWriter.h"
#include "RunOutputFields.h"

#include "fixture.h"
#include "plugin/BrakvelEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using fixture::SampleRun;
using fuzz::WithoutIds;
using host::Json;

// Every object of a result's objects and walls, with children, by its place.
void Objects(const Json& list, const std::string& place,
             std::vector<std::pair<std::string, Json>>& out) {
    if (!list.is_array())
        return;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string here = place + "[" + std::to_string(i) + "]";
        out.emplace_back(here, list[i]);
        Objects(list[i].value("children", Json::array()), here + ".children", out);
    }
}

// The run outputs of every object of a result, by place and field.
Json RunOutputs(const Json& result) {
    std::vector<std::pair<std::string, Json>> objects;
    Objects(result.value("objects", Json::array()), "objects", objects);
    Objects(result.value("room", Json::object()).value("walls", Json::array()), "room.walls",
            objects);
    Json out = Json::object();
    for (const auto& [place, o] : objects)
        for (const char* field : host::output_fields::OBJECT_FIELDS)
            if (o.contains(field))
                out[place + "." + field] = o[field];
    return out;
}

class ResultReadBack : public ::testing::TestWithParam<std::string> {};

TEST_P(ResultReadBack, ReadWithoutARecomputeItIsTheSceneWritten) {
    const SampleRun first(GetParam());
    ASSERT_EQ(first.exitCode, 0) << first.summary;
    Json planning = first.result;
    planning["steps"] = Json::array(); // nothing runs: the scene written is the scene read
    const SampleRun again(GetParam(), planning);
    ASSERT_EQ(again.exitCode, 0) << again.summary;
    const Json outputs = RunOutputs(first.result);
    EXPECT_FALSE(outputs.empty()); // each sample draws something
    EXPECT_EQ(RunOutputs(again.result), outputs);
    for (const char* section : {"objects", "room"})
        EXPECT_EQ(WithoutIds(again.result.value(section, Json())),
                  WithoutIds(first.result.value(section, Json())))
            << section;
}

TEST_P(ResultReadBack, RecomputesOfTheSceneReadBackMakeEachOutputOnce) {
    const SampleRun first(GetParam());
    ASSERT_EQ(first.exitCode, 0) << first.summary;
    // The result with passes added to its steps (all done): they run on the scene read back.
    Json planning = first.result;
    planning["steps"].push_back({{"recompute", 3}});
    const SampleRun again(GetParam(), planning);
    ASSERT_EQ(again.exitCode, 0) << again.summary;
    EXPECT_EQ(RunOutputs(again.result), RunOutputs(first.result));
    EXPECT_EQ(again.result.value("lines", Json()).size(),
              first.result.value("lines", Json()).size());
}

// The JSON without what the host gives the objects it makes anew: instance ids and GUIDs.
Json WithoutIdsAndGuids(Json j) {
    if (j.is_object())
        j.erase("guid");
    if (j.is_structured())
        for (Json& v : j)
            v = WithoutIdsAndGuids(std::move(v));
    return WithoutIds(std::move(j));
}

TEST_P(ResultReadBack, TheLineStepBuildsFromTheLinesReadBack) {
    const SampleRun first(GetParam());
    ASSERT_EQ(first.exitCode, 0) << first.summary;
    // The scene read back, not recomputed, with the sample's catalogue: its generated-line step
    // finds every line the run drew and builds the line containers the run built.
    fixture::Scene scene;
    scene.useFactory(CreateInstanceLO, DeleteInstanceLO);
    host::CatalogLoader::LoadFile(std::string(BRAKVEL_EXAMPLES_DIR) + "/" + GetParam() +
                                  "_catalog.sql");
    Json planning = first.result;
    planning["steps"] = Json::array();
    const auto steps = host::PlanningReader(scene.hostScene(), GetParam()).Read(planning);
    scene.loop().GenLineStep();
    const Json doc = host::ResultWriter(scene.hostScene()).Document(steps, Json::array());
    EXPECT_EQ(WithoutIdsAndGuids(doc["lines"]),
              WithoutIdsAndGuids(first.result.value("lines", Json::array())));
}

// Every bundled sample: examples/<name>_planning.json.
std::vector<std::string> Samples() {
    const std::string suffix = "_planning.json";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(BRAKVEL_EXAMPLES_DIR)) {
        const std::string file = entry.path().filename().string();
        if (file.size() > suffix.size() &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(file.substr(0, file.size() - suffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Samples, ResultReadBack, ::testing::ValuesIn(Samples()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
