// The results window's grids as they should read, for a scenario, the chemical
// type and the unit elements selected.
#pragma once

#include "expected_cells.h"

namespace results_expected {

// air is true for scenario 0, which lists water, soil and vegetation. Scenario 1 lists air and
// sediment and pads with blanks, so both tables have four rows.
inline ExpectTable Sticky(int s, bool air)
{
    if (air) {
        return {{"Water:", V("Stickiness", s, 2)},
                {"Soil:", V("Stickiness", s, 3)},
                {"Vegetation:", V("Stickiness", s, 8)},
                {"", ""}};
    }
    return {{"Air:", V("Stickiness", s, 1)}, {"Sediment:", V("Stickiness", s, 4)}, {"", ""}, {"", ""}};
}

inline ExpectTable Fugacity(int s, int type)
{
    // Type 2 shows aquivalence in mol/m³ with VZ in m³. Every other type shows fugacity in Pa with
    // VZ in mol/Pa. VZ does not depend on the scenario.
    const bool aq = type == 2;
    return {
        {"", aq ? "Aquivalence" : "Fugacity", "VZ"},
        {"", aq ? "mol/m\u00B3" : "Pa", aq ? "(m\u00B3)" : "mol/Pa"},
        {"Air", V("Fugacity", s, 1), V("VZ", 1)},
        {"Water", V("Fugacity", s, 2), V("VZ", 2)},
        {"Soil", V("Fugacity", s, 3), V("VZ", 3)},
        {"Sediment", V("Fugacity", s, 4), V("VZ", 4)},
        {"Vegetation", V("Fugacity", s, 8), V("VZ", 8)},
    };
}

// Two label/value pairs share each row, separated by an empty column. A blank pair fills the side
// with fewer entries. Nothing here depends on scenario or type.
inline ExpectTable DValues()
{
    return {
        {"Air-water  diffusion (air-side)", V("DAirWaterAir"), "", "Soil-air diffusion (air-phase)", V("DSoilAirPhase")},
        {"Air-water  diffusion (water-side)", V("DAirWaterWater"), "", "Soil-air diffusion (water-phase)",
         V("DSoilWaterPhase")},
        {"Air-water  diffusion (overall)", V("DAirWater"), "", "Soil-air diffusion (boundary layer)",
         V("DSoilBoundary")},
        {"", "", "", "Soil-air diffusion (overall)", V("DSoilAir")},
        {"Rain dissolution to water", V("DRainWater"), "", "", ""},
        {"Rain dissolution to soil", V("DRainSoil"), "", "Water-sediment diffusion", V("DWaterSedDiffusion")},
        {"", "", "", "Water-sediment deposition", V("DSedDeposition")},
        {"Aerosol deposition to water (dry)", V("DAerosolDryWater"), "", "Sediment-water resuspension",
         V("DSedResuspension")},
        {"Aerosol deposition to water (wet)", V("DAerosolWetWater"), "", "", ""},
        {"Aerosol deposition to water (total)", V("DAerosolWater"), "", "Cuticle diffusion", V("DCuticle")},
        {"", "", "", "Leaf boundary layer diffusion", V("DLeafBoundary")},
        {"Aerosol deposition to soil (dry)", V("DAerosolDrySoil"), "", "Air-vegetation diffusion (overall)",
         V("DAirVegetation")},
        {"Aerosol deposition to soil (wet)", V("DAerosolWetSoil"), "", "", ""},
        {"Aerosol deposition to soil (total)", V("DAerosolSoil"), "", "Dry particle deposition to vegetation",
         V("DDryParticleVeg")},
        {"", "", "", "Wet particle deposition to vegetation", V("DWetParticleVeg")},
        {"Soil-water runoff (water)", V("DRunoffWater"), "", "Aerosol-vegetation deposition (overall)",
         V("DAerosolVeg")},
        {"Soil-water runoff (solids)", V("DRunoffSolids"), "", "", ""},
        {"", "", "", "Rain dissolution to vegetation", V("DRainVeg")},
        {"", "", "", "", ""},
        {"", "", "", "", ""},
    };
}

// units: 0 mol and mol/m³, 1 kg and g/m³.
inline ExpectTable Phase(int s, int units, int type)
{
    // Model member names are picked by units: 0 gives the mol names, and any other value gives the
    // kg and g/m³ names.
    const char* amount = units == 0 ? "AmountMol" : "AmountKg";
    const char* conc = units == 0 ? "ConcMol" : "ConcG";
    const char* phaseAmount = units == 0 ? "PhaseAmountMol" : "PhaseAmountKg";
    const char* phaseConc = units == 0 ? "PhaseConcMol" : "PhaseConcG";
    auto bulk = [&](const char* label, int c) -> std::vector<Expect> {
        return {label, V("BulkZ", c), V(amount, s, c), V("AmountPercent", s, c), V(conc, s, c), V("ConcUgG", s, c)};
    };
    auto phase = [&](const char* label, int c, int p) -> std::vector<Expect> {
        return {label, V("PhaseZ", c, p), V(phaseAmount, s, c, p), V("PhaseAmountPercent", s, c, p),
                V(phaseConc, s, c, p), V("PhaseConcUgG", s, c, p)};
    };
    // The Z unit cell is empty for type 2 and mol/m³.Pa otherwise.
    return {
        {"", "Z Values", "Amount", "Amount", "Conc.", "Conc."},
        {"", type == 2 ? "" : "mol/m\u00B3.Pa", units == 0 ? "   mol" : "   kg", "%",
         units == 0 ? "mol/m\u00B3" : "g/m\u00B3", "\u00B5g/g"},
        bulk("Air: Bulk", 1),
        phase("      Air Vapour", 1, 1),
        phase("      Aerosol", 1, 3),
        bulk("Water: Bulk", 2),
        phase("       Water", 2, 2),
        phase("       Susp. Particles", 2, 3),
        phase("       Fish", 2, 4),
        bulk("Soil: Bulk", 3),
        phase("      Air", 3, 1),
        phase("      Water", 3, 2),
        phase("      Solid", 3, 3),
        bulk("Sediment: Bulk", 4),
        phase("          Water", 4, 2),
        phase("          Solid", 4, 3),
        bulk("Vegetation: Bulk", 8),
    };
}

// time: 0 hours, 1 days; rate: 0 mol/h, 1 kg/h.
inline ExpectTable Reaction(int s, int time, int rate, int type)
{
    // 0 picks the hours half-lives, and any other time value picks days. The same holds for rate
    // with mol/h and kg/h.
    const char* halfLife = time == 0 ? "HalfLife" : "HalfLifeDays";
    const char* bulkRate = rate == 0 ? "ReactionRateMol" : "ReactionRateKg";
    const char* subRate = rate == 0 ? "ReactionRatePhaseMol" : "ReactionRatePhaseKg";
    // The air and water bulk rows show "-" for half-life and rate constant, because each of their
    // phases has its own row with those values.
    auto bulkOnly = [&](const char* label, int c) -> std::vector<Expect> {
        return {label, "-", "-", V("ReactionD", c), V(bulkRate, s, c), V("ReactionPercent", s, c)};
    };
    // r is the half-life medium index, so aerosol reads 7, suspended particles 5 and fish 6, as in
    // HalfLifeMedia.
    auto sub = [&](const char* label, int r) -> std::vector<Expect> {
        return {label, V(halfLife, r), V("RateConstAdjusted", r), V("ReactionDPhase", r), V(subRate, s, r),
                V("ReactionPercentPhase", s, r)};
    };
    // Soil, sediment and vegetation have no phase rows, so their half-life and rate constant sit
    // on the bulk row.
    auto bulk = [&](const char* label, int c) -> std::vector<Expect> {
        return {label, V(halfLife, c), V("RateConstAdjusted", c), V("ReactionD", c), V(bulkRate, s, c),
                V("ReactionPercent", s, c)};
    };
    return {
        {"", " Half-life", " Rate Constant", " D Value", "  Rate", "% of Total"},
        {"", time == 0 ? "   hours" : "   days", "  1/h", type == 2 ? "m\u00B3/h" : "mol/Pa.h",
         rate == 0 ? "  mol/h" : "  kg/h", " Losses"},
        bulkOnly("Air:  Bulk", 1),
        sub("      Air Vapour", 1),
        sub("      Aerosol", 7),
        bulkOnly("Water: Bulk", 2),
        sub("       Water", 2),
        sub("       Susp. Particles", 5),
        sub("       Fish", 6),
        bulk("Soil: Bulk", 3),
        bulk("Sediment: Bulk", 4),
        bulk("Vegetation: Bulk", 8),
        {"Total", "", "", "", V(rate == 0 ? "TotalReactionMol" : "TotalReactionKg", s),
         V("ReactionPercentTotal", s)},
        {"", "", "", "", "", ""},
    };
}

// The half-time unit text differs between the page fill ("hours", "days")
// and the unit handler (" hours", "  days").
inline ExpectTable Transport(int s, int time, int rate, int type, const char* timeUnit)
{
    // Each link reads the matrix members at from-compartment f and to-compartment t, using the
    // same compartment numbers as the other tables.
    const char* halfTime = time == 0 ? "TransferHalfTime" : "TransferHalfTimeDays";
    const char* transfer = rate == 0 ? "TransferRateMol" : "TransferRateKg";
    auto link = [&](const char* label, int f, int t) -> std::vector<Expect> {
        return {label, V(halfTime, f, t), V("EquivalentFlow", f, t), V("DMatrix", f, t), V(transfer, s, f, t)};
    };
    // timeUnit is put into the header as given, because the two fill paths write different texts
    // for the same unit.
    return {
        {"", "", "", "", "Rates of"},
        {"", "Half-Times", "Equiv. Flows", "D Values", "Transport"},
        {"", timeUnit, " m \u00B3/h", type == 2 ? "m\u00B3/h" : "mol/Pa.h", rate == 0 ? "mol/h" : "kg/h"},
        link("Air to water", 1, 2),
        link("Air to soil", 1, 3),
        link("Air to vegetation", 1, 8),
        link("Water to air", 2, 1),
        link("Water to sediment", 2, 4),
        link("Soil to air", 3, 1),
        link("Soil to water", 3, 2),
        link("Sediment to water", 4, 2),
        link("Vegetation to air", 8, 1),
        {"", "", "", "", ""},
    };
}

}  // namespace results_expected
