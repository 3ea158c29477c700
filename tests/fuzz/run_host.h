// Runs brakvel-host as a child process with a time limit, for the hostile-input tests and the
// fuzz driver: a crash, a sanitizer report or a hang must not take the caller down with it.
#pragma once

#include <string>
#include <vector>

namespace fuzz {

struct HostRun {
    int exitCode = -1; // the exit code, when the host exited
    int signal = 0;    // the signal that ended it, when one did
    bool timedOut = false;
    double limitSeconds = 0; // the processor time it was given
    double seconds = 0;      // wall time
    double cpuSeconds = 0;   // processor time the child used
    std::string err;         // standard error (standard output is discarded)
};

// args are the host's arguments (without the program). The child gets limitSeconds of processor
// time, so a loaded machine that gives it less of the processor does not make it time out, and
// ten times that of wall time for a hang that uses none (a blocked read, say).
HostRun RunHost(const std::string& exe, const std::vector<std::string>& args, double limitSeconds);

// A sanitizer's report on standard error (AddressSanitizer, LeakSanitizer, UBSan).
bool HasSanitizerReport(const std::string& err);

} // namespace fuzz
