// Guarded arithmetic for the computation's steps. Every formula is evaluated
// in double; a result is rounded once, when it is stored, to its member's
// width. A division by zero, the logarithm of a number that is not positive,
// or a value beyond the member's range stops the run with a ModelRunError
// that names the step.
#pragma once

#include <string>

class StepMath {
public:
    explicit StepMath(const char* step) : step_(step) {}

    // Rounds to a 32-bit member.
    float f(double value) const;
    // Checks a value for a 64-bit member.
    double d(double value) const;

    double div(double numerator, double denominator) const;
    // Decimal logarithm formed as ln(x) / ln(10), as the model writes it.
    double log10(double x) const;

    [[noreturn]] void fail(const std::string& reason) const;

private:
    const char* step_;
};
