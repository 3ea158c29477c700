// Numbers as text are written without printf, yet byte for byte as printf's "%.*f" writes them:
// compared over many values of every magnitude with the printf search they replace.
#include "ZrSceneLib/ZrHelpers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The shortest fixed-notation text that reads back as v, by printf and strtod.
std::string ByPrintf(double v) {
    if (v == 0.0)
        return "0";
    char buf[512];
    for (int prec = 0; prec <= 340; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*f", prec, v);
        if (std::strtod(buf, nullptr) == v)
            break;
    }
    std::string s(buf);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// v with n decimals by printf, cut off at 511 characters (a 512-byte buffer).
std::string ByPrintf(double v, int n) {
    std::vector<char> buf(2048);
    std::snprintf(buf.data(), buf.size(), "%.*f", n, v);
    return std::string(buf.data()).substr(0, 511);
}

// Values a planning holds (millimetres with a few decimals, their sums and quotients), the
// edges of the double range and of printf's rounding, and random bit patterns.
std::vector<double> Values() {
    std::vector<double> v = {1.0,    0.1,     0.5,       2.5,     0.125,
                             1e22,   1e23,    DBL_MAX,   DBL_MIN, 4.9e-324,
                             1e-300, 1e15,    1e16,      1e17,    9007199254740993.0,
                             0.3,    1.0 / 3, 2.0 / 3,   123.456, 999.9995,
                             0.0005, 1e-7,    5e-324 * 3};
    for (int e = -1074; e <= 1023; e += 7)
        v.push_back(std::ldexp(1.0, e));
    for (int e = -320; e <= 308; ++e)
        v.push_back(std::pow(10.0, e));
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> mm(-100000.0, 100000.0);
    for (int i = 0; i < 15000; ++i) {
        const double x = mm(rng);
        v.push_back(x);
        v.push_back(std::round(x));
        v.push_back(std::round(x * 10) / 10);
        v.push_back(std::round(x * 1000) / 1000);
    }
    for (int i = 0; i < 1500; ++i) {
        uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x))
            v.push_back(x);
    }
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        v.push_back(-v[i]);
        v.push_back(std::nextafter(v[i], 0.0));
        v.push_back(std::nextafter(v[i], HUGE_VAL));
    }
    return v;
}

TEST(NumberText, ShortestTextIsPrintfsByteForByte) {
    for (double x : Values())
        ASSERT_EQ(Zr2String(x), ByPrintf(x)) << std::hexfloat << x;
}

TEST(NumberText, FixedDecimalsArePrintfsByteForByte) {
    const std::vector<double> values = Values();
    for (size_t i = 0; i < values.size(); i += 7)
        for (int n : {0, 1, 2, 3, 6, 17, 40})
            ASSERT_EQ(Zr2String(values[i], n), ByPrintf(values[i], n))
                << std::hexfloat << values[i] << " " << n;
    // More decimals than the text's room: cut off as printf cuts it.
    EXPECT_EQ(Zr2String(DBL_MAX, 400), ByPrintf(DBL_MAX, 400));
    EXPECT_EQ(Zr2String(1.5, -3), "2");
}

} // namespace
