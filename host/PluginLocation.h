// Where the host program finds the plug-in when none is named: beside the running program. A
// built host runs the plug-in built with it (both in the build folder); an installed host runs
// the one installed with it (the library folder seen from the program folder), never one of the
// tree it was built in.
#pragma once

#include <string>

namespace host {

// The running program's own path, links resolved; empty when the system does not say.
std::string RunningProgram();

// The plug-in beside that program: the first that exists of <program folder>/<plug-in file> and
// <program folder>/<library folder>/<plug-in file>; where neither exists, the second, so that
// the error names where an installed plug-in was looked for.
std::string PluginBeside(const std::string& program);

} // namespace host
