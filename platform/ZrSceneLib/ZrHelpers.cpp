#include "ZrSceneLib/ZrHelpers.h"

#include "PikrelTrace/Sinks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::string Zr2String(long v) { return std::to_string(v); }

namespace {

// v with n decimals, as printf's "%.*f" writes it into buf (std::to_chars with a precision is
// defined as printf in the "C" locale, without printf's format parsing); the text's end.
char* Fixed(char* buf, char* end, double v, int n) {
    const auto r = std::to_chars(buf, end, v, std::chars_format::fixed, n);
    if (r.ec == std::errc())
        return r.ptr;
    // Longer than the buffer: printf's text, cut off as it always was.
    const int written = std::snprintf(buf, static_cast<size_t>(end - buf), "%.*f", n, v);
    return buf + std::min<long>(written, end - buf - 1);
}

} // namespace

std::string Zr2String(double v) {
    if (v == 0.0)
        return "0";
    if (!std::isfinite(v))
        return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    // Shortest fixed-notation text that reads back as the same double: the fewest decimals
    // whose correctly rounded text reads back (from_chars reads as strtod does). The shortest
    // round-trip text has p0 decimals, and no text with two decimals fewer can read back (it
    // would be shorter still), so the search starts at p0 - 1 rather than at 0.
    char buf[512];
    const auto shortest = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    char* end = shortest.ptr;
    const char* point = std::find(buf, end, '.');
    const int p0 =
        shortest.ec != std::errc() || point == end ? 0 : static_cast<int>(end - point - 1);
    for (int prec = std::max(0, p0 - 1); prec <= 340; ++prec) {
        end = Fixed(buf, buf + sizeof buf, v, prec);
        double back = 0.0;
        std::from_chars(buf, end, back);
        if (back == v)
            break;
    }
    std::string s(buf, end);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    return s;
}

std::string Zr2String(double v, long n) {
    if (n < 0)
        n = 0;
    char buf[512];
    return std::string(buf, Fixed(buf, buf + sizeof buf, v, static_cast<int>(n)));
}

std::string ZRSubstr(const std::string& s, long start, long count, const std::string& def) {
    long len = static_cast<long>(s.size());
    long b = start >= 0 ? start : len + start;
    if (b < 0)
        b = 0;
    if (b >= len)
        return def;
    long e = len;
    if (count > 0)
        e = std::min(len, b + count);
    else if (count < 0)
        e = len + count;
    if (e <= b)
        return def;
    return s.substr(static_cast<size_t>(b), static_cast<size_t>(e - b));
}

long atol_ZR(const std::string& s, long, const char*) { return platform::TextToLong(s); }

std::string ZRStringToUpper_(std::string& s) {
    // ASCII only, whatever the locale; without a library call per character (programme codes
    // are upper-cased on every recompute).
    for (auto& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void ZRMSGB(long line, const char* name, long, bool, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = platform::FormatV(fmt, ap);
    va_end(ap);
    platform::GetSinks().notices.push_back({line, name ? name : "", "MSGB", std::move(text)});
}

namespace platform {
double TextToDouble(const std::string& s) {
    // Tables and the catalogue hold plain decimals ("600", "-12.5"), read on every recompute:
    // those are read without the C library's general parse. from_chars rounds exactly as atof
    // does in the "C" locale, the notation Zr2String writes; anything else (spaces, a sign '+',
    // an exponent, hexadecimal, inf, nan) goes to atof itself.
    const char* p = s.data();
    const char* end = p + s.size();
    const char* digits = (p != end && *p == '-') ? p + 1 : p;
    if (digits != end && *digits >= '0' && *digits <= '9') {
        double v = 0.0;
        const auto r = std::from_chars(p, end, v, std::chars_format::fixed);
        if (r.ec == std::errc() &&
            (r.ptr == end || (*r.ptr != 'e' && *r.ptr != 'E' && *r.ptr != 'x' && *r.ptr != 'X')))
            return v;
    }
    return std::atof(s.c_str());
}
long TextToLong(const std::string& s) { return std::atol(s.c_str()); }
} // namespace platform
