// A model state in which every number is different from every other, so that
// a value written in the wrong cell, from the wrong scenario or at the wrong
// precision changes the file.
#pragma once

#include <array>
#include <string>

#include "model/model.h"

namespace sentinels {

// 32-bit cells get n + 0.1 (written "17.1"; at 64-bit precision it would read
// 17.1000003814697), 64-bit cells n + 1/3 (written with 15 digits; at 32-bit
// precision it would read 17.33333).
class Filler {
public:
    void operator()(float& value) { value = static_cast<float>(next_++ + 0.1); }
    void operator()(double& value) { value = next_++ + 1.0 / 3; }
    template <typename T, std::size_t N>
    void operator()(std::array<T, N>& cells)
    {
        for (T& cell : cells) {
            (*this)(cell);
        }
    }

    template <typename... Members>
    void fill(Members&... members)
    {
        ((*this)(members), ...);
    }

private:
    int next_ = 1;
};

// Fills every number of the chemical, the environment and the results,
// slot 2 of the scenario arrays and the unused cells included.
inline void FillNumbers(ModelState& m)
{
    Filler f;
    f.fill(m.ChemType, m.DataTempC, m.DataTempK, m.MolarMass, m.VapourPressure, m.WaterSolubility,
           m.MeltingPoint, m.LogKow, m.EnthalpyKow, m.EnthalpyKaw, m.HalfLife, m.ActivationEnergy,
           m.KAirWater, m.KdSoil, m.KdSediment, m.KdParticles, m.KdFish, m.KAerosolWater,
           m.KVegetationWater, m.KWaterAir, m.KSoilAir, m.KSedimentAir, m.KParticlesAir, m.KFishAir,
           m.KAerosolAir, m.KVegetationAir);
    f.fill(m.EnvTempC, m.Area, m.Depth, m.VolumeFraction, m.PhaseDensity, m.BulkDensity,
           m.OrganicCarbon, m.FishLipid, m.VegetationLipid, m.VegetationAreaFraction, m.Biomass,
           m.LeafAreaIndex, m.Velocity, m.TransportVelocity, m.ScavengingRatio, m.RainInterception);
    f.fill(m.EnvTempK, m.MolarSolubility, m.HenryConstant, m.FugacityRatio, m.LiquidVapourPressure,
           m.Kow, m.KowAdjusted, m.LogKowAdjusted, m.Koc, m.FishKow, m.Kaw, m.LogKaw, m.KawAdjusted,
           m.LogKawAdjusted, m.KSoilWater, m.KSedimentWater, m.KParticlesWater, m.KFishWater,
           m.PhaseZ);
    f.fill(m.Volume, m.PhaseVolume, m.AdvResidenceTime, m.BulkZ, m.EmissionKg, m.EmissionMol,
           m.TotalInputMol, m.TotalInputKg);
    f.fill(m.DAirWaterAir, m.DAirWaterWater, m.DAirWater, m.DRainWater, m.DRainSoil,
           m.DAerosolDryWater, m.DAerosolWetWater, m.DAerosolWater, m.DAerosolDrySoil,
           m.DAerosolWetSoil, m.DAerosolSoil, m.DSoilAirPhase, m.DSoilWaterPhase, m.DSoilBoundary,
           m.DSoilAir, m.DWaterSedDiffusion, m.DSedDeposition, m.DSedResuspension, m.DRunoffWater,
           m.DRunoffSolids, m.DCuticle, m.DLeafBoundary, m.DAirVegetation, m.DDryParticleVeg,
           m.DRainVeg, m.DWetParticleVeg, m.DAerosolVeg, m.CuticlePermeance1, m.CuticlePermeance2,
           m.CuticlePermeance, m.CuticleMTC, m.DMatrix);
    f.fill(m.EquivalentFlow, m.TransferHalfTime, m.RateConst, m.RateConstAdjusted, m.ReactionDPhase,
           m.ReactionD, m.TotalLossD, m.SolutionTerm, m.Fugacity, m.PhaseFugacity,
           m.TransferRateMol, m.TransferRateKg);
    f.fill(m.VZ, m.ConcMol, m.ConcG, m.ConcUgG, m.AmountMol, m.AmountKg, m.AmountPercent,
           m.PhaseConcMol, m.PhaseConcG, m.PhaseConcUgG, m.PhaseAmountMol, m.PhaseAmountKg,
           m.PhaseAmountPercent, m.TotalAmountMol, m.TotalAmountKg);
    f.fill(m.ReactionRateMol, m.ReactionRateKg, m.ReactionRatePhaseMol, m.ReactionRatePhaseKg,
           m.ReactionPercent, m.ReactionPercentPhase, m.ReactionPercentTotal, m.TotalReactionMol,
           m.TotalReactionKg, m.TotalReactionMol2, m.TotalReactionKg2, m.Persistence,
           m.PersistenceHours, m.Stickiness, m.TravelDistanceRoute, m.TravelDistance, m.AverageHops);
    f.fill(m.HalfLifeDays, m.AdvResidenceTimeDays, m.PersistenceDays, m.TransportVelocityYear,
           m.FugacityMicroPa, m.DiagramConc);
}

// The half-time in days is held as text; "d" and the link's two indices
// make each cell recognisable.
inline void FillTransferHalfTimeDays(ModelState& m)
{
    for (std::size_t from = 0; from < CompartmentSlots; ++from) {
        for (std::size_t to = 0; to < CompartmentSlots; ++to) {
            m.TransferHalfTimeDays[from][to] =
                std::string{'d', static_cast<char>('0' + from), static_cast<char>('0' + to)};
        }
    }
}

// Values the number rule treats specially: a negligible half-life, a negative
// log Kow and 64-bit value, zeros.
inline void AddSpecialValues(ModelState& m)
{
    m.HalfLife[Vegetation] = 1e11f;
    m.LogKow = -1.25f;
    m.KSoilWater = -0.75;
    m.AdvResidenceTime[Water] = 0;
    m.ReactionPercent[EmitToAir][Vegetation] = 0;
    m.TotalVZ = 4321.5;
}

}  // namespace sentinels
