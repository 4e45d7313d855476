// The environment inputs of the model state, kept aside while the
// environment window is open so that its Cancel can give them back.
#pragma once

#include "model/model.h"

struct EnvironmentInputs {
    std::string EnvName;
    float EnvTempC = 0;
    CompartmentF Area{};
    Array1<float, 5> Depth{};
    PhaseTableF VolumeFraction{};
    PhaseTableF PhaseDensity{};
    CompartmentF BulkDensity{};
    Array1<float, 8> OrganicCarbon{};
    float FishLipid = 0;
    float VegetationLipid = 0;
    float VegetationAreaFraction = 0;
    float Biomass = 0;
    float LeafAreaIndex = 0;
    Array1<float, 4> Velocity{};
    Array1<double, 14> TransportVelocity{};
    float ScavengingRatio = 0;
    float RainInterception = 0;
};

EnvironmentInputs CaptureEnvironmentInputs(const ModelState& m);
void RestoreEnvironmentInputs(const EnvironmentInputs& inputs, ModelState& m);
