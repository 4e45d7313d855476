// A chemical and an environment with a value of their own for every
// compartment, so that a member taken from the wrong compartment, or at the
// wrong temperature, changes a result.
#pragma once

#include "model/model_fixtures.h"

namespace fixtures {

// The regional environment at 5 °C with two tenths under water and a solids
// density, and a boundary-layer coefficient, of its own for every medium.
inline void DistinctEnvironment(ModelState& m)
{
    RegionalEnvironment(m, WaterBody::Present, Plants::Present, 5);
    m.Area[Water] = 2e10f;
    m.Area[Soil] = 8e10f;
    m.Area[Sediment] = 2e10f;
    m.PhaseDensity[Air][PhaseSolid] = 1900;
    m.PhaseDensity[Water][PhaseSolid] = 2200;
    m.PhaseDensity[Water][PhaseFish] = 1010;
    m.PhaseDensity[Soil][PhaseSolid] = 2500;
    m.PhaseDensity[Sediment][PhaseSolid] = 2600;
    m.BulkDensity[Vegetation] = 820;
    m.TransportVelocity[SoilBoundaryMTC] = 1.5;
}

// A solid described by its properties at 25 °C, each medium degrading at its
// own rate and with its own activation energy.
inline void DistinctType1Chemical(ModelState& m)
{
    m.ChemType = 1;
    m.DataTempC = 25;
    m.DataTempK = 298.15f;
    m.MolarMass = 180.5f;
    m.WaterSolubility = 2.5f;
    m.VapourPressure = 0.03f;
    m.LogKow = 4.6f;
    m.MeltingPoint = 110;
    m.EnthalpyKow = 25;
    m.EnthalpyKaw = 60;
    HalfLives(m, 30, 400, 2500, 9000, 150);
    m.ActivationEnergy[Air] = 11;
    m.ActivationEnergy[Water] = 23;
    m.ActivationEnergy[Soil] = 37;
    m.ActivationEnergy[Sediment] = 49;
    m.ActivationEnergy[Vegetation] = 61;
}

}  // namespace fixtures
