#include "numtext/number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// ---------------------------------------------------------------- reading

bool IsSkippedBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsExponentLetter(char c)
{
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// What a scan of the start of a text found. Blanks are skipped everywhere,
// so "1 2" holds the number 12; the numeric test refuses such texts, which
// is why it needs to know about blanks inside the number.
struct NumberScan {
    bool found = false;          // a sign-digits-exponent number is at the start
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    bool exponentNegative = false;
    std::string exponentDigits;  // empty when there is no exponent
    std::size_t end = 0;         // just past the number's last character
    bool blankInside = false;
};

NumberScan ScanNumber(std::string_view text)
{
    NumberScan scan;
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && IsSkippedBlank(text[pos])) ++pos;
    };
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };

    skipBlanks();
    const std::size_t start = pos;
    // Blanks count as inside only when a part of the number follows them.
    std::size_t lastPart = start;
    bool blankSinceLastPart = false;
    const auto takePart = [&](std::size_t i) {
        if (blankSinceLastPart) scan.blankInside = true;
        blankSinceLastPart = false;
        lastPart = i;
        pos = i + 1;
    };
    const auto skipBlanksInside = [&] {
        const std::size_t before = pos;
        skipBlanks();
        if (pos != before) blankSinceLastPart = true;
    };

    if (at(pos) == '+' || at(pos) == '-') {
        scan.negative = at(pos) == '-';
        takePart(pos);
    }
    bool seenPoint = false;
    for (;;) {
        skipBlanksInside();
        const char c = at(pos);
        if (IsDigit(c)) {
            (seenPoint ? scan.fractionDigits : scan.integerDigits) += c;
            takePart(pos);
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            takePart(pos);
        } else {
            break;
        }
    }
    if (scan.integerDigits.empty() && scan.fractionDigits.empty()) return NumberScan{};
    scan.found = true;
    scan.end = lastPart + 1;

    // The exponent belongs to the number only when it has digits.
    const NumberScan withoutExponent = scan;
    const std::size_t mantissaEnd = pos;
    skipBlanksInside();
    if (IsExponentLetter(at(pos))) {
        takePart(pos);
        skipBlanksInside();
        if (at(pos) == '+' || at(pos) == '-') {
            scan.exponentNegative = at(pos) == '-';
            takePart(pos);
        }
        for (;;) {
            skipBlanksInside();
            if (!IsDigit(at(pos))) break;
            scan.exponentDigits += at(pos);
            takePart(pos);
        }
    }
    if (scan.exponentDigits.empty()) {
        scan = withoutExponent;
        pos = mantissaEnd;
        return scan;
    }
    scan.end = lastPart + 1;
    return scan;
}

std::string WithoutLeadingZeros(const std::string& digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// The power of ten of the number's leading digit, saturated far beyond the
// range of a double; only its sign matters when the reading is out of range.
long long LeadingPowerOfTen(const NumberScan& scan)
{
    constexpr long long Saturated = 1'000'000'000;
    long long exponent = 0;
    for (char c : WithoutLeadingZeros(scan.exponentDigits)) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > Saturated) {
            exponent = Saturated;
            break;
        }
    }
    if (scan.exponentNegative) exponent = -exponent;

    const std::string integer = WithoutLeadingZeros(scan.integerDigits);
    if (!integer.empty()) return exponent + static_cast<long long>(integer.size()) - 1;
    const auto firstNonZero = scan.fractionDigits.find_first_not_of('0');
    return exponent - static_cast<long long>(firstNonZero) - 1;
}

// ---------------------------------------------------------------- writing

// A value's decimal digits at a given precision: value = 0.d1d2... x 10^(pointPosition).
struct DecimalDigits {
    bool negative = false;
    bool zero = false;
    std::string digits;    // no leading zero unless zero
    int pointPosition = 0; // digits before the decimal point
};

