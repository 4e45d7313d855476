// The chemical's part of the model state, kept while the chemical window is
// open so that its Cancel gives back what the window found: a database reload
// writes some of these members before any OK.
#pragma once

#include <array>
#include <string>

struct ModelState;

struct ChemicalInputs {
    std::string ChemName;
    float ChemType = 0;
    float MolarMass = 0;
    float DataTempC = 0;
    float DataTempK = 0;
    float AirDensity = 0;  // PhaseDensity[Air][PhaseAir], set from the data temperature
    float WaterSolubility = 0;
    float VapourPressure = 0;
    float LogKow = 0;
    float MeltingPoint = 0;
    float EnthalpyKow = 0;
    float EnthalpyKaw = 0;
    std::array<float, 9> HalfLife{};
    std::array<float, 9> ActivationEnergy{};
    // The partition coefficients of types 2 and 3.
    double KAirWater = 0;
    double KdSoil = 0;
    double KdSediment = 0;
    double KdParticles = 0;
    double KdFish = 0;
    double KAerosolWater = 0;
    double KVegetationWater = 0;
    double KWaterAir = 0;
    double KSoilAir = 0;
    double KSedimentAir = 0;
    double KParticlesAir = 0;
    double KFishAir = 0;
    double KAerosolAir = 0;
    double KVegetationAir = 0;
};

ChemicalInputs KeepChemicalInputs(const ModelState& m);
void PutBackChemicalInputs(const ChemicalInputs& kept, ModelState& m);
