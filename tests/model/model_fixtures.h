// Chemicals and environments for the model tests, filled in as the input
// windows would leave them in the model state.
#pragma once

#include "model/model.h"

namespace fixtures {

enum class WaterBody { Present, Absent };
enum class Plants { Present, Absent };

// The unit signs that start-up sets.
inline void Glyphs(ModelState& m)
{
    m.DegreeSign = "\u00B0";
    m.SquaredSign = "\u00B2";
    m.CubedSign = "\u00B3";
    m.MicroSign = "\u00B5";
}

// A regional environment of 100 000 km² with a tenth covered by water.
inline void RegionalEnvironment(ModelState& m, WaterBody water = WaterBody::Present, Plants plants = Plants::Present,
                                float envTempC = 10)
{
    m.EnvTempC = envTempC;
    m.Area[Air] = 1e11f;
    m.Area[Water] = water == WaterBody::Present ? 1e10f : 0;
    m.Area[Soil] = m.Area[Air] - m.Area[Water];
    m.Area[Sediment] = m.Area[Water];
    m.VegetationAreaFraction = plants == Plants::Present ? 0.3f : 0;
    m.Depth[Air] = 1000;
    m.Depth[Water] = 20;
    m.Depth[Soil] = 0.1f;
    m.Depth[Sediment] = 0.05f;
    m.VolumeFraction[Air][PhaseSolid] = 2e-11f;
    m.VolumeFraction[Water][PhaseSolid] = 5e-6f;
    m.VolumeFraction[Water][PhaseFish] = 1e-6f;
    m.VolumeFraction[Soil][PhaseAir] = 0.2f;
    m.VolumeFraction[Soil][PhaseWater] = 0.3f;
    m.VolumeFraction[Soil][PhaseSolid] = 0.5f;
    m.VolumeFraction[Sediment][PhaseWater] = 0.8f;
    m.VolumeFraction[Sediment][PhaseSolid] = 0.2f;
    m.PhaseDensity[Air][PhaseAir] = 1.185f;
    m.PhaseDensity[Soil][PhaseAir] = 1.185f;
    m.PhaseDensity[Water][PhaseWater] = 1000;
    m.PhaseDensity[Soil][PhaseWater] = 1000;
    m.PhaseDensity[Sediment][PhaseWater] = 1000;
    m.PhaseDensity[Air][PhaseSolid] = 2000;
    m.PhaseDensity[Water][PhaseSolid] = 2400;
    m.PhaseDensity[Water][PhaseFish] = 1000;
    m.PhaseDensity[Soil][PhaseSolid] = 2400;
    m.PhaseDensity[Sediment][PhaseSolid] = 2400;
    m.BulkDensity[Vegetation] = 850;
    m.OrganicCarbon[Soil] = 0.02f;
    m.OrganicCarbon[Sediment] = 0.04f;
    m.OrganicCarbon[SuspendedParticles] = 0.2f;
    m.FishLipid = 0.05f;
    m.VegetationLipid = 0.01f;
    m.Biomass = 1.5f;
    m.LeafAreaIndex = 3;
    m.Velocity[Air] = 5;
    m.Velocity[Water] = 0.1f;
    const double velocities[14] = {0, 5, 0.05, 9.7e-5, 10.8, 0.02, 1e-5, 5, 1e-4, 5e-7, 2e-7, 3.9e-5, 2.3e-8, 3.6};
    for (int k = 1; k <= 13; ++k) {
        m.TransportVelocity[k] = velocities[k];
    }
    m.ScavengingRatio = 200000;
    m.RainInterception = 0.2f;
}

inline void HalfLives(ModelState& m, float air, float water, float soil, float sediment, float vegetation)
{
    m.HalfLife[Air] = air;
    m.HalfLife[Water] = water;
    m.HalfLife[Soil] = soil;
    m.HalfLife[Sediment] = sediment;
    m.HalfLife[Vegetation] = vegetation;
}

// A solid aromatic chemical described by its properties at 25 °C.
inline void Type1Chemical(ModelState& m, float dataTempC = 25)
{
    m.ChemType = 1;
    m.DataTempC = dataTempC;
    m.DataTempK = static_cast<float>(double(dataTempC) + 273.15);
    m.MolarMass = 128.2f;
    m.WaterSolubility = 31.7f;
    m.VapourPressure = 10.4f;
    m.LogKow = 3.3f;
    m.MeltingPoint = 80.5f;
    m.EnthalpyKow = 20;
    m.EnthalpyKaw = 50;
    HalfLives(m, 17, 550, 1700, 5500, 170);
    for (int c : {Air, Water, Soil, Sediment, Vegetation}) {
        m.ActivationEnergy[c] = 10;
    }
}

// A chemical described by coefficients against water.
inline void Type2Chemical(ModelState& m)
{
    m.ChemType = 2;
    m.DataTempC = 25;
    m.DataTempK = 298.15f;
    m.MolarMass = 300;
    m.KAirWater = 1e-3;
    m.KdSoil = 50;
    m.KdSediment = 100;
    m.KdParticles = 200;
    m.KdFish = 500;
    m.KAerosolWater = 1e6;
    m.KVegetationWater = 40;
    HalfLives(m, 100, 1000, 3000, 10000, 300);
}

// A chemical described by coefficients against air.
inline void Type3Chemical(ModelState& m)
{
    m.ChemType = 3;
    m.DataTempC = 20;
    m.DataTempK = 293.15f;
    m.MolarMass = 250;
    m.KWaterAir = 500;
    m.KSoilAir = 5e4;
    m.KSedimentAir = 1e5;
    m.KParticlesAir = 2e5;
    m.KFishAir = 5e5;
    m.KAerosolAir = 1e8;
    m.KVegetationAir = 4e4;
    HalfLives(m, 50, 800, 2000, 8000, 200);
}

// As Compute runs it: the whole run, then the emission to air's display
// units again.
inline void RunAsCompute(ModelState& m)
{
    RunModel(m);
    ConvertTimeUnits(m);
    CalcDisplayUnits(m);
}

}  // namespace fixtures
