// The hostile inputs run through the real host program as a child process: each ends with the
// answer its case names, within the time limit, and a failed run leaves no JSON result of its
// own behind.
#include "hostile_cases.h"
#include "run_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class HostileInput : public ::testing::TestWithParam<fuzz::HostileCase> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("brakvel-hostile-" + std::to_string(::getpid()) + "-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(HostileInput, EndsWithItsAnswerAndNoFalseResult) {
    const fuzz::HostileCase& c = GetParam();
    const fuzz::HostileInputs in = c.make(dir);
    const fs::path json = dir / "result.json";
    // An earlier result at the path: a failed run leaves it as it is and says it is not its own.
    const std::string earlier = "{\"objects\": []}\n";
    std::ofstream(json) << earlier;
    std::vector<std::string> args = {"--plugin", BRAKVEL_PLUGIN_LIB, "--json", json.string()};
    if (!in.catalog.empty()) {
        args.push_back("--catalog");
        args.push_back(in.catalog);
    }
    args.push_back(in.planning);
    // A generous limit: this guards against hangs, it does not time anything.
    const fuzz::HostRun r = fuzz::RunHost(BRAKVEL_HOST_EXE, args, std::max(120.0, c.cpuSeconds));
    ASSERT_FALSE(r.timedOut) << c.name;
    ASSERT_EQ(r.signal, 0) << c.name << "\n" << r.err;
    EXPECT_FALSE(fuzz::HasSanitizerReport(r.err)) << r.err;
    ASSERT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.err.substr(0, 2000);
    if (c.exitCode == 2) {
        // One error line naming the file, holding the case's text.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.errorHas), std::string::npos) << r.err;
        std::ifstream kept(json);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), earlier);
        EXPECT_NE(r.err.find("an earlier run's, not this run's"), std::string::npos) << r.err;
    } else {
        EXPECT_TRUE(fs::exists(json));
    }
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << "temporary result left: " << entry.path();
}

// The limit is processor time: a child that waits (as one does on a loaded machine) is not cut
// off by the clock, one that computes without end is.
TEST(HostRunLimit, CountsProcessorTimeNotTheClock) {
    const fuzz::HostRun waits = fuzz::RunHost("/bin/sleep", {"1.5"}, 1.0);
    EXPECT_FALSE(waits.timedOut);
    EXPECT_EQ(waits.exitCode, 0);
    EXPECT_GE(waits.seconds, 1.5);
    const fuzz::HostRun spins = fuzz::RunHost("/bin/sh", {"-c", "while :; do :; done"}, 1.0);
    EXPECT_TRUE(spins.timedOut);
    EXPECT_EQ(spins.signal, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileInput, ::testing::ValuesIn(fuzz::HostileCases()),
                         [](const ::testing::TestParamInfo<fuzz::HostileCase>& info) {
                             std::string n;
                             for (char ch : info.param.name)
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n + "_" + std::to_string(info.index);
                         });

} // namespace
