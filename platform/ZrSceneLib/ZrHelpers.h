// Small text helpers of the scene library: numbers as text and back, substrings, upper-casing
// and the developer message box.
#pragma once

#include <string>

// Plain decimal.
std::string Zr2String(long v);
inline std::string Zr2String(int v) { return Zr2String(static_cast<long>(v)); }
// Shortest text that reads back as the same double, fixed notation, no trailing zeros or point;
// negative zero gives "0".
std::string Zr2String(double v);
// Fixed n decimals.
std::string Zr2String(double v, long n);

// start >= 0 from the left, start < 0 from the right end (-2 = last two); count > 0 at most
// count characters, 0 to the end, < 0 drops -count characters from the end; bounds clamped;
// an empty or out-of-range result gives def.
std::string ZRSubstr(const std::string& s, long start, long count, const std::string& def);

long atol_ZR(const std::string& s, long line, const char* fn);
// ASCII upper-case in place; returns the text too.
std::string ZRStringToUpper_(std::string& s);

// Formats into the notice sink; whether it is shown is the caller's test of the developer switch.
void ZRMSGB(long line, const char* name, long, bool, const char* fmt, ...)
    __attribute__((format(printf, 5, 6)));

namespace platform {
// Text to number, atof/atol-like: the leading number, else 0.
double TextToDouble(const std::string& s);
long TextToLong(const std::string& s);
} // namespace platform
