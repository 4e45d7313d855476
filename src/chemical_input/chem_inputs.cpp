#include "chemical_input/chem_inputs.h"

#include <functional>

#include "model/model.h"

namespace {
// The fourteen coefficient members of types 2 and 3, in one order for both ways.
std::array<std::reference_wrapper<double>, 14> CoefficientMembers(ModelState& m)
{
    return {m.KAirWater,  m.KdSoil,        m.KdSediment,     m.KdParticles,  m.KdFish,
            m.KAerosolWater, m.KVegetationWater, m.KWaterAir, m.KSoilAir, m.KSedimentAir,
            m.KParticlesAir, m.KFishAir,   m.KAerosolAir,    m.KVegetationAir};
}
}  // namespace

ChemicalInputs KeepChemicalInputs(const ModelState& m)
{
    ChemicalInputs kept;
    kept.ChemName = m.ChemName;
    kept.ChemType = m.ChemType;
    kept.MolarMass = m.MolarMass;
    kept.DataTempC = m.DataTempC;
    kept.DataTempK = m.DataTempK;
    kept.AirDensity = m.PhaseDensity[Air][PhaseAir];
    kept.WaterSolubility = m.WaterSolubility;
    kept.VapourPressure = m.VapourPressure;
    kept.LogKow = m.LogKow;
    kept.MeltingPoint = m.MeltingPoint;
    kept.EnthalpyKow = m.EnthalpyKow;
    kept.EnthalpyKaw = m.EnthalpyKaw;
    kept.HalfLife = m.HalfLife;
    kept.ActivationEnergy = m.ActivationEnergy;
    const auto members = CoefficientMembers(const_cast<ModelState&>(m));
    for (std::size_t i = 0; i < members.size(); ++i) {
        kept.Coefficients[i] = members[i];
    }
    return kept;
}

void PutBackChemicalInputs(const ChemicalInputs& kept, ModelState& m)
{
    m.ChemName = kept.ChemName;
    m.ChemType = kept.ChemType;
    m.MolarMass = kept.MolarMass;
    m.DataTempC = kept.DataTempC;
    m.DataTempK = kept.DataTempK;
    m.PhaseDensity[Air][PhaseAir] = kept.AirDensity;
    m.WaterSolubility = kept.WaterSolubility;
    m.VapourPressure = kept.VapourPressure;
    m.LogKow = kept.LogKow;
    m.MeltingPoint = kept.MeltingPoint;
    m.EnthalpyKow = kept.EnthalpyKow;
    m.EnthalpyKaw = kept.EnthalpyKaw;
    m.HalfLife = kept.HalfLife;
    m.ActivationEnergy = kept.ActivationEnergy;
    const auto members = CoefficientMembers(m);
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i].get() = kept.Coefficients[i];
    }
}
