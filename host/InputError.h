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

    // A file name with a control character (a newline, say) is shown quoted, with the control
    // characters escaped, so the error stays one line and the name stays recognisable.
    static std::string QuoteIfControl(const std::string& name) {
        auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
        bool any = false;
        for (unsigned char c : name)
            any = any || control(c);
        if (!any)
            return name;
        static const char kHex[] = "0123456789abcdef";
        std::string q = "\"";
        for (unsigned char c : name) {
            if (c == '\n')
                q += "\\n";
            else if (c == '\t')
                q += "\\t";
            else if (c == '\r')
                q += "\\r";
            else if (control(c))
                q += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
            else if (c == '"' || c == '\\')
                q += std::string("\\") + static_cast<char>(c);
            else
                q += static_cast<char>(c);
        }
        return q + "\"";
    }

private:
    static std::string Compose(const std::string& file, const std::string& place,
                               const std::string& what) {
        std::string s = QuoteIfControl(file);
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
