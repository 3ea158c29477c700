// A folder of the running test's own under the system's temporary folder.
#pragma once

#include <filesystem>
#include <string>

namespace fixture {

// temp/<prefix>-<pid>-<test name>, empty and ready: the test name is made one path element (a
// parameterised test's name holds '/'), so removing the folder removes everything the test made.
std::filesystem::path FreshTestDir(const std::string& prefix);

} // namespace fixture
