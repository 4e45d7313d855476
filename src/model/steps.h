// The Level III computation: RunModel and the steps it calls, in its order.
// Every step reads and writes the model state in place.
#pragma once

#include <stdexcept>
#include <string>

#include "model/model_state.h"

// A run that cannot complete: a division by zero, the logarithm of a number
// that is not positive, a value beyond its member's range, or a chemical the
// model does not know. what() names the step.
class ModelRunError : public std::runtime_error {
public:
    ModelRunError(std::string step, std::string reason);
    const std::string& step() const { return step_; }
    const std::string& reason() const { return reason_; }

private:
    std::string step_;
    std::string reason_;
};

void RunModel(ModelState& m);

// Reasons the advice below tells apart.
inline constexpr const char* UnknownTypeReason = "the chemical type is not 1, 2 or 3";
// A solution's reason when nothing leaves air.
inline constexpr const char* NoLossFromAirReason = "the chemical has no loss from air, so its fugacity is undefined";

// What the user should look at after a failed run, as one sentence, e.g.
// "The chemical has no loss from air: check its half-lives and the
// environment's transport velocities."
std::string InputToCheck(const ModelRunError& error);

void PartitionType1(ModelState& m);
void PartitionType2(ModelState& m);
void PartitionType3(ModelState& m);
void CalcVolumes(ModelState& m);
void CalcResidenceTimes(ModelState& m);
void CalcBulkZ(ModelState& m);
void CalcBulkDensity(ModelState& m);
void SetUnitEmissions(ModelState& m);
void CalcDValues(ModelState& m);
void CalcTransferHalfTimes(ModelState& m);
void CalcReaction(ModelState& m);
void SolveWithWater(ModelState& m);
void SolveNoWater(ModelState& m);
void CalcTransferRates(ModelState& m);
void CalcAmounts(ModelState& m);
void CalcReactionRates(ModelState& m);
void CalcPersistence(ModelState& m);
void ConvertTimeUnits(ModelState& m);
void CalcDisplayUnits(ModelState& m);
