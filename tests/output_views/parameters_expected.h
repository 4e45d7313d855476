// The parameter windows' grids as they should read.
#pragma once

#include "expected_cells.h"

namespace parameters_expected {

// type is taken as text and lands in the first row. Every row has five cells. The final blank row
// matches the grid's empty last row.
inline ExpectTable ChemProp(const char* type)
{
    return {
        {"Chemical Type", type, "", "", ""},
        {"Molar Mass", D("MolarMass"), " g/mol", "", ""},
        {"Data Temperature", D("DataTempC"), " \u00B0C", D("DataTempK"), " K"},
        {"Water Solubility", V("WaterSolubility"), " g/m\u00B3", V("MolarSolubility"), " mol/m\u00B3"},
        {"Vapour Pressure", V("VapourPressure"), " Pa", "", ""},
        {"   Melting Point", D("MeltingPoint"), " \u00B0C", "", ""},
        {"   Fugacity Ratio", V("FugacityRatio"), "", "", ""},
        {"   Sub-cooled Liquid VP", V("LiquidVapourPressure"), " Pa", "", ""},
        {"Henry's Law Constant", V("HenryConstant"), " Pa.m\u00B3/mol", "", ""},
        {"", "", "", "", ""},
    };
}

// Row 0 holds the column headings. Enthalpy and its kJ/mol unit appear only on the Kow and Kaw
// rows, and the log rows leave those cells empty.
inline ExpectTable Kow()
{
    return {
        {"", "", "Enthalpy", "", "Adjusted"},
        {"Log Kow", V("LogKow"), "", "", V("LogKowAdjusted")},
        {"Kow", V("Kow"), V("EnthalpyKow"), " kJ/mol", V("KowAdjusted")},
        {"Log Kaw", V("LogKaw"), "", "", V("LogKawAdjusted")},
        {"Kaw", V("Kaw"), V("EnthalpyKaw"), " kJ/mol", V("KawAdjusted")},
        {"", "", "", "", ""},
    };
}

// Unlike ChemProp, the unit cells here carry two leading spaces.
inline ExpectTable ChemPropT23()
{
    return {
        {"Molar Mass", D("MolarMass"), "  g/mol", "", ""},
        {"Data Temperature", D("DataTempC"), "  \u00B0C", D("DataTempK"), "  K"},
        {"", "", "", "", ""},
    };
}

// "-" marks a coefficient the grid shows as not applicable, such as the L/kg value for
// Aerosol-Air. The table ends with two blank rows.
inline ExpectTable PartCoef()
{
    return {
        {"", "Dimensionless", "L/kg", ""},
        {"Organic Carbon-Water (Koc)", "-", V("Koc"), ""},
        {"Soil Solids-Water", V("KSoilWater"), V("KdSoil"), ""},
        {"Sediment Solids-Water", V("KSedimentWater"), V("KdSediment"), ""},
        {"Suspended Particles-Water", V("KParticlesWater"), V("KdParticles"), ""},
        {"Fish-Water (Kfw)", V("FishKow"), V("KdFish"), ""},
        {"Aerosol-Air", V("KAerosolAir"), "-", ""},
        {"", "", "", ""},
        {"", "", "", ""},
    };
}

// Type 2 lists coefficients against water, with L/kg values. Any other type gets the air-based
// table, which has no L/kg column heading.
inline ExpectTable PartCoefT23(int type)
{
    if (type == 2) {
        return {
            {"", "Dimensionless", "L/kg", ""},
            {"Air-Water (Kaw)", V("KAirWater"), "-", ""},
            {"Soil Solids-Water", V("KSoilWater"), V("KdSoil"), ""},
            {"Sediment Solids-Water", V("KSedimentWater"), V("KdSediment"), ""},
            {"Suspended Particles-Water", V("KParticlesWater"), V("KdParticles"), ""},
            {"Fish-Water (Kfw)", V("KFishWater"), V("KdFish"), ""},
            {"Aerosol-Water", V("KAerosolWater"), "-", ""},
            {"Vegetation-Water", V("KVegetationWater"), "-", ""},
            {"", "", "", ""},
        };
    }
    return {
        {"", "Dimensionless", "", ""},
        {"Water-Air", V("KWaterAir"), "", ""},
        {"Soil Solids-Air", V("KSoilAir"), "", ""},
        {"Sediment Solids-Air", V("KSedimentAir"), "", ""},
        {"Suspended Particles-Air", V("KParticlesAir"), "", ""},
        {"Fish-Air", V("KFishAir"), "", ""},
        {"Aerosol-Air", V("KAerosolAir"), "", ""},
        {"Vegetation-Air", V("KVegetationAir"), "", ""},
        {"", "", "", ""},
    };
}

// Media in row order 3 to 10.
inline constexpr int HalfLifeMedia[] = {1, 7, 2, 5, 6, 3, 4, 8};

// Three header rows come first, and only the unit cell in row 2 depends on days. Row i+3 shows
// medium HalfLifeMedia[i], so row 4, Aerosol, reads medium 7.
inline ExpectTable HalfLives(bool days)
{
    static const char* const labels[] = {"Air (gaseous)", "   Aerosol", "Water (no susp. part.)",
                                         "   Suspended Particles", "   Fish", "Soil", "Sediment", "Vegetation"};
    ExpectTable table = {
        {"", "", "Reaction", "Activation", "Adjusted Reaction", ""},
        {"", "Half-life", "Rate Constant", "Energy", "Rate Constant", ""},
        {"", days ? "d" : "h", "1/h", "kJ/mol", "1/h", ""},
    };
    for (int i = 0; i < 8; ++i) {
        const int m = HalfLifeMedia[i];
        // Only the half-life column switches with days. The rate columns stay per hour, which is
        // why days rewrites exactly nine cells.
        table.push_back({labels[i], V(days ? "HalfLifeDays" : "HalfLife", m), V("RateConst", m),
                         V("ActivationEnergy", m), V("RateConstAdjusted", m), ""});
    }
    // Two blank rows bring the table to 13 rows: 3 headers, 8 media and 2 blanks.
    table.push_back({"", "", "", "", "", ""});
    table.push_back({"", "", "", "", "", ""});
    return table;
}

// The type 2/3 layout has unindented labels and only the adjusted rate constant, with its unit in
// parentheses.
inline ExpectTable HalfLivesT23(bool days)
{
    static const char* const labels[] = {"Air (gaseous)", "Aerosol", "Water (no susp. part.)", "Suspended Particles",
                                         "Fish", "Soil", "Sediment", "Vegetation"};
    ExpectTable table = {
        {"", "", "Reaction Rate", ""},
        {"", "Half-life", "Constant", ""},
        {"", days ? "d" : "h", "(1/h)", ""},
    };
    for (int i = 0; i < 8; ++i) {
        const int m = HalfLifeMedia[i];
        table.push_back({labels[i], V(days ? "HalfLifeDays" : "HalfLife", m), V("RateConstAdjusted", m), ""});
    }
    table.push_back({"", "", "", ""});
    table.push_back({"", "", "", ""});
    return table;
}

// waterFractions false is the zero-water case: the suspended-particle and fish fraction cells then
// read "0" instead of their model values.
inline ExpectTable EnvProp(bool waterFractions = true)
{
    // A compartment's bulk row. The fraction column is always "-", and depth is "-" when depth is
    // false, which the table uses only for vegetation.
    auto bulk = [](const char* label, int c, bool depth) -> std::vector<Expect> {
        return {label, V("Area", c), depth ? V("Depth", c) : Expect("-"), "-", V("Volume", c), V("BulkDensity", c), ""};
    };
    // A phase row of compartment c. Area and depth are "-", and the fraction is passed in, since
    // some phases show "-" and others a model value.
    auto phase = [](const char* label, int c, int p, Expect fraction) -> std::vector<Expect> {
        return {label, "-", "-", fraction, V("PhaseVolume", c, p), V("PhaseDensity", c, p), ""};
    };
    // Compartment numbers follow the labels: 1 air, 2 water, 3 soil, 4 sediment and 8 vegetation.
    // Phase numbers are the second index.
    return {
        {"", "  Area", "  Depth", "  Volume", "  Volume", "  Density", ""},
        {"", "   m\u00B2", "   m", "   Fractions", "   m\u00B3", "   kg/m\u00B3", ""},
        bulk("Air:   Bulk", 1, true),
        phase("       Air Vapour", 1, 1, "-"),
        phase("       Aerosol", 1, 3, V("VolumeFraction", 1, 3)),
        bulk("Water: Bulk", 2, true),
        phase("       Water", 2, 2, "-"),
        phase("       Susp. Particles", 2, 3, waterFractions ? V("VolumeFraction", 2, 3) : Expect("0")),
        phase("       Fish", 2, 4, waterFractions ? V("VolumeFraction", 2, 4) : Expect("0")),
        bulk("Soil:  Bulk", 3, true),
        phase("       Air", 3, 1, V("VolumeFraction", 3, 1)),
        phase("       Water", 3, 2, V("VolumeFraction", 3, 2)),
        phase("       Solid", 3, 3, V("VolumeFraction", 3, 3)),
        bulk("Sediment: Bulk", 4, true),
        phase("       Water", 4, 2, V("VolumeFraction", 4, 2)),
        phase("       Solid", 4, 3, V("VolumeFraction", 4, 3)),
        bulk("Vegetation: Bulk", 8, false),
        {"", "", "", "", "", "", ""},
    };
}

// Thirteen velocities are indexed 1 to 13, with labels[k - 1] as the label. The last row, cuticle
// MTC, has no per-year value.
inline ExpectTable TransVel()
{
    static const char* const labels[] = {
        "Air side air-water MTC",      "Water side air-water MTC",       "Rain rate",
        "Aerosol deposition velocity", "Soil air phase diffusion MTC",   "Soil water phase diffusion MTC",
        "Soil air boundary layer MTC", "Sediment-water MTC",             "Sediment deposition velocity",
        "Sediment resuspension velocity", "Soil water runoff rate",      "Soil solids runoff rate",
        "Leaf-air boundary layer MTC"};
    ExpectTable table = {{"Transport Velocity Parameters", "m/hour", "m/year"}};
    for (int k = 1; k <= 13; ++k) {
        table.push_back({labels[k - 1], V("TransportVelocity", k), V("TransportVelocityYear", k)});
    }
    table.push_back({"Vegetation cuticle MTC", V("CuticleMTC"), ""});
    return table;
}

}  // namespace parameters_expected
