#include "model/step_math.h"

#include <cmath>

#include "model/steps.h"

ModelRunError::ModelRunError(std::string step, const std::string& reason)
    : std::runtime_error(step + ": " + reason), step_(std::move(step))
{
}

float StepMath::f(double value) const
{
    if (std::isnan(value)) {
        fail("a value is not a number");
    }
    const float stored = static_cast<float>(value);
    if (std::isinf(stored)) {
        fail("a value is beyond the range of single precision");
    }
    return stored;
}

double StepMath::d(double value) const
{
    if (std::isnan(value)) {
        fail("a value is not a number");
    }
    if (std::isinf(value)) {
        fail("a value is beyond the range of double precision");
    }
    return value;
}

double StepMath::div(double numerator, double denominator) const
{
    if (denominator == 0) {
        fail("division by zero");
    }
    return numerator / denominator;
}

double StepMath::log10(double x) const
{
    if (!(x > 0)) {
        fail("logarithm of a number that is not positive");
    }
    return std::log(x) / std::log(10.0);
}

void StepMath::fail(const std::string& reason) const
{
    throw ModelRunError(step_, reason);
}
