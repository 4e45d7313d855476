#include "platform/number_text.h"

#include <charconv>
#include <cmath>

namespace {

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

}  // namespace

std::string DefaultText(float value)
{
    return GeneralText(value, 7);
}

std::string DefaultText(double value)
{
    return GeneralText(value, 15);
}
