/*
 * Finds the running program through the /proc/self/exe link and picks the plug-in beside it: the
 * built one in its folder when it exists, otherwise the installed path.
 */
#include "PluginLocation.h"

#include <filesystem>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

std::string RunningProgram() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::string PluginBeside(const std::string& program) {
    const fs::path folder = fs::path(program).parent_path();
    const fs::path built = folder / BRAKVEL_PLUGIN_FILE;
    const fs::path installed =
        (folder / BRAKVEL_PLUGIN_FROM_BIN / BRAKVEL_PLUGIN_FILE).lexically_normal();
    std::error_code ec;
    // An empty program never takes the built path.
    if (!program.empty() && fs::is_regular_file(built, ec))
        return built.string();
    return installed.string();
}

} // namespace host
