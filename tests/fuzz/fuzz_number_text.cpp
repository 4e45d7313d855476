// Fuzzes the number-text reader and writer: no input crashes or hangs them,
// and what they say about an input agrees with itself.
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "fuzz/fuzz_driver.h"
#include "numtext/number_text.h"

namespace {

void Check(bool holds, const char* what, std::string_view input)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz: %s for \"%.*s\"\n", what, int(input.size()), input.data());
        std::abort();
    }
}

void FuzzOne(std::string_view input)
{
    const std::optional<double> number = LeadingNumber(input);
    const bool numeric = IsNumericText(input);
    if (!number) {
        return;  // too large for a double: nothing to write
    }
    Check(!std::isnan(*number), "LeadingNumber gave NaN", input);
    // A whole number text is read as its number, so writing that number
    // and reading it back gives the same value.
    const double value = *number;
    const std::string text = DefaultText(value);
    Check(IsNumericText(text), "DefaultText wrote a text that is not a number", input);
    const std::optional<double> again = LeadingNumber(text);
    // Fifteen digits round the largest doubles up past the range.
    Check(again.has_value() || std::fabs(value) > 1.79769313486231e308, "DefaultText's text reads as too large",
          input);
    Check(!again || std::fabs(*again - value) <= std::fabs(value) * 1e-14, "DefaultText does not read back", input);

    const float single = static_cast<float>(value);
    if (std::isfinite(single)) {
        // Seven digits do not tell every float apart, but come within one
        // unit of the seventh digit.
        const std::optional<double> back = LeadingNumber(DefaultText(single));
        Check(back && std::fabs(*back - single) <= std::fabs(double(single)) * 1e-6,
              "a 32-bit DefaultText does not read back", input);
    }
    for (const char* pattern : {"0", "0.0", "0.00", "0.000", "0.0000", "scientific", "#.###"}) {
        const std::string written = FormatPattern(value, pattern);
        Check(!written.empty(), "FormatPattern wrote nothing", input);
        if (std::isfinite(single)) FormatPattern(single, pattern);
    }
    (void)numeric;
}

}  // namespace

int main(int argc, char** argv)
{
    return fuzz::Run(argc, argv,
                     {"0", "1.5", "-2.5e-7", " 1 2 ", "1,5", "1e308", "1e-400", "1.7976931348623157E+308",
                      "4.9406564584124654E-324", "  -.5D+3", "999999999999999999999999", ".", "-", "e5"},
                     FuzzOne);
}
