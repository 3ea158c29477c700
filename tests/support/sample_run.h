// A bundled sample run by the host program through the plug-in's entry points: the planning
// examples/<name>_planning.json over examples/<name>_catalog.sql, its summary and its JSON
// result, for the tests that check a whole sample.
//
//   class BedSample : public sampletest::SampleTest {
//   protected:
//       BedSample() : SampleTest("beds") {}
//   };
//   TEST_F(BedSample, ...) { ASSERT_EQ(code, 0) << err.str(); EXPECT_TRUE(Says("...")); }
#pragma once

#include "PlanningStep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace sampletest {

class SampleTest : public ::testing::Test {
protected:
    explicit SampleTest(std::string name) : m_name(std::move(name)) {}
    void SetUp() override;
    void TearDown() override;

    // The top-level object of the result with that name (null JSON when there is none).
    const host::Json& Object(const std::string& name) const;
    // The summary holds the text.
    bool Says(const std::string& text) const;

    std::ostringstream out, err; // the host's summary and errors
    int code = -1;               // the host's exit code
    host::Json doc;              // the JSON result

private:
    std::string m_name;
    std::filesystem::path m_json;
};

} // namespace sampletest
