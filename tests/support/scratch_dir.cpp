/*
 * Returns an empty folder of the current test's own under the system temporary folder, named from
 * the prefix, the process id and the test's name ("none" outside any test), removing any leftover
 * from an earlier run first.
 */
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace fixture {

std::filesystem::path FreshTestDir(const std::string& prefix) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "none";
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      (prefix + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace fixture