DecimalDigits ToDecimalDigits(double value, int significantDigits)
{
    DecimalDigits result;
    result.negative = std::signbit(value) && value != 0;
    if (value == 0) {
        result.zero = true;
        result.digits = "0";
        result.pointPosition = 1;
        return result;
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (IsDigit(c)) result.digits += c;
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    result.pointPosition = exponent + 1;
    return result;
}

// Adds one to a string of decimal digits.
std::string Incremented(std::string digits)
{
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// The digits of |value| x 10^decimals rounded to a whole number, halves away
// from zero; "0" when nothing is left.
std::string ScaledRoundedDigits(const DecimalDigits& d, int decimals)
{
    if (d.zero) return "0";
    const long long kept = static_cast<long long>(d.pointPosition) + decimals;
    if (kept < 0) return "0";
    if (kept == 0) return d.digits[0] >= '5' ? "1" : "0";
    const auto keep = static_cast<std::size_t>(kept);
    std::string digits = d.digits.substr(0, keep);
    if (digits.size() < keep) digits.append(keep - digits.size(), '0');
    if (keep < d.digits.size() && d.digits[keep] >= '5') digits = Incremented(digits);
    return digits;
}

std::string FixedText(const DecimalDigits& d, int decimals)
{
    std::string digits = ScaledRoundedDigits(d, decimals);
    const auto width = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    return (d.negative ? "-" : "") + digits;
}

// "#.###": up to three decimals, no zero before the point, no trailing zeros.
std::string OptionalDecimalsText(const DecimalDigits& d)
{
    std::string digits = ScaledRoundedDigits(d, 3);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    std::string integer = WithoutLeadingZeros(digits.substr(0, digits.size() - 3));
    std::string fraction = digits.substr(digits.size() - 3);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (integer.empty() && fraction.empty()) integer.push_back('0');  // a bare "." would read as nothing
    return (d.negative ? "-" : "") + integer + (fraction.empty() ? "" : "." + fraction);
}

// "scientific": one digit, two decimals, "E", the exponent's sign and at
// least two exponent digits.
std::string ScientificText(const DecimalDigits& d)
{
    if (d.zero) return "0.00E+00";
    std::string mantissa = d.digits.substr(0, 3);
    if (mantissa.size() < 3) mantissa.append(3 - mantissa.size(), '0');
    int exponent = d.pointPosition - 1;
    if (d.digits.size() > 3 && d.digits[3] >= '5') {
        mantissa = Incremented(mantissa);
        if (mantissa.size() > 3) {  // 9.995 became 10.00
            mantissa.pop_back();
            ++exponent;
        }
    }
    std::string exponentText = std::to_string(exponent < 0 ? -exponent : exponent);
    if (exponentText.size() < 2) exponentText.insert(0, 1, '0');
    return std::string(d.negative ? "-" : "") + mantissa[0] + "." + mantissa.substr(1) + "E" +
           (exponent < 0 ? "-" : "+") + exponentText;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// std::to_chars ignores the locale, so "." is always the decimal point.
template <typename Real>
std::string GeneralText(Real value, int significantDigits)
{
    if (value == 0) return "0";  // also minus zero
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significantDigits);
    std::string text(buffer, result.ptr);
    // %G style: upper-case exponent letter; trailing zeros are already gone.
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

// A single-precision value's default text without the general conversion's
// arbitrary-precision path, which dominates a model run. The float is exact
// in double and the powers of ten up to 1e22 are exact, so scaling the value
// to seven integer digits rounds once, by at most a few billionths; only
// when the scaled value lies next to a half does that rounding matter, and
// then the general conversion decides. Empty when it must.
std::optional<std::string> FastSingleText(float value)
{
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int MaxPower = 22;
    const double x = std::fabs(static_cast<double>(value));
    if (!(x >= 1e-15 && x < 1e22)) return std::nullopt;

    // x = y x 10^(exponent - 6) with y in [1e6, 1e7); the binary exponent
    // gives the decimal one to within one.
    const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff) - 1023;
    int exponent = (binaryExponent * 78913) >> 18;  // floor(binaryExponent x log10(2))
    double y = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = SingleDigits - 1 - exponent;
        if (scale > MaxPower || -scale > MaxPower) return std::nullopt;
        y = scale >= 0 ? x * PowersOfTen[scale] : x / PowersOfTen[-scale];
        if (y < 1e6) {
            --exponent;
        } else if (y >= 1e7) {
            ++exponent;
        } else {
            break;
        }
    }
    if (!(y >= 1e6 && y < 1e7)) return std::nullopt;

    const auto whole = static_cast<std::int32_t>(y);
    const double fraction = y - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) return std::nullopt;
    auto digits = whole + (fraction > 0.5 ? 1 : 0);
    if (digits == 10'000'000) {  // 9999999.6 became 10000000
        digits = 1'000'000;
        ++exponent;
    }

    // The seven digits by pairs: fewer divisions in the model's hot path.
    static constexpr auto DigitPairs = [] {
        std::array<char, 200> pairs{};
        for (int i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    const auto high = static_cast<std::uint32_t>(digits) / 10000;  // 100 to 999
    const auto low = static_cast<std::uint32_t>(digits) % 10000;
    char d[SingleDigits];
    d[0] = static_cast<char>('0' + high / 100);
    std::memcpy(d + 1, &DigitPairs[2 * (high % 100)], 2);
    std::memcpy(d + 3, &DigitPairs[2 * (low / 100)], 2);
    std::memcpy(d + 5, &DigitPairs[2 * (low % 100)], 2);
    int used = SingleDigits;
    while (used > 1 && d[used - 1] == '0') --used;

    char text[32];
    char* out = text;
    const auto put = [&out](const char* from, const char* to) {
        while (from != to) *out++ = *from++;
    };
    if (value < 0) *out++ = '-';
    if (exponent < -4 || exponent >= SingleDigits) {
        *out++ = d[0];
        if (used > 1) {
            *out++ = '.';
            put(d + 1, d + used);
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        *out++ = static_cast<char>('0' + magnitude / 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        put(d, d + integerDigits);
        if (used > integerDigits) {
            *out++ = '.';
            put(d + integerDigits, d + used);
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) *out++ = '0';
        put(d, d + used);
    }
    return std::string(text, out);
}

}  // namespace

std::optional<double> LeadingNumber(std::string_view text)
{
    const NumberScan scan = ScanNumber(text);
    if (!scan.found) return 0.0;

    std::string normal = scan.negative ? "-" : "";
    normal += scan.integerDigits.empty() ? "0" : scan.integerDigits;
    if (!scan.fractionDigits.empty()) normal += "." + scan.fractionDigits;
    if (!scan.exponentDigits.empty()) {
        // Long exponents are cut down: past six digits the number is out of range anyway.
        std::string exponent = WithoutLeadingZeros(scan.exponentDigits);
        if (exponent.size() > 6) exponent = "999999";
        normal += std::string("e") + (scan.exponentNegative ? "-" : "") + (exponent.empty() ? "0" : exponent);
    }

    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (LeadingPowerOfTen(scan) > 0) return std::nullopt;  // too large for a double
        return 0.0;                                              // too small: reads as zero
    }
    if (result.ec != std::errc()) return 0.0;
    return value;
}

bool IsNumericText(std::string_view text)
{
    const NumberScan scan = ScanNumber(text);
    if (!scan.found || scan.blankInside) return false;
    for (std::size_t i = scan.end; i < text.size(); ++i)
        if (!IsSkippedBlank(text[i])) return false;
    return true;
}

namespace {

std::string FormatDigits(double value, std::string_view pattern, int significantDigits)
{
    if (!std::isfinite(value)) return GeneralText(value, significantDigits);
    const DecimalDigits digits = ToDecimalDigits(value, significantDigits);
    if (pattern == "0") return FixedText(digits, 0);
    if (pattern == "0.0") return FixedText(digits, 1);
    if (pattern == "0.00") return FixedText(digits, 2);
    if (pattern == "0.000") return FixedText(digits, 3);
    if (pattern == "0.0000") return FixedText(digits, 4);
    if (pattern == "#.###") return OptionalDecimalsText(digits);
    if (EqualsIgnoringCase(pattern, "scientific")) return ScientificText(digits);
    throw std::invalid_argument("unknown number pattern \"" + std::string(pattern) + "\"");
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern)
{
    return FormatDigits(value, pattern, DoubleDigits);
}

std::string FormatPattern(float value, std::string_view pattern)
{
    return FormatDigits(value, pattern, SingleDigits);
}

std::string DefaultText(float value)
{
    if (value == 0) return "0";
    if (auto fast = FastSingleText(value)) return *std::move(fast);
    return GeneralText(value, SingleDigits);
}

std::string DefaultText(double value)
{
    return GeneralText(value, DoubleDigits);
}
