/*
 * Checks FormatNum under each number locale the fixture provides. A value picks its band from its
 * unrounded magnitude: below 0.01, or from 100000 up, it gets E notation with two decimals; then
 * four decimals up to 0.1, three up to 1, two up to 10, one up to 100, none below 100000.
 * Negatives above -100 keep two decimals, and those down to -100000 get none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/model.h"
#include "support/process_locale.h"

namespace {

using FormatNumTest = ProcessLocaleTest;
INSTANTIATE_FOR_NUMBER_LOCALES(FormatNumTest);

struct DoubleCase {
    double value;
    const char* text;
};

// Each limit is tried at the value and at its nextafter neighbour: 0.01 gives 0.0100 but the
// double just below gives 1.00E-02. Likewise 99999.5 stays in the integer band although it rounds
// to 100000.
TEST_P(FormatNumTest, DoubleTakesThePatternOfItsBand)
{
    const double inf = std::numeric_limits<double>::infinity();
    const DoubleCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        // negative side, at and beside each limit
        {std::nextafter(-100000.0, -inf), "-1.00E+05"},
        {-100000.5, "-1.00E+05"},
        {-2e5, "-2.00E+05"},
        {-100000, "-100000"},
        {-250, "-250"},
        {-100.4, "-100"},
        {-100, "-100"},
        {std::nextafter(-100.0, 0.0), "-100.00"},
        {-99.999, "-100.00"},
        {-0.5, "-0.50"},
        {-0.001, "-0.00"},
        // positive side
        {5e-3, "5.00E-03"},
        {0.00999, "9.99E-03"},
        {std::nextafter(0.01, 0.0), "1.00E-02"},
        {0.01, "0.0100"},
        {0.05, "0.0500"},
        {0.1, "0.100"},
        {0.5, "0.500"},
        {1, "1.00"},
        {5, "5.00"},
        {9.999, "10.00"},  // the band is chosen before rounding
        {10, "10.0"},
        {50, "50.0"},
        {100, "100"},
        {500, "500"},
        {99999.5, "100000"},
        {std::nextafter(100000.0, 0.0), "100000"},
        {100000, "1.00E+05"},
        {1e11, "1.00E+11"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNum(c.value), c.text) << c.value;
}

struct FloatCase {
    float value;
    const char* text;
};

// The band of a 32-bit value is chosen on its exact widened value.
TEST_P(FormatNumTest, FloatIsComparedAsItsExactValue)
{
    const FloatCase cases[] = {
        {0.01f, "1.00E-02"},  // just below 0.01
        {0.1f, "0.100"},      // just above 0.1
        {1e11f, "1.00E+11"},
        {static_cast<float>(1e11 / 24.0), "4.17E+09"},
        {2.675f, "2.68"},
        {-0.5f, "-0.50"},
        {-100.f, "-100"},
        {-100000.f, "-100000"},
        {0.0f, "0"},
        {-0.0f, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNum(c.value), c.text) << c.value;
}

struct TextCase {
    const char* text;
    const char* shown;
};

TEST_P(FormatNumTest, TextIsFormattedAsTheNumberItSpells)
{
    // Text is parsed before formatting: surrounding spaces are accepted, while a comma, letters,
    // an empty string and a value beyond double range all give an empty string.
    const TextCase cases[] = {
        {"12.5", "12.5"},
        {"4.2E+09", "4.20E+09"},
        {"4.166667E+09", "4.17E+09"},
        {" 0 ", "0"},
        {"-0", "0"},
        {"0.01", "0.0100"},
        {"", ""},
        {"abc", ""},
        {"1,5", ""},
        {"1e400", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNum(std::string_view(c.text)), c.shown) << '"' << c.text << '"';
}

TEST_P(FormatNumTest, MissingValueIsEmpty)
{
    EXPECT_EQ(FormatNum(std::optional<double>{}), "");
    EXPECT_EQ(FormatNum(std::optional<double>{0.5}), "0.500");
    EXPECT_EQ(FormatNum(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(FormatNum(std::numeric_limits<float>::quiet_NaN()), "");
}

}  // namespace
