// Volumes, residence times, bulk properties and the unit emissions.
#include <cmath>

#include "model/step_math.h"
#include "model/steps.h"

void CalcVolumes(ModelState& m)
{
    const StepMath s("CalcVolumes");
    auto& VF = m.VolumeFraction;
    auto& PV = m.PhaseVolume;

    for (int c : {Air, Water, Soil, Sediment}) {
        m.Volume[c] = s.f(double(m.Depth[c]) * double(m.Area[c]));
    }
    // Vegetation has no depth, so its area is a fraction of the soil area; for example, 0.4 of
    // 1e10 gives 4e9.
    m.Area[Vegetation] = s.f(double(m.VegetationAreaFraction) * double(m.Area[Soil]));
    // Its volume is biomass times that area over the bulk density. This reads
    // BulkDensity[Vegetation], which CalcBulkDensity does not compute. With a zero fraction the
    // volume is 0 and no division happens.
    if (m.VegetationAreaFraction != 0) {
        m.Volume[Vegetation] =
            s.f(s.div(double(m.Biomass) * double(m.Area[Vegetation]), m.BulkDensity[Vegetation]));
    } else {
        m.Volume[Vegetation] = 0;
    }

    // Only air and water get a remainder fraction.
    VF[Air][PhaseAir] = s.f(1 - double(VF[Air][PhaseSolid]));
    // Water's remainder takes out both solids and fish; for example, 5e-6 and 1e-6 leave 0.999994.
    VF[Water][PhaseWater] = s.f(1 - double(VF[Water][PhaseSolid]) - double(VF[Water][PhaseFish]));

    // The remainders are formed again here, unrounded, so a tiny aerosol
    // fraction still gives air its exact share.
    PV[Air][PhaseAir] = s.f((1 - double(VF[Air][PhaseSolid])) * double(m.Volume[Air]));
    PV[Air][PhaseSolid] = s.f(double(VF[Air][PhaseSolid]) * double(m.Volume[Air]));
    PV[Water][PhaseWater] =
        s.f((1 - double(VF[Water][PhaseSolid]) - double(VF[Water][PhaseFish])) * double(m.Volume[Water]));
    PV[Water][PhaseSolid] = s.f(double(VF[Water][PhaseSolid]) * double(m.Volume[Water]));
    PV[Water][PhaseFish] = s.f(double(VF[Water][PhaseFish]) * double(m.Volume[Water]));
    // Soil and sediment fractions are used as stored, since none of them is derived here.
    for (int p : {PhaseAir, PhaseWater, PhaseSolid}) {
        PV[Soil][p] = s.f(double(VF[Soil][p]) * double(m.Volume[Soil]));
    }
    for (int p : {PhaseWater, PhaseSolid}) {
        PV[Sediment][p] = s.f(double(VF[Sediment][p]) * double(m.Volume[Sediment]));
    }
}

void CalcResidenceTimes(ModelState& m)
{
    const StepMath s("CalcResidenceTimes");
    // The side of the square area, in km, over the velocity in km/h.
    for (int c : {Air, Water}) {
        if (m.Velocity[c] != 0) {
            // Example: an area of 1e10 has a side of 1e5, which over 1000 is 100 km, and at 5 km/h
            // that is 20 hours. A zero velocity gives InfiniteValue.
            m.AdvResidenceTime[c] = s.f(std::sqrt(double(m.Area[c])) / 1000 / double(m.Velocity[c]));
        } else {
            m.AdvResidenceTime[c] = s.f(InfiniteValue);
        }
    }
}

namespace {
// Sum over a compartment's phases, in the model's order, of value × fraction.
double PhaseWeightedSum(const PhaseTableF& value, const PhaseTableF& fraction, int c)
{
    // Compartments other than the four give 0, and fish counts only in water.
    auto term = [&](int p) { return double(value[c][p]) * double(fraction[c][p]); };
    switch (c) {
    case Air: return term(PhaseSolid) + term(PhaseAir);
    case Water: return term(PhaseSolid) + term(PhaseWater) + term(PhaseFish);
    case Soil: return term(PhaseSolid) + term(PhaseAir) + term(PhaseWater);
    case Sediment: return term(PhaseSolid) + term(PhaseWater);
    default: return 0;
    }
}
}  // namespace

void CalcBulkZ(ModelState& m)
{
    const StepMath s("CalcBulkZ");
    for (int c : {Air, Water, Soil, Sediment}) {
        m.BulkZ[c] = s.f(PhaseWeightedSum(m.PhaseZ, m.VolumeFraction, c));
    }
    // Vegetation's Z is not a phase sum but depends on the chemical type. A type other than 1 to 3
    // leaves its previous value in place.
    if (m.ChemType == 1) {
        m.BulkZ[Vegetation] = s.f(double(m.PhaseZ[Water][PhaseWater]) * double(m.VegetationLipid) *
                                  double(m.KowAdjusted));
    } else if (m.ChemType == 2) {
        m.BulkZ[Vegetation] = s.f(double(m.PhaseZ[Water][PhaseWater]) * m.KVegetationWater);
    } else if (m.ChemType == 3) {
        m.BulkZ[Vegetation] = s.f(double(m.PhaseZ[Air][PhaseAir]) * m.KVegetationAir);
    }
}

void CalcBulkDensity(ModelState& m)
{
    const StepMath s("CalcBulkDensity");
    for (int c : {Air, Water, Soil, Sediment}) {
        // Only the four phase compartments are set here; vegetation's bulk density is left
        // untouched.
        m.BulkDensity[c] = s.f(PhaseWeightedSum(m.PhaseDensity, m.VolumeFraction, c));
    }
}

void SetUnitEmissions(ModelState& m)
{
    const StepMath s("SetUnitEmissions");
    // Each scenario emits the unit amount only into its own compartment. The other compartment's
    // emission is zeroed in both kg and mol.
    m.EmissionKg[EmitToAir][Air] = UnitEmissionKg;
    m.EmissionKg[EmitToWater][Water] = UnitEmissionKg;
    m.EmissionKg[EmitToAir][Water] = 0;
    m.EmissionMol[EmitToAir][Water] = 0;
    m.EmissionKg[EmitToWater][Air] = 0;
    m.EmissionMol[EmitToWater][Air] = 0;

    // mol is kg times 1000 over the molar mass; for example, 1000 kg at 200 g/mol gives 5000 mol.
    m.EmissionMol[EmitToAir][Air] = s.f(s.div(double(m.EmissionKg[EmitToAir][Air]) * 1000, m.MolarMass));
    m.EmissionMol[EmitToWater][Water] =
        s.f(s.div(double(m.EmissionKg[EmitToWater][Water]) * 1000, m.MolarMass));
    m.TotalInputMol[EmitToAir] = m.EmissionMol[EmitToAir][Air];
    m.TotalInputMol[EmitToWater] = m.EmissionMol[EmitToWater][Water];
    for (int sc : {EmitToAir, EmitToWater}) {
        // Converted back to kg from the mol rounded to single precision, so the totals carry that
        // rounding.
        m.TotalInputKg[sc] = s.d(double(m.MolarMass) * m.TotalInputMol[sc] / 1000);
    }
}
