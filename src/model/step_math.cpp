/*
 * The out-of-line failure path of StepMath: each helper builds one reason text and throws a
 * ModelRunError whose what() reads the step name, a colon and the reason.
 */
#include "model/step_math.h"

#include "model/steps.h"

ModelRunError::ModelRunError(std::string step, std::string reason)
    : std::runtime_error(step + ": " + reason), step_(std::move(step)), reason_(std::move(reason))
{
}

void StepMath::fail(const std::string& reason) const
{
    throw ModelRunError(step_, reason);
}

void StepMath::failNotFinite(double value, const char* precision) const
{
    // NaN is tested first, so any other non-finite value is reported as out of range.
    if (std::isnan(value)) {
        fail("a value is not a number");
    }
    fail(std::string("a value is beyond the range of ") + precision + " precision");
}

void StepMath::failDivisionByZero() const
{
    fail("division by zero");
}

void StepMath::failLogOfNonPositive() const
{
    fail("logarithm of a number that is not positive");
}
