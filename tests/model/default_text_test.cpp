/*
 * Checks that DefaultText writes a float with up to seven significant digits and a double with up
 * to fifteen, drops trailing zeros and prints negative zero as "0". It switches to E notation,
 * with a signed exponent of at least two digits, when the value needs more digits or lies below
 * 0.0001: 1234567 stays plain, 12345678 becomes 1.234568E+07, and 0.00001 becomes 1E-05.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/number_text.h"

namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(DefaultTextFloat, SevenSignificantDigits)
{
    const FloatCase cases[] = {
        {1e11f, "1E+11"},
        {0.5f, "0.5"},
        {-1.5f, "-1.5"},
        {123456789.f, "1.234568E+08"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.1f, "0.1"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {2.5f, "2.5"},
        {1234567.f, "1234567"},
        {12345678.f, "1.234568E+07"},
        {static_cast<float>(1e11 / 24.0), "4.166667E+09"},
        {100.f, "100"},
        {1.0e-30f, "1E-30"},
        {-3e38f, "-3E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultText(c.value), c.text) << c.text;
}

struct DoubleCase {
    double value;
    const char* text;
};

TEST(DefaultTextDouble, FifteenSignificantDigits)
{
    // A float widened to double shows its binary error at fifteen digits.
    const DoubleCase cases[] = {
        {static_cast<double>(0.1f), "0.100000001490116"},
        {0.1, "0.1"},
        {1e11, "100000000000"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.00001, "1E-05"},
        {1e-100, "1E-100"},
        {1e300, "1E+300"},
        {-0.0, "0"},
        {-1.5, "-1.5"},
        {1.0 / 3.0, "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultText(c.value), c.text) << c.text;
}

}  // namespace
