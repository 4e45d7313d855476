/*
 * Tests the numtext conversions between numbers and text, run under each process locale from
 * ProcessLocaleTest. LeadingNumber reads a number at the start of a string, and IsNumericText
 * accepts a string only when it is one whole number. FormatPattern rounds to a fixed set of
 * patterns, and DefaultText writes 7 significant digits for a float and 15 for a double. One test
 * without a locale parameter checks DefaultText for floats against std::to_chars over many bit
 * patterns. The last test reads DefaultText back through LeadingNumber.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/number_text.h"
#include "support/process_locale.h"

namespace {

using NumberTextTest = ProcessLocaleTest;
// GetParam() gives the locale name, and the test below compares it with "C".
INSTANTIATE_FOR_NUMBER_LOCALES(NumberTextTest);

// Without this the tables below would prove nothing under the other locales.
TEST_P(NumberTextTest, LocaleIsReallyInForce)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    // Under "C" printf writes a point, and every other instantiated locale must write a comma. The
    // point-only rules in the tables below are therefore tested against a comma locale.
    EXPECT_STREQ(buffer, std::strcmp(GetParam(), "C") == 0 ? "1.5" : "1,5");
}

struct LeadingCase {
    const char* text;
    // std::nullopt stands for a number too large for a double, as in "1e400"; underflow such as
    // "1e-400" reads as 0 instead.
    std::optional<double> value;
};

TEST_P(NumberTextTest, LeadingNumberReadsTheNumberAtTheStart)
{
    // Note "0e999999999999" gives 0, not overflow, because the mantissa is zero.
    // "0.0000000001e310" stays in range because the mantissa's small scale offsets the exponent.
    const LeadingCase cases[] = {
        {"12.5", 12.5},
        {"  12.5  ", 12.5},
        {"-3", -3.0},
        {"+3", 3.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        // blanks, tabs and line feeds are skipped anywhere
        {"1 2", 12.0},
        {"1 2 . 5", 12.5},
        {"\t-\n3", -3.0},
        {"1 E 5", 1e5},
        // a carriage return is not skipped
        {"1\r2", 1.0},
        // "." is the only decimal point; a comma ends the number
        {"1,5", 1.0},
        {"1,500", 1.0},
        {"0,5", 0.0},
        {"1.2.3", 1.2},
        // exponent E or D, either case; without digits it is not part of the number
        {"1D3", 1000.0},
        {"1d3", 1000.0},
        {"2.5e-3", 0.0025},
        {"1E+11", 1e11},
        {"1.00E+11", 1e11},
        {"1E", 1.0},
        {"1E+", 1.0},
        {"1Ex", 1.0},
        {"5$", 5.0},
        {"12abc", 12.0},
        // no number at the start reads as 0
        {"", 0.0},
        {"abc", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"--5", 0.0},
        {"$5", 0.0},
        {"&H10", 0.0},
        {"0x10", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        // limits of a double
        {"3E+38", 3e38},
        {"1.7976931348623157e308", DBL_MAX},
        {"0.0000000001e310", 1e300},
        {"1e-310", 1e-310},
        {"1e-400", 0.0},
        {"0e999999999999", 0.0},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1.8e308", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"12345678901234567890123456789e300", std::nullopt},
    };
    // The optionals are compared exactly, and the quoted text shows which entry failed, including
    // the empty and blank-padded ones.
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

struct NumericCase {
    const char* text;
    bool numeric;
};

TEST_P(NumberTextTest, IsNumericTextAcceptsOneWholeNumber)
{
    // These are stricter than LeadingNumber's table: inner blanks ("1 2") and trailing characters
    // ("12abc", "5$") reject. Only surrounding blanks, tabs and line feeds pass, not a carriage
    // return. "1e400" counts as numeric although LeadingNumber gives std::nullopt for it.
    const NumericCase cases[] = {
        {"12.5", true},
        {" 12.5 ", true},
        {"\t12.5\n", true},
        {"-3", true},
        {"+3", true},
        {".5", true},
        {"5.", true},
        {"0", true},
        {"1D3", true},
        {"1d3", true},
        {"2.5E-3", true},
        {"1.00E+11", true},
        {"1e400", true},  // numeric, but too large for the reading
        {"-1e400", true},
        {"", false},
        {"   ", false},
        {"1 2", false},
        {"- 3", false},
        {"1 E5", false},
        {"1,5", false},
        {"0,5", false},
        {"1,500", false},
        {"1.2.3", false},
        {"12abc", false},
        {"abc", false},
        {".", false},
        {"-", false},
        {"1E", false},
        {"1E+", false},
        {"inf", false},
        {"nan", false},
        {"&H10", false},
        {"0x10", false},
        {"$5", false},
        {"5$", false},
        {"5\r", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNumericText(c.text), c.numeric) << '"' << c.text << '"';
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST_P(NumberTextTest, FormatPatternRoundsHalvesAwayFromZero)
{
    // Halves go away from zero: 2.5 becomes "3" and -2.5 becomes "-3". Rounding follows the
    // decimal digits, so 2.675 gives "2.68". A negative zero loses its sign, while -0.001 at
    // "0.00" keeps it as "-0.00". "scientific" matches in either case and writes two decimals and
    // a signed exponent of at least two digits. "#.###" writes up to three decimals and drops
    // trailing zeros, the point and a leading zero: 0.5 gives ".5" and 0.9996 gives "1".
    const PatternCase cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.49, "0", "0"},
        {99999.6, "0", "100000"},
        {1234567.0, "0", "1234567"},
        {1234.5678, "0.0", "1234.6"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {2.675, "0.00", "2.68"},  // the decimal half, though the double lies just below it
        {9.9999, "0.00", "10.00"},
        {0, "0.00", "0.00"},
        {-0.001, "0.00", "-0.00"},
        {0.5, "0.000", "0.500"},
        {0.05, "0.0000", "0.0500"},
        {0.00005, "0.0000", "0.0001"},
        {1e11, "scientific", "1.00E+11"},
        {2e5, "scientific", "2.00E+05"},
        {-2e5, "scientific", "-2.00E+05"},
        {5e-3, "scientific", "5.00E-03"},
        {5e-4, "scientific", "5.00E-04"},
        {9.994e-3, "scientific", "9.99E-03"},
        {9.995e-3, "scientific", "1.00E-02"},
        {1.005, "scientific", "1.01E+00"},
        {4.2e9, "scientific", "4.20E+09"},
        {1e-300, "scientific", "1.00E-300"},
        {1e300, "scientific", "1.00E+300"},
        {0, "scientific", "0.00E+00"},
        {1e11, "Scientific", "1.00E+11"},
        {1.185, "#.###", "1.185"},
        {1.2, "#.###", "1.2"},
        {1.23456, "#.###", "1.235"},
        {1.0005, "#.###", "1.001"},
        {0.9996, "#.###", "1"},
        {1, "#.###", "1"},
        {0.5, "#.###", ".5"},
        {-0.5, "#.###", "-.5"},
        {1204.1, "#.###", "1204.1"},
        {0.0004, "#.###", "0"},
        {0, "#.###", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// A 32-bit value is taken at 7 digits: its halves are those its text shows.
TEST_P(NumberTextTest, FormatPatternTakesA32BitValueAtItsOwnPrecision)
{
    EXPECT_EQ(FormatPattern(2.675f, "0.00"), "2.68");
    // The same float widened to double shows the digits below the half, so it rounds down to
    // "2.67".
    EXPECT_EQ(FormatPattern(static_cast<double>(2.675f), "0.00"), "2.67");
    EXPECT_EQ(FormatPattern(1.185f, "#.###"), "1.185");
    EXPECT_EQ(FormatPattern(1e11f, "scientific"), "1.00E+11");
}

TEST_P(NumberTextTest, FormatPatternRefusesUnknownPatterns)
{
    // Each of these throws std::invalid_argument: an empty pattern, five decimals, grouping, and a
    // named format.
    for (const char* pattern : {"", "0.00000", "#,##0", "General Number"})
        EXPECT_THROW(FormatPattern(1.0, pattern), std::invalid_argument) << pattern;
}

struct FloatTextCase {
    float value;
    const char* text;
};

TEST_P(NumberTextTest, DefaultTextOfA32BitValueHasSevenDigits)
{
    // A value is written in fixed form while 7 significant digits hold it; past that it switches
    // to E notation. For example, 1234567 stays fixed but 12345678 becomes "1.234568E+07", and
    // 0.0001 stays fixed while 0.00001 becomes "1E-05". Trailing zeros leave the mantissa
    // ("1E+11").
    const FloatTextCase cases[] = {
        {1e11f, "1E+11"},
        {0.5f, "0.5"},
        {-1.5f, "-1.5"},
        {123456789.f, "1.234568E+08"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.1f, "0.1"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1234567.f, "1234567"},
        {12345678.f, "1.234568E+07"},
        {static_cast<float>(1e11 / 24.0), "4.166667E+09"},
        {100.f, "100"},
        {1e-30f, "1E-30"},
        {-3e38f, "-3E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultText(c.value), c.text) << c.text;
}

// The short path for 32-bit values must give exactly the general
// conversion's text: every exponent, the values next to a rounding half
// (1234567.5 is a float, so are the neighbours of 9999999.5 x 10^n) and a
// fixed-seed spread of bit patterns.
TEST(DefaultTextOfSingles, MatchesTheGeneralConversion)
{
    // This is the reference: to_chars general format at precision 7, with 'e' raised to 'E'. Zero
    // is handled first because to_chars would keep the sign of -0.
    const auto general = [](float v) {
        if (v == 0) return std::string("0");
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 7).ptr;
        std::string text(buffer, end);
        for (char& c : text)
            if (c == 'e') c = 'E';
        return text;
    };
    // 1234567.5f and 1234568.5f are exact ties at the seventh digit. FLT_MIN, FLT_MAX and
    // FLT_TRUE_MIN are the float range's ends.
    std::vector<float> values = {1234567.5f, 1234568.5f, 9999999.f, 0.00099999995f, 1e-15f, 1e22f,
                                 FLT_MIN,    FLT_MAX,    FLT_TRUE_MIN, 8388608.5f};
    for (int e = -45; e <= 38; ++e) {
        const float p = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
        // For each power of ten the list takes the value itself and its two neighbouring floats.
        // It also takes 5 times it and just under 10 times it, where rounding to 7 digits carries
        // into the next exponent. The lowest exponents fall among subnormals.
        for (float v : {p, std::nextafter(p, 0.f), std::nextafter(p, FLT_MAX), 5 * p, 9.9999995f * p})
            values.push_back(v);
    }
    // A fixed seed gives the same 200000 patterns, and so the same failures, on every run.
    std::mt19937 random(20261214);
    for (int i = 0; i < 200000; ++i) {
        const auto bits = static_cast<std::uint32_t>(random());
        float v;
        std::memcpy(&v, &bits, sizeof v);
        // Random bits reinterpreted as a float cover all exponents evenly. NaN and infinity are
        // dropped because only finite texts are compared.
        if (std::isfinite(v)) values.push_back(v);
    }
    for (float v : values) {
        // ASSERT stops at the first mismatch, so a broken case reports once instead of thousands
        // of times. std::hexfloat shows the exact bits, and each value is checked with both signs.
        ASSERT_EQ(DefaultText(v), general(v)) << std::hexfloat << v;
        ASSERT_EQ(DefaultText(-v), general(-v)) << std::hexfloat << -v;
    }
}

struct DoubleTextCase {
    double value;
    const char* text;
};

TEST_P(NumberTextTest, DefaultTextOfA64BitValueHasFifteenDigits)
{
    // A float's 0.1 widened to double shows its binary error within 15 digits. 123456789012345 has
    // 15 digits and stays fixed, while 1e15 needs 16 and switches to E notation.
    const DoubleTextCase cases[] = {
        {static_cast<double>(0.1f), "0.100000001490116"},
        {0.1, "0.1"},
        {1e11, "100000000000"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.00001, "1E-05"},
        {1e-100, "1E-100"},
        {-0.0, "0"},
        {-1.5, "-1.5"},
        {1.0 / 3.0, "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultText(c.value), c.text) << c.text;
}

// The texts a 32-bit value is stored as (transfer half-times, restored
// boxes) read back through LeadingNumber to the same value.
TEST_P(NumberTextTest, DefaultTextReadsBack)
{
    // Under each locale, these values' DefaultText reads back through LeadingNumber to the same
    // float; the optional is dereferenced because each text is in range.
    for (float v : {0.1f, 2.5f, 1e11f, -2.5e-7f, 3e38f})
        EXPECT_EQ(static_cast<float>(*LeadingNumber(DefaultText(v))), v) << v;
}

}  // namespace
