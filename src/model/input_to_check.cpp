// A failed run named in the user's terms: which inputs feed the step that
// stopped.
#include <string_view>

#include "model/steps.h"

namespace {

// Pairs a step name with the text shown when that step fails; step is a string_view, so the lookup
// below compares names by content.
struct StepAdvice {
    std::string_view step;
    const char* advice;
};

constexpr const char* ChemicalProperties =
    "Check the chemical's properties: molar mass, water solubility, vapour pressure, log Kow, "
    "melting point and the temperatures and enthalpies they are given at.";
constexpr const char* EnvironmentSize =
    "Check the environment's areas, depths, volume fractions and densities.";
// Fallback for any step name not listed in Advice.
constexpr const char* ResultRange =
    "A result is beyond the range the program can hold: check the chemical's half-lives and "
    "properties and the environment's volumes.";

// Searched front to back, and the first matching name wins; steps that share a cause point at the
// same constant text.
constexpr StepAdvice Advice[] = {
    {"PartitionType1", ChemicalProperties},
    {"PartitionType2", ChemicalProperties},
    {"PartitionType3", ChemicalProperties},
    {"CalcVolumes", EnvironmentSize},
    {"CalcBulkZ", EnvironmentSize},
    {"CalcBulkDensity", EnvironmentSize},
    {"CalcResidenceTimes", "Check the environment's areas and advection velocities."},
    {"SetUnitEmissions", "Check the chemical's molar mass."},
    {"CalcDValues",
     "Check the environment's transport velocities and areas and the chemical's properties."},
    {"CalcTransferHalfTimes", "Check the environment's transport velocities and volumes."},
    {"CalcReaction", "Check the chemical's half-lives and the environment's temperature."},
    {"SolveWithWater",
     "The compartments' losses do not balance: check the chemical's half-lives and the environment's "
     "transport velocities."},
    {"SolveNoWater",
     "The compartments' losses do not balance: check the chemical's half-lives and the environment's "
     "transport velocities."},
};

}  // namespace

// The two reason checks come before the table, so they override the step: a NoLossFromAirReason
// error raised in CalcReaction gets the loss-from-air text, not the half-life one. A step name
// absent from Advice, such as "CalcPersistence", falls through to ResultRange.
std::string InputToCheck(const ModelRunError& error)
{
    if (error.reason() == NoLossFromAirReason) {
        return "The chemical has no loss from air: check its half-lives and the environment's transport "
               "velocities.";
    }
    if (error.reason() == UnknownTypeReason) {
        return "The chemical's type is not 1, 2 or 3: choose or enter the chemical again.";
    }
    for (const StepAdvice& a : Advice) {
        if (a.step == error.step()) return a.advice;
    }
    return ResultRange;
}
