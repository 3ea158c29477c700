#include "sample_run.h"

#include "HostProgram.h"

#include "ZrSceneLib/TestHooks.h"

#include <fstream>
#include <unistd.h>

namespace sampletest {

void SampleTest::SetUp() {
    m_json = std::filesystem::temp_directory_path() /
             ("brakvel-" + m_name + "-sample-" + std::to_string(::getpid()) + ".json");
    host::HostOptions o;
    o.planning = std::string(BRAKVEL_EXAMPLES_DIR) + "/" + m_name + "_planning.json";
    o.catalog = std::string(BRAKVEL_EXAMPLES_DIR) + "/" + m_name + "_catalog.sql";
    o.json = m_json.string();
    code = host::RunHost(o, out, err);
    std::ifstream in(m_json);
    if (in)
        doc = host::Json::parse(in);
}

void SampleTest::TearDown() {
    std::filesystem::remove(m_json);
    platform::ResetAll();
}

const host::Json& SampleTest::Object(const std::string& name) const {
    for (const host::Json& o : doc["objects"])
        if (o.value("name", "") == name)
            return o;
    static const host::Json none;
    return none;
}

bool SampleTest::Says(const std::string& text) const {
    return out.str().find(text) != std::string::npos;
}

} // namespace sampletest
