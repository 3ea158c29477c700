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
        static const char HEX_DIGITS[] = "0123456789abcdef";
        std::string q = "\"";
        for (unsigned char c : name) {
            if (c == '\n')
                q += "\\n";
            else if (c == '\t')
                q += "\\t";
            else if (c == '\r')
                q += "\\r";
            else if (control(c))
                q += std::string("\\x") + HEX_DIGITS[c >> 4] + HEX_DIGITS[c & 15];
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
            s += ": " + Escaped(place);
        return s + ": " + Escaped(what);
    }

    // One line on standard error that a terminal shows as it is, whatever the input held: control
    // bytes and bytes that are not UTF-8 are written as \xNN (a newline as \n); UTF-8 text stays.
    static std::string Escaped(const std::string& text) {
        static const char HEX_DIGITS[] = "0123456789abcdef";
        std::string out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size();) {
            const auto c = static_cast<unsigned char>(text[i]);
            const size_t n = Utf8Length(text, i);
            if (n > 1) {
                out.append(text, i, n);
                i += n;
                continue;
            }
            if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else if (c == '\t')
                out += "\\t";
            else if (c < 0x20 || c >= 0x7f)
                out += std::string("\\x") + HEX_DIGITS[c >> 4] + HEX_DIGITS[c & 15];
            else
                out += static_cast<char>(c);
            ++i;
        }
        return out;
    }

    // The length of the well-formed UTF-8 sequence of two or more bytes at i, else 1.
    static size_t Utf8Length(const std::string& text, size_t i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t n = c >= 0xc2 && c <= 0xdf   ? 2
                         : c >= 0xe0 && c <= 0xef ? 3
                         : c >= 0xf0 && c <= 0xf4 ? 4
                                                  : 1;
        if (n == 1 || i + n > text.size())
            return 1;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                return 1;
        return n;
    }
};

} // namespace host
