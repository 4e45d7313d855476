#include "model/format_num.h"

#include "numtext/number_text.h"

namespace {

// The pattern of the value's band, chosen on the exact 64-bit value before
// any rounding; empty for a value in no band (not a number).
std::string_view PatternFor(double value)
{
    if (value < -100000) return "scientific";
    if (value <= -100) return "0";
    if (value < 0) return "0.00";
    if (value == 0) return "0";
    if (value < 0.01) return "scientific";
    if (value < 0.1) return "0.0000";
    if (value < 1) return "0.000";
    if (value < 10) return "0.00";
    if (value < 100) return "0.0";
    if (value < 100000) return "0";
    if (value >= 100000) return "scientific";
    return {};
}

template <typename Real>
std::string FormatInBand(Real value)
{
    const std::string_view pattern = PatternFor(static_cast<double>(value));
    return pattern.empty() ? std::string() : FormatPattern(value, pattern);
}

}  // namespace

std::string FormatNum(float value)
{
    return FormatInBand(value);
}

std::string FormatNum(double value)
{
    return FormatInBand(value);
}

// Text that does not spell a number gives the empty text rather than a
// made-up 0.
std::string FormatNum(std::string_view numberText)
{
    if (!IsNumericText(numberText)) return {};
    const auto value = LeadingNumber(numberText);
    return value ? FormatNum(*value) : std::string();
}

std::string FormatNum(const std::optional<double>& value)
{
    return value ? FormatNum(*value) : std::string();
}
