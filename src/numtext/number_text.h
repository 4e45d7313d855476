// Number text: reading numbers from text and writing them as text, the same
// whatever the user's locale ("." is the only decimal point). Qt-free.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number at the start of a text: blanks, tabs and line feeds anywhere are
// skipped; a sign, digits with at most one "." and an exponent (E or D, any
// case) are read up to the first character that cannot continue the number,
// so "1,5" reads as 1; a text without a number at its start reads as 0, and a
// number too small for a double as 0. Empty when the number is too large for
// a double.
std::optional<double> LeadingNumber(std::string_view text);

// True when the whole text is one number that LeadingNumber reads, with
// blanks, tabs and line feeds allowed around it but not inside it. Too large
// numbers ("1e400") pass, so the reading can refuse them; "1,5", "inf", "nan"
// and hexadecimal texts do not.
bool IsNumericText(std::string_view text);

// Formats with one of the patterns "0", "0.0", "0.00", "0.000", "0.0000",
// "scientific" (as in "1.00E+11") and "#.###" (up to three decimals, no zero
// before the point, "0" for zero); halves round away from zero. The value is
// first taken at its own precision (15 significant digits for a 64-bit value,
// 7 for a 32-bit one), so the halves are the ones the default text shows:
// 2.675 gives "2.68" with "0.00". A negative value keeps its minus sign even
// when its digits round to zero ("-0.00"). Throws std::invalid_argument for
// any other pattern.
std::string FormatPattern(double value, std::string_view pattern);
std::string FormatPattern(float value, std::string_view pattern);

// The default number-to-text form: at most 7 significant digits for a 32-bit
// value and 15 for a 64-bit one, as in "0.5", "-1.5", "1E+11", "1.234568E+08".
std::string DefaultText(float value);
std::string DefaultText(double value);
