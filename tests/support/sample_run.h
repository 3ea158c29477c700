// A bundled sample (examples/<name>_planning.json with examples/<name>_catalog.sql) run by the
// host program as a user runs it, in its own process: the exit code, the printed summary and
// the JSON result, with lookups of the result's objects and their children.
//
//   fixture::SampleRun run("row");
//   ASSERT_EQ(run.exitCode, 0) << run.summary;
//   const host::Json* code = run.Child(run.Object("row-3"), 112, 0);
//   fixture::SampleRun other("row", changed); // the row catalogue under a changed planning
//   fixture::SampleRun more("beds", planning, "INSERT INTO ctp VALUES (...);"); // and more rows
#pragma once

#include "PlanningStep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fixture {

class SampleRun {
public:
    explicit SampleRun(const std::string& name);
    // The sample's catalogue under another planning (written to a file of its own for the run).
    SampleRun(const std::string& name, const host::Json& planning);
    // The same, with the sample's catalogue followed by more SQL (rows a test adds).
    SampleRun(const std::string& name, const host::Json& planning, const std::string& moreSql);
    ~SampleRun();
    SampleRun(const SampleRun&) = delete;
    SampleRun& operator=(const SampleRun&) = delete;

    // The top-level object of the result with that name (an empty object when none).
    const host::Json& Object(const std::string& name) const;
    // The child of o at slot (main, index), null when none.
    static const host::Json* Child(const host::Json& o, long main, long index);
    // String variable index of o, "<none>" when unset.
    static std::string Str(const host::Json& o, const char* index);
    // The text of an article position, "<none>" when unset, "<no position>" without one.
    static std::string PosText(const host::Json* pos);
    // The texts of a result's journal lines in the order written; with func, only those written
    // under that trace frame.
    static std::vector<std::string> Journal(const host::Json& result, const std::string& func = "");

    int exitCode = -1;   // the host's exit code, -1 when it did not end normally
    std::string summary; // what it printed (standard output and error)
    host::Json result;   // its JSON result; null when it wrote none

    // The sample's planning as the host reads it.
    static host::Json Planning(const std::string& name);

private:
    void Run(const std::string& name, const std::filesystem::path& catalog,
             const std::filesystem::path& planning);
    static std::filesystem::path SampleCatalog(const std::string& name);

    std::filesystem::path m_json;
    std::filesystem::path m_planning; // a planning of our own, removed with the run
    std::filesystem::path m_catalog;  // a catalogue of our own, removed with the run
};

} // namespace fixture

namespace sampletest {

// A test fixture over one sample run, for the tests that check a whole sample:
//
//   class BedSample : public sampletest::SampleTest {
//   protected:
//       BedSample() : SampleTest("beds") {}
//   };
//   TEST_F(BedSample, ...) { ASSERT_EQ(code, 0) << err.str(); EXPECT_TRUE(Says("...")); }
class SampleTest : public ::testing::Test {
protected:
    explicit SampleTest(std::string name) : m_name(std::move(name)) {}
    void SetUp() override;

    // The top-level object of the result with that name (an empty object when none).
    const host::Json& Object(const std::string& name) const { return m_run->Object(name); }
    // The summary holds the text.
    bool Says(const std::string& text) const;

    std::ostringstream out, err; // what the host printed (both hold the whole output)
    int code = -1;               // the host's exit code
    host::Json doc;              // the JSON result

private:
    std::string m_name;
    std::unique_ptr<fixture::SampleRun> m_run;
};

} // namespace sampletest
