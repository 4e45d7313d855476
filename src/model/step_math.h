// Guarded arithmetic for the computation's steps. Every formula is evaluated
// in double; a result is rounded once, when it is stored, to its member's
// width. A division by zero, the logarithm of a number that is not positive,
// or a value beyond the member's range stops the run with a ModelRunError
// that names the step.
//
// The checks sit in the header so that they inline into the steps; only the
// failure path, which throws, stays out of line.
#pragma once

#include <cmath>
#include <string>

class StepMath {
public:
    explicit StepMath(const char* step) : step_(step) {}

    // Rounds to a 32-bit member. A NaN stays NaN in single precision, so one
    // test of the stored value catches both faults.
    float f(double value) const
    {
        const float stored = static_cast<float>(value);
        if (!std::isfinite(stored)) [[unlikely]] {
            failNotFinite(value, "single");
        }
        return stored;
    }

    // Checks a value for a 64-bit member.
    double d(double value) const
    {
        if (!std::isfinite(value)) [[unlikely]] {
            failNotFinite(value, "double");
        }
        return value;
    }

    double div(double numerator, double denominator) const
    {
        if (denominator == 0) [[unlikely]] {
            failDivisionByZero();
        }
        return numerator / denominator;
    }

    // Decimal logarithm formed as ln(x) / ln(10), as the model writes it.
    double log10(double x) const
    {
        if (!(x > 0)) [[unlikely]] {
            failLogOfNonPositive();
        }
        return std::log(x) / std::log(10.0);
    }

    [[noreturn]] void fail(const std::string& reason) const;

private:
    [[noreturn, gnu::cold, gnu::noinline]] void failNotFinite(double value, const char* precision) const;
    [[noreturn, gnu::cold, gnu::noinline]] void failDivisionByZero() const;
    [[noreturn, gnu::cold, gnu::noinline]] void failLogOfNonPositive() const;

    const char* step_;
};
