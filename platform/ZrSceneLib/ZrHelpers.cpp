#include "ZrSceneLib/ZrHelpers.h"

#include "PikrelTrace/Sinks.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::string Zr2String(long v) { return std::to_string(v); }

std::string Zr2String(double v) {
    if (v == 0.0)
        return "0";
    if (!std::isfinite(v))
        return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    // Shortest fixed-notation text that reads back as the same double.
    char buf[512];
    for (int prec = 0; prec <= 340; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*f", prec, v);
        if (std::strtod(buf, nullptr) == v)
            break;
    }
    std::string s(buf);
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
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(n), v);
    return buf;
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
    for (auto& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
double TextToDouble(const std::string& s) { return std::atof(s.c_str()); }
long TextToLong(const std::string& s) { return std::atol(s.c_str()); }
} // namespace platform
