/*
 * Copies the chemical inputs between the model state and a ChemicalInputs record through one
 * template used in both directions, so a member added to its list moves both ways.
 * KeepChemicalInputs takes a copy and PutBackChemicalInputs writes it back. The air phase density
 * sits in a nested array of ModelState but is a plain member of the record, so each function
 * copies it separately after the template.
 */
#include "chemical_input/chem_inputs.h"

#include "model/model.h"

namespace {
// One list of members for both directions, so none is forgotten in one.
template <typename From, typename To>
void CopyInputs(const From& from, To& to)
{
    // Each member is assigned by name, so the template compiles only for types that have all of
    // them.
    to.ChemName = from.ChemName;
    to.ChemType = from.ChemType;
    to.MolarMass = from.MolarMass;
    to.DataTempC = from.DataTempC;
    to.DataTempK = from.DataTempK;
    to.WaterSolubility = from.WaterSolubility;
    to.VapourPressure = from.VapourPressure;
    to.LogKow = from.LogKow;
    to.MeltingPoint = from.MeltingPoint;
    to.EnthalpyKow = from.EnthalpyKow;
    to.EnthalpyKaw = from.EnthalpyKaw;
    to.HalfLife = from.HalfLife;
    to.ActivationEnergy = from.ActivationEnergy;
    to.KAirWater = from.KAirWater;
    to.KdSoil = from.KdSoil;
    to.KdSediment = from.KdSediment;
    to.KdParticles = from.KdParticles;
    to.KdFish = from.KdFish;
    to.KAerosolWater = from.KAerosolWater;
    to.KVegetationWater = from.KVegetationWater;
    to.KWaterAir = from.KWaterAir;
    to.KSoilAir = from.KSoilAir;
    to.KSedimentAir = from.KSedimentAir;
    to.KParticlesAir = from.KParticlesAir;
    to.KFishAir = from.KFishAir;
    to.KAerosolAir = from.KAerosolAir;
    to.KVegetationAir = from.KVegetationAir;
}
}  // namespace

ChemicalInputs KeepChemicalInputs(const ModelState& m)
{
    ChemicalInputs kept;
    CopyInputs(m, kept);
    kept.AirDensity = m.PhaseDensity[Air][PhaseAir];
    return kept;
}

void PutBackChemicalInputs(const ChemicalInputs& kept, ModelState& m)
{
    CopyInputs(kept, m);
    m.PhaseDensity[Air][PhaseAir] = kept.AirDensity;
}
