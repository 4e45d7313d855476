// The one record of the current simulation: inputs, strings and flags,
// the computation's intermediates and every result table.
//
// Members keep their widths: a 32-bit quantity is float, a 64-bit one double,
// a flag int16_t (-1 true, 0 false). Arrays have lower bound 0 and are indexed
// as named: PhaseZ[c][p], Fugacity[s][c], DMatrix[from][to].
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/form_snapshot.h"
#include "model/message_catalogue.h"
#include "model/model_enums.h"

template <typename T, std::size_t N>
using Array1 = std::array<T, N>;
template <typename T, std::size_t N, std::size_t M>
using Array2 = std::array<std::array<T, M>, N>;
template <typename T, std::size_t N, std::size_t M, std::size_t K>
using Array3 = std::array<std::array<std::array<T, K>, M>, N>;

// Bounds: compartments 0..8, phases 0..4, scenarios 0..2.
inline constexpr std::size_t CompartmentSlots = 9;
inline constexpr std::size_t PhaseSlots = 5;
inline constexpr std::size_t ScenarioSlots = 3;

using CompartmentF = Array1<float, CompartmentSlots>;
using CompartmentD = Array1<double, CompartmentSlots>;
using PhaseTableF = Array2<float, PhaseSlots, PhaseSlots>;
using LinkTableD = Array2<double, CompartmentSlots, CompartmentSlots>;
using LinkTableF = Array2<float, CompartmentSlots, CompartmentSlots>;
using ScenarioF = Array1<float, ScenarioSlots>;
using ScenarioD = Array1<double, ScenarioSlots>;
using ScenarioCompartmentF = Array2<float, ScenarioSlots, CompartmentSlots>;
using ScenarioCompartmentD = Array2<double, ScenarioSlots, CompartmentSlots>;
using ScenarioPhaseD = Array3<double, ScenarioSlots, PhaseSlots, PhaseSlots>;
using ScenarioLinkD = Array3<double, ScenarioSlots, CompartmentSlots, CompartmentSlots>;

struct ModelState {
    // The texts of every field check and database message (InitMessages).
    MessageCatalogue Messages;

    // ---- Simulation strings and flags ----
    int16_t ScenarioIndex = 0;
    std::string SimID;
    std::string SimComment;
    std::string ChemName;
    std::string EnvName;
    std::string DegreeSign;
    std::string CubedSign;
    std::string SquaredSign;
    std::string MicroSign;
    std::string DatabasePath;
    int16_t SaveFileCount = 0;
    std::string HelpTopic;

    // ---- Database-operation and check state ----
    std::string DbOpMode;
    std::string DbOpNewName;
    std::string RecordKind;
    int16_t RecordFound = 0;
    int16_t FieldsMatch = 0;
    int16_t InputError = 0;
    double CheckValue = 0;
    std::string MsgAnswer;
    std::optional<bool> TakeSnapshot;  // empty until start-up sets it
    int16_t RestoreSnapshot = 0;
    FormSnapshotRecord FormSnapshot;

    // ---- Chemical inputs ----
    float ChemType = 0;
    float DataTempC = 0;
    float DataTempK = 0;
    float MolarMass = 0;
    float VapourPressure = 0;
    float WaterSolubility = 0;
    float MeltingPoint = 0;
    float LogKow = 0;
    float EnthalpyKow = 0;
    float EnthalpyKaw = 0;
    CompartmentF HalfLife{};
    CompartmentF ActivationEnergy{};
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

    // ---- Environment inputs ----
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

    // ---- Partitioning ----
    float EnvTempK = 0;
    float MolarSolubility = 0;
    float HenryConstant = 0;
    float FugacityRatio = 0;
    float LiquidVapourPressure = 0;
    float Kow = 0;
    float KowAdjusted = 0;
    float LogKowAdjusted = 0;
    float Koc = 0;
    float FishKow = 0;
    float Kaw = 0;
    float LogKaw = 0;
    float KawAdjusted = 0;
    float LogKawAdjusted = 0;
    double KSoilWater = 0;
    double KSedimentWater = 0;
    double KParticlesWater = 0;
    double KFishWater = 0;
    PhaseTableF PhaseZ{};

    // ---- Geometry and bulk properties ----
    CompartmentF Volume{};
    PhaseTableF PhaseVolume{};
    Array1<float, 5> AdvResidenceTime{};
    CompartmentF BulkZ{};

    // ---- Emissions ----
    Array2<float, ScenarioSlots, 5> EmissionKg{};
    Array2<float, ScenarioSlots, 5> EmissionMol{};
    ScenarioD TotalInputMol{};
    ScenarioD TotalInputKg{};

