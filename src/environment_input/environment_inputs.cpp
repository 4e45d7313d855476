/*
 * Copies the environment inputs between the model state and an EnvironmentInputs value, in either
 * direction, through one template, so capture and restore always move the same members.
 */
#include "environment_inputs.h"

namespace {
// One list of members for both directions, so none is forgotten in one.
template <typename From, typename To>
void CopyInputs(const From& from, To& to)
{
    to.EnvName = from.EnvName;
    to.EnvTempC = from.EnvTempC;
    to.Area = from.Area;
    to.Depth = from.Depth;
    to.VolumeFraction = from.VolumeFraction;
    to.PhaseDensity = from.PhaseDensity;
    to.BulkDensity = from.BulkDensity;
    to.OrganicCarbon = from.OrganicCarbon;
    to.FishLipid = from.FishLipid;
    to.VegetationLipid = from.VegetationLipid;
    to.VegetationAreaFraction = from.VegetationAreaFraction;
    to.Biomass = from.Biomass;
    to.LeafAreaIndex = from.LeafAreaIndex;
    to.Velocity = from.Velocity;
    to.TransportVelocity = from.TransportVelocity;
    to.ScavengingRatio = from.ScavengingRatio;
    to.RainInterception = from.RainInterception;
}
}  // namespace

EnvironmentInputs CaptureEnvironmentInputs(const ModelState& m)
{
    EnvironmentInputs inputs;
    // The value starts default-constructed and every member is then overwritten from the model.
    CopyInputs(m, inputs);
    return inputs;
}

void RestoreEnvironmentInputs(const EnvironmentInputs& inputs, ModelState& m) { CopyInputs(inputs, m); }
