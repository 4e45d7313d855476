// A computed-looking model state in which every number the report prints has
// a display text of its own (1000 and up, one apart, so no two cells share
// their four or five digits), so that a value printed from the wrong member,
// cell or scenario shows as a wrong number on the line.
#pragma once

#include <array>
#include <string>

#include "model/model.h"
#include "model/model_fixtures.h"
#include "numtext/number_text.h"

namespace report_sentinels {

// Hands out numbers in call order. next_ counts up from 1000, and each float or double becomes
// that integer plus a quarter, e.g. the first scalar 1000.25, the next 1001.25.
class Filler {
public:
    void operator()(float& value) { value = static_cast<float>(next_++) + 0.25f; }
    void operator()(double& value) { value = next_++ + 0.25; }
    // Arrays are filled cell by cell through the same overloads, so nested std::array members are
    // numbered row by row in index order.
    template <typename T, std::size_t N>
    void operator()(std::array<T, N>& cells)
    {
        for (T& cell : cells) {
            (*this)(cell);
        }
    }
    // The comma fold runs left to right, so the order of the arguments decides which number each
    // member gets.
    template <typename... Members>
    void fill(Members&... members)
    {
        ((*this)(members), ...);
    }
    // Returns the bare integer and advances the count, for members the overloads don't reach.
    int next() { return next_++; }

private:
    int next_ = 1000;
};

inline void Fill(ModelState& m, float chemType, bool withWater)
{
    // One Filler serves every fill call, so the count runs on across calls. Moving or adding a
    // member shifts the number of every member after it.
    Filler f;
    f.fill(m.DataTempC, m.DataTempK, m.MolarMass, m.VapourPressure, m.WaterSolubility, m.MeltingPoint, m.LogKow,
           m.EnthalpyKow, m.EnthalpyKaw, m.HalfLife, m.ActivationEnergy, m.KAirWater, m.KdSoil, m.KdSediment,
           m.KdParticles, m.KdFish, m.KAerosolWater, m.KVegetationWater, m.KWaterAir, m.KSoilAir, m.KSedimentAir,
           m.KParticlesAir, m.KFishAir, m.KAerosolAir, m.KVegetationAir);
    f.fill(m.EnvTempC, m.Area, m.Depth, m.VolumeFraction, m.PhaseDensity, m.BulkDensity, m.OrganicCarbon,
           m.FishLipid, m.VegetationLipid, m.VegetationAreaFraction, m.Biomass, m.LeafAreaIndex, m.Velocity,
           m.TransportVelocity, m.ScavengingRatio, m.RainInterception);
    f.fill(m.MolarSolubility, m.HenryConstant, m.FugacityRatio, m.LiquidVapourPressure, m.Kow, m.KowAdjusted,
           m.LogKowAdjusted, m.Koc, m.FishKow, m.Kaw, m.LogKaw, m.KawAdjusted, m.LogKawAdjusted, m.KSoilWater,
           m.KSedimentWater, m.KParticlesWater, m.KFishWater, m.PhaseZ);
    f.fill(m.Volume, m.PhaseVolume, m.AdvResidenceTime, m.BulkZ, m.TotalInputMol, m.TotalInputKg);
    f.fill(m.DAirWaterAir, m.DAirWaterWater, m.DAirWater, m.DRainWater, m.DRainSoil, m.DAerosolDryWater,
           m.DAerosolWetWater, m.DAerosolWater, m.DAerosolDrySoil, m.DAerosolWetSoil, m.DAerosolSoil,
           m.DSoilAirPhase, m.DSoilWaterPhase, m.DSoilBoundary, m.DSoilAir, m.DWaterSedDiffusion,
           m.DSedDeposition, m.DSedResuspension, m.DRunoffWater, m.DRunoffSolids, m.DCuticle, m.DLeafBoundary,
           m.DAirVegetation, m.DDryParticleVeg, m.DRainVeg, m.DWetParticleVeg, m.DAerosolVeg, m.CuticlePermeance,
           m.CuticleMTC, m.DMatrix);
    f.fill(m.EquivalentFlow, m.TransferHalfTime, m.RateConst, m.RateConstAdjusted, m.ReactionDPhase, m.ReactionD,
           m.Fugacity, m.TransferRateMol, m.TransferRateKg);
    f.fill(m.VZ, m.ConcMol, m.ConcG, m.ConcUgG, m.AmountMol, m.AmountKg, m.AmountPercent, m.PhaseConcMol,
           m.PhaseConcG, m.PhaseConcUgG, m.PhaseAmountMol, m.PhaseAmountKg, m.PhaseAmountPercent, m.TotalAmountMol,
           m.TotalAmountKg);
    f.fill(m.ReactionRateMol, m.ReactionRateKg, m.ReactionRatePhaseMol, m.ReactionRatePhaseKg, m.ReactionPercent,
           m.ReactionPercentPhase, m.ReactionPercentTotal, m.TotalReactionMol, m.TotalReactionKg,
           m.PersistenceHours, m.Stickiness, m.TravelDistanceRoute, m.TravelDistance, m.AverageHops);
    f.fill(m.HalfLifeDays, m.AdvResidenceTimeDays, m.PersistenceDays, m.TransportVelocityYear);
    // TotalVZ is assigned directly, taking the next number after all the arrays.
    m.TotalVZ = f.next() + 0.25;
    // The day half-times are held as text.
    for (auto& row : m.TransferHalfTimeDays) {
        for (std::string& cell : row) {
            // The day half-times are strings, so each cell gets DefaultText of the next number.
            // The text test then passes that string back through FormatNum.
            cell = DefaultText(static_cast<float>(f.next()) + 0.25f);
        }
    }

    // ChemType and the four names are set after the numbering and take nothing from the count.
    m.ChemType = chemType;
    if (!withWater) {
        // A zero water area gives the without-water case, for which the text test expects five
        // pages instead of seven and no emission to water.
        m.Area[Water] = 0;
    }
    // Fixed texts that the tests look for word for word.
    m.SimID = "Run Sentinel-7";
    m.SimComment = "Comment for the sentinel run";
    m.ChemName = "Sentinelol";
    m.EnvName = "Test Valley";
    fixtures::Glyphs(m);
}

}  // namespace report_sentinels
