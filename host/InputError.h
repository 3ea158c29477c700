// Bad input to the host (a planning, a catalogue, a plug-in, an option): one line that names the
// file and the place, for standard error, and exit code 2.
#pragma once

#include <stdexcept>
#include <string>

namespace host {

class InputError : public std::runtime_error {
public:
    // "file: place: what", or "file: what" without a place.
    InputError(const std::string& file, const std::string& place, const std::string& what)
        : std::runtime_error(Compose(file, place, what)) {}

private:
    static std::string Compose(const std::string& file, const std::string& place,
                               const std::string& what) {
        std::string s = file;
        if (!place.empty())
            s += ": " + place;
        s += ": " + what;
        // One line on standard error, whatever the parts hold.
        for (char& c : s)
            if (c == '\n' || c == '\r')
                c = ' ';
        return s;
    }
};

} // namespace host
