// Hand-made hostile inputs for brakvel-host: plannings and catalogues that once crashed it, hung
// it, ran it out of memory or were taken as good. Each case writes its files into a folder and
// says what the host must answer: bad input (exit 2 and an error line holding a given text) or,
// for large but legal input, a normal run (exit 0).
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fuzz {

struct HostileInputs {
    std::string planning;
    std::string catalog; // empty: no catalogue
};

struct HostileCase {
    std::string name;
    std::function<HostileInputs(const std::filesystem::path& dir)> make;
    int exitCode;         // 2 (bad input) or 0 (large but legal)
    std::string errorHas; // with exit 2: a text the error line holds
    // Processor time the case may take where the caller's own limit is too short for it (0:
    // none): a case that makes a million objects takes about a minute in the sanitizer build.
    double cpuSeconds = 0;
};

// The case's name, for the test's description.
inline void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

const std::vector<HostileCase>& HostileCases();

// Plannings of many references: objects (at least 10,000) and 10,000 steps that remove them, by
// name or GUID; tops top-level objects with children below each and 10,000 menu steps that name
// them.
std::string RemoveStepsPlanning(int objects);
std::string MenuStepsPlanning(int tops, int children);

// The plannings' smallest useful form: one hinged-door wardrobe.
std::string OneWardrobePlanning(const std::string& extraSteps = "");

} // namespace fuzz