    // ---- Process D values ----
    float DAirWaterAir = 0;
    float DAirWaterWater = 0;
    float DAirWater = 0;
    float DRainWater = 0;
    float DRainSoil = 0;
    float DAerosolDryWater = 0;
    float DAerosolWetWater = 0;
    float DAerosolWater = 0;
    float DAerosolDrySoil = 0;
    float DAerosolWetSoil = 0;
    float DAerosolSoil = 0;
    float DSoilAirPhase = 0;
    float DSoilWaterPhase = 0;
    float DSoilBoundary = 0;
    float DSoilAir = 0;
    float DWaterSedDiffusion = 0;
    float DSedDeposition = 0;
    float DSedResuspension = 0;
    float DRunoffWater = 0;
    float DRunoffSolids = 0;
    float DCuticle = 0;
    float DLeafBoundary = 0;
    float DAirVegetation = 0;
    float DDryParticleVeg = 0;
    float DRainVeg = 0;
    float DWetParticleVeg = 0;
    float DAerosolVeg = 0;
    float CuticlePermeance1 = 0;
    float CuticlePermeance2 = 0;
    float CuticlePermeance = 0;
    float CuticleMTC = 0;
    LinkTableD DMatrix{};

    // ---- Transfer half-times and reaction ----
    LinkTableD EquivalentFlow{};
    LinkTableF TransferHalfTime{};
    CompartmentD RateConst{};
    CompartmentD RateConstAdjusted{};
    CompartmentD ReactionDPhase{};
    CompartmentD ReactionD{};
    // 64-bit: rounded to 32 bits, a chemical that hardly reacts loses its
    // mass balance (negative fugacities).
    CompartmentD TotalLossD{};

    // ---- Steady-state solution and transfer rates ----
    Array1<double, 7> SolutionTerm{};  // 64-bit for the same reason as TotalLossD
    ScenarioCompartmentD Fugacity{};
    ScenarioPhaseD PhaseFugacity{};
    ScenarioLinkD TransferRateMol{};
    ScenarioLinkD TransferRateKg{};

    // ---- Amounts and concentrations ----
    CompartmentF VZ{};
    // Summed in 32-bit floats (so it holds a float value exactly) and carried
    // on in 64 bits only once the sum leaves the float range; empty before a run.
    std::optional<double> TotalVZ;
    ScenarioCompartmentD ConcMol{};
    ScenarioCompartmentD ConcG{};
    ScenarioCompartmentD ConcUgG{};
    ScenarioCompartmentD AmountMol{};
    ScenarioCompartmentD AmountKg{};
    ScenarioCompartmentD AmountPercent{};
    ScenarioPhaseD PhaseConcMol{};
    ScenarioPhaseD PhaseConcG{};
    ScenarioPhaseD PhaseConcUgG{};
    ScenarioPhaseD PhaseAmountMol{};
    ScenarioPhaseD PhaseAmountKg{};
    ScenarioPhaseD PhaseAmountPercent{};
    ScenarioD TotalAmountMol{};
    ScenarioD TotalAmountKg{};

    // ---- Reaction rates, persistence and travel distance ----
    ScenarioCompartmentD ReactionRateMol{};
    ScenarioCompartmentD ReactionRateKg{};
    ScenarioCompartmentD ReactionRatePhaseMol{};
    ScenarioCompartmentD ReactionRatePhaseKg{};
    ScenarioCompartmentD ReactionPercent{};
    ScenarioCompartmentD ReactionPercentPhase{};
    ScenarioF ReactionPercentTotal{};
    ScenarioD TotalReactionMol{};
    ScenarioD TotalReactionKg{};
    ScenarioD TotalReactionMol2{};
    ScenarioD TotalReactionKg2{};
    ScenarioF Persistence{};
    ScenarioF PersistenceHours{};
    ScenarioCompartmentF Stickiness{};
    Array2<float, ScenarioSlots, 3> TravelDistanceRoute{};
    ScenarioF TravelDistance{};
    ScenarioF AverageHops{};

    // ---- Copies in display units ----
    CompartmentF HalfLifeDays{};
    Array1<float, 5> AdvResidenceTimeDays{};
    ScenarioF PersistenceDays{};
    Array2<std::string, CompartmentSlots, CompartmentSlots> TransferHalfTimeDays{};
    Array1<double, 14> TransportVelocityYear{};
    ScenarioCompartmentF FugacityMicroPa{};
    ScenarioCompartmentF DiagramConc{};
};

// The program's one instance.
ModelState& Model();
