// Number text: reading numbers from text and writing them as text, the same
// whatever the user's locale ("." is the only decimal point). Qt-free.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number at the start of a text (blanks, tabs and line feeds anywhere are
// skipped; a text without a number at its start reads as 0). Empty when the
// number is too large for a double.
std::optional<double> LeadingNumber(std::string_view text);

// True when the whole text (blanks around it allowed) is one number that
// LeadingNumber reads.
bool IsNumericText(std::string_view text);

// Formats with one of the patterns "0", "0.0", "0.00", "0.000", "0.0000",
// "scientific" and "#.###"; halves round away from zero.
std::string FormatPattern(double value, std::string_view pattern);

// The default number-to-text form: at most 7 significant digits for a 32-bit
// value and 15 for a 64-bit one, as in "0.5", "-1.5", "1E+11", "1.234568E+08".
std::string DefaultText(float value);
std::string DefaultText(double value);
