// Index enumerations and shared constants of the model state.
#pragma once

#include <cstdint>

// Index of every 9-slot array and of the (from, to) transfer matrices.
// In the reaction arrays rows 5 to 7 are the sub-compartments.
enum Compartment : int {
    Air = 1,
    Water = 2,
    Soil = 3,
    Sediment = 4,
    SuspendedParticles = 5,
    Fish = 6,
    Aerosol = 7,
    Vegetation = 8,
};

// Second index of the (compartment, phase) arrays of air, water, soil, sediment.
enum Phase : int {
    PhaseAir = 1,
    PhaseWater = 2,
    PhaseSolid = 3,
    PhaseFish = 4,
};

// First index of every per-scenario result array; the value of ScenarioIndex.
enum EmissionScenario : int {
    EmitToAir = 0,
    EmitToWater = 1,
};

enum ChemicalType : int {
    Type1 = 1,  // physical-chemical properties
    Type2 = 2,  // partition coefficients against water
    Type3 = 3,  // partition coefficients against air
};

// Index 1 to 13 of TransportVelocity and TransportVelocityYear.
enum TransportVelocityIndex : int {
    AirSideMTC = 1,
    WaterSideMTC = 2,
    RainRate = 3,
    AerosolDryDeposition = 4,
    SoilAirPhaseMTC = 5,
    SoilWaterPhaseMTC = 6,
    SoilBoundaryMTC = 7,
    SedimentWaterMTC = 8,
    SedimentDeposition = 9,
    SedimentResuspension = 10,
    SoilWaterRunoff = 11,
    SoilSolidsRunoff = 12,
    LeafBoundaryMTC = 13,
};

// Stands for an infinite quantity in stored results, and for "no degradation"
// as a half-life in hours.
inline constexpr double InfiniteValue = 1e11;
inline constexpr double NegligibleHalfLife = 1e11;
inline constexpr double MinMagnitude = 3E-38;
inline constexpr double MaxMagnitude = 3E+38;

inline constexpr double GasConstant = 8.314;
inline constexpr double KelvinOffset = 273.15;
inline constexpr double AirDensityNumerator = 2938.425;
inline constexpr double Ln2 = 0.693;  // the model's own value, not ln 2
inline constexpr double HoursPerDay = 24;
inline constexpr double HoursPerYear = 8760;
inline constexpr double UnitEmissionKg = 1000;

inline constexpr double KocFactor = 0.41;
inline constexpr double FugacityRatioCoef = 6.79;
inline constexpr double AerosolZCoef = 6e6;

