// The host program as a function: load the catalogue and the plug-in, read the planning, run
// its steps, print the summary and write the JSON result. main() parses the command line.
#pragma once

#include "ZrSceneLib/CZrMc.h"

#include <ostream>
#include <string>

namespace host {

struct HostOptions {
    std::string plugin = BRAKVEL_DEFAULT_PLUGIN;
    std::string catalog; // empty: an empty catalogue
    std::string json;    // empty: no JSON result
    std::string companyData = platform::kDefaultCompanyDataPath;
    bool callLog = false;
    std::string planning;
    // After a run that wrote its output, the scene and the plug-in stay as they are until the
    // process exits instead of being taken apart object by object: the program's choice, for
    // whom the teardown of a large scene is only cost. A caller that runs the host again in the
    // same process leaves this off.
    bool keepSceneUntilExit = false;
};

// Returns the exit code: 0 done, 1 a step failed or memory ran out, 2 bad input (one line on err
// naming the file and the place), 3 the environment failed (the JSON result could not be written:
// a full disk, an I/O error). A write error on out ends the summary only: the result is still
// written.
int RunHost(const HostOptions& options, std::ostream& out, std::ostream& err);

// For the program: memory that runs out where no exception may pass ends the process with the
// one line and exit code 1 of RunHost's own answer, and leaves no temporary result.
void ExitOnOutOfMemoryInTerminate();

} // namespace host
