/*
 * Runs a bundled sample through the host program in a child shell and keeps its exit code, printed
 * output and JSON result, with lookups into that result. The constructors write their own
 * temporary planning or catalogue when a test supplies one, then hand the files to Run. The
 * destructor removes the JSON file and those temporaries. The lookups give empty values for a
 * missing or partial result. SampleTest runs one sample in SetUp and copies the outcome into its
 * fields.
 */
#include "sample_run.h"

#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fixture {

namespace fs = std::filesystem;

namespace {
// A file of this process's own for one run: runs held side by side never share one.
fs::path RunFile(const std::string& name, const char* what) {
    // The counter, combined with the process id, gives each run in the process its own name, such
    // as brakvel-row-sample-<pid>-3.json.
    static long runs = 0;
    return fs::temp_directory_path() /
           ("brakvel-" + name + "-" + what + "-" + std::to_string(::getpid()) + "-" +
            std::to_string(++runs) + ".json");
}
} // namespace

SampleRun::SampleRun(const std::string& name) {
    Run(name, SampleCatalog(name), fs::path(BRAKVEL_EXAMPLES_DIR) / (name + "_planning.json"));
}

SampleRun::SampleRun(const std::string& name, const host::Json& planning) {
    m_planning = RunFile(name, "planning");
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the host starts.
    std::ofstream(m_planning) << planning.dump();
    Run(name, SampleCatalog(name), m_planning);
}

SampleRun::SampleRun(const std::string& name, const host::Json& planning,
                     const std::string& moreSql) {
    m_planning = RunFile(name, "planning");
    std::ofstream(m_planning) << planning.dump();
    m_catalog = RunFile(name, "catalog");
    // RunFile names end in .json; the catalogue needs .sql.
    m_catalog.replace_extension(".sql");
    {
        std::ofstream out(m_catalog);
        // The scope closes the file before Run, so the host reads the whole catalogue, with the
        // added SQL after a newline.
        out << std::ifstream(SampleCatalog(name)).rdbuf() << "\n" << moreSql << "\n";
    }
    Run(name, m_catalog, m_planning);
}

fs::path SampleRun::SampleCatalog(const std::string& name) {
    return fs::path(BRAKVEL_EXAMPLES_DIR) / (name + "_catalog.sql");
}

host::Json SampleRun::Planning(const std::string& name) {
    std::ifstream in(fs::path(BRAKVEL_EXAMPLES_DIR) / (name + "_planning.json"));
    return host::Json::parse(in);
}

void SampleRun::Run(const std::string& name, const fs::path& catalog, const fs::path& planning) {
    m_json = RunFile(name, "sample");
    const std::string cmd = std::string(BRAKVEL_HOST_EXE) + " --catalog " + catalog.string() +
                            " --json " + m_json.string() + " " + planning.string() + " 2>&1";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    // When popen fails, exitCode stays -1, summary stays empty and result stays null.
    if (!pipe)
        return;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        summary.append(buf, n);
    const int status = ::pclose(pipe);
    // A host ended by a signal also gives -1.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(m_json);
    // Without a JSON file, result stays null.
    if (in)
        result = host::Json::parse(in);
}

SampleRun::~SampleRun() {
    // Run always sets m_json, even when popen failed; fs::remove does not treat a missing file as
    // an error.
    fs::remove(m_json);
    if (!m_planning.empty())
        fs::remove(m_planning);
    if (!m_catalog.empty())
        fs::remove(m_catalog);
}

namespace {
// The member key of o when o is an object that has it, else null: a result written in part
// (or none at all) makes a failed expectation, never a crash.
const host::Json* Member(const host::Json& o, const char* key) {
    if (!o.is_object())
        return nullptr;
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}
} // namespace

const host::Json& SampleRun::Object(const std::string& name) const {
    // A static empty object keeps the returned reference valid when no object matches.
    static const host::Json none = host::Json::object();
    const host::Json* objects = Member(result, "objects");
    if (!objects || !objects->is_array())
        return none;
    for (const host::Json& o : *objects)
        if (o.value("name", "") == name)
            return o;
    return none;
}

const host::Json* SampleRun::Child(const host::Json& o, long main, long index) {
    const host::Json* children = Member(o, "children");
    if (!children || !children->is_array())
        return nullptr;
    for (const host::Json& c : *children)
        if (c.value("slot", host::Json()) == host::Json::array({main, index}))
            return &c;
    return nullptr;
}

std::string SampleRun::Str(const host::Json& o, const char* index) {
    const host::Json* strings = Member(o, "string");
    return strings ? strings->value(index, std::string("<none>")) : "<none>";
}

std::string SampleRun::PosText(const host::Json* pos) {
    const host::Json* temp = pos ? Member(*pos, "temp") : nullptr;
    return pos ? (temp ? Str(*temp, "2000") : "<none>") : "<no position>";
}

std::vector<std::string> SampleRun::Journal(const host::Json& result, const std::string& func) {
    std::vector<std::string> texts;
    const host::Json* sinks = Member(result, "sinks");
    const host::Json* journal = sinks ? Member(*sinks, "journal") : nullptr;
    if (!journal)
        return texts;
    for (const host::Json& e : *journal)
        if (func.empty() || e.value("func", "") == func)
            texts.push_back(e.value("text", ""));
    return texts;
}

} // namespace fixture

namespace sampletest {

void SampleTest::SetUp() {
    m_run = std::make_unique<fixture::SampleRun>(m_name);
    code = m_run->exitCode;
    // out and err get the same text, because the host's two streams were merged.
    out.str(m_run->summary);
    err.str(m_run->summary);
    doc = m_run->result;
}

bool SampleTest::Says(const std::string& text) const {
    return m_run->summary.find(text) != std::string::npos;
}

} // namespace sampletest
