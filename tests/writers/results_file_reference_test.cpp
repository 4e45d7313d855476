// The results file of two reference pairs (one with water, one dry), written
// from the members of the independent implementation's file: every number of
// the lines below has to be the reference member's value at the precision the
// file writes it (7 significant digits for a 32-bit member, 15 for a 64-bit
// one), with the blanks of the number rule around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "reference/reference_results.h"
#include "writers/results_file.h"

namespace {

// A line as the file holds it, numbers as {Member[i][j]}; "s" in an index
// stands for the block's scenario.
using Layout = std::vector<std::string>;

// Type-1 chemical; the fugacity-ratio lines only for a solid.
Layout FixedSections(bool solid)
{
    // Literal text between placeholders must match the file character for character, including the
    // runs of blanks in the indented lines, so a change to a label or its spacing in the writer
    // has to be made here too.
    Layout lines = {
        "Chemical Type,{ChemType},",
        "Molar Mass,{MolarMass},g/mol",
        "Data Temperature,{DataTempC},C,{DataTempK},K",
        "Water Solubility,{WaterSolubility},g/m,{MolarSolubility},mol/m",
        "Vapour Pressure,{VapourPressure},Pa",
        "Melting Point,{MeltingPoint},C",
    };
    // The caller passes solid as melting point above data temperature; only then does the file
    // hold these two lines, between Melting Point and Henry's Law.
    if (solid) {
        lines.insert(lines.end(), {"Fugacity Ratio,{FugacityRatio}",
                                   "Sub-cooled Liquid Vapour Pressure,{LiquidVapourPressure},Pa"});
    }
    // Member indices follow the reference's compartment numbering, not the line order: the Aerosol
    // line reads HalfLife[7] between Air's [1] and Water's [2], and Vegetation reads [8].
    const Layout rest = {
        "Henry's Law Constant,{HenryConstant},Pa.m/mol",
        "Log Kow,{LogKow},,,{LogKowAdjusted}",
        "Kow,{Kow},{EnthalpyKow},kJ/mol,{KowAdjusted}",
        "Log Kaw,{LogKaw},,,{LogKawAdjusted}",
        "Kaw,{Kaw},{EnthalpyKaw},kJ/mol,{KawAdjusted}",
        "Organic Carbon-Water (Koc),-,{Koc}",
        "Soil Solids-Water,{KSoilWater},{KdSoil}",
        "Sediment Solids-Water,{KSedimentWater},{KdSediment}",
        "Suspended Particles-Water,{KParticlesWater},{KdParticles}",
        "Fish-Water,{FishKow},{KdFish}",
        "Aerosol-Air,{KAerosolAir},-",
        "Air,{HalfLife[1]},{HalfLifeDays[1]},{RateConst[1]},{ActivationEnergy[1]},{RateConstAdjusted[1]}",
        "  Aerosol,{HalfLife[7]},{HalfLifeDays[7]},{RateConst[7]},{ActivationEnergy[7]},{RateConstAdjusted[7]}",
        "Water,{HalfLife[2]},{HalfLifeDays[2]},{RateConst[2]},{ActivationEnergy[2]},{RateConstAdjusted[2]}",
        "  Suspended Particles,{HalfLife[5]},{HalfLifeDays[5]},{RateConst[5]},{ActivationEnergy[5]},"
        "{RateConstAdjusted[5]}",
        "  Fish,{HalfLife[6]},{HalfLifeDays[6]},{RateConst[6]},{ActivationEnergy[6]},{RateConstAdjusted[6]}",
        "Soil,{HalfLife[3]},{HalfLifeDays[3]},{RateConst[3]},{ActivationEnergy[3]},{RateConstAdjusted[3]}",
        "Sediment,{HalfLife[4]},{HalfLifeDays[4]},{RateConst[4]},{ActivationEnergy[4]},{RateConstAdjusted[4]}",
        "Vegetation,{HalfLife[8]},{HalfLifeDays[8]},{RateConst[8]},{ActivationEnergy[8]},{RateConstAdjusted[8]}",
        "Environment Temperature,{EnvTempC},C,{EnvTempK},K",
        "Air:  Bulk,{Area[1]},{Depth[1]},-,{Volume[1]},{BulkDensity[1]}",
        "       Air Vapour,-,-,-,{PhaseVolume[1][1]},{PhaseDensity[1][1]}",
        "       Aerosol,-,-,{VolumeFraction[1][3]},{PhaseVolume[1][3]},{PhaseDensity[1][3]}",
        "Water: Bulk,{Area[2]},{Depth[2]},-,{Volume[2]},{BulkDensity[2]}",
        "       Water,-,-,-,{PhaseVolume[2][2]},{PhaseDensity[2][2]}",
        "       Susp. Particles,-,-,{VolumeFraction[2][3]},{PhaseVolume[2][3]},{PhaseDensity[2][3]}",
        "       Fish,-,-,{VolumeFraction[2][4]},{PhaseVolume[2][4]},{PhaseDensity[2][4]}",
        "Soil: Bulk,{Area[3]},{Depth[3]},-,{Volume[3]},{BulkDensity[3]}",
        "       Air,-,-,{VolumeFraction[3][1]},{PhaseVolume[3][1]},{PhaseDensity[3][1]}",
        "       Water,-,-,{VolumeFraction[3][2]},{PhaseVolume[3][2]},{PhaseDensity[3][2]}",
        "       Solid,-,-,{VolumeFraction[3][3]},{PhaseVolume[3][3]},{PhaseDensity[3][3]}",
        "Sediment: Bulk,{Area[4]},{Depth[4]},-,{Volume[4]},{BulkDensity[4]}",
        "       Water,-,-,{VolumeFraction[4][2]},{PhaseVolume[4][2]},{PhaseDensity[4][2]}",
        "       Solid,-,-,{VolumeFraction[4][3]},{PhaseVolume[4][3]},{PhaseDensity[4][3]}",
        "Vegetation,{Area[8]},-,-,{Volume[8]},{BulkDensity[8]}",
        "Area fraction of vegetation in soil,{VegetationAreaFraction}",
        "Particles in Water,{OrganicCarbon[5]}",
        "Soil Solids,{OrganicCarbon[3]}",
        "Sediment Solids,{OrganicCarbon[4]}",
        "Fish,{FishLipid}",
        "Vegetation,{VegetationLipid}",
        "Biomass,{Biomass},kg/m",
        "Leaf Area Index,{LeafAreaIndex},m/m",
        "Wind,{Velocity[1]}",
        "Water,{Velocity[2]}",
        "Air,{AdvResidenceTime[1]},{AdvResidenceTimeDays[1]}",
        "Water,{AdvResidenceTime[2]},{AdvResidenceTimeDays[2]}",
        "Air side air-water MTC,{TransportVelocity[1]},{TransportVelocityYear[1]}",
        "Water side air-water MTC,{TransportVelocity[2]},{TransportVelocityYear[2]}",
        "Rain rate,{TransportVelocity[3]},{TransportVelocityYear[3]}",
        "Aerosol dry deposition velocity,{TransportVelocity[4]},{TransportVelocityYear[4]}",
        "Soil air phase diffusion MTC,{TransportVelocity[5]},{TransportVelocityYear[5]}",
        "Soil water phase diffusion MTC,{TransportVelocity[6]},{TransportVelocityYear[6]}",
        "Soil air boundary layer MTC,{TransportVelocity[7]},{TransportVelocityYear[7]}",
        "Sediment-water MTC,{TransportVelocity[8]},{TransportVelocityYear[8]}",
        "Sediment deposition velocity,{TransportVelocity[9]},{TransportVelocityYear[9]}",
        "Sediment resuspension velocity,{TransportVelocity[10]},{TransportVelocityYear[10]}",
        "Soil water runoff rate,{TransportVelocity[11]},{TransportVelocityYear[11]}",
        "Soil solids runoff rate,{TransportVelocity[12]},{TransportVelocityYear[12]}",
        "Leaf-air boundary layer MTC,{TransportVelocity[13]},{TransportVelocityYear[13]}",
        "Vegetation curticle MTC,{CuticleMTC}",
        "Cuticle permeance,{CuticlePermeance},m/s",
        "Scavenging ratio (unitless),{ScavengingRatio}",
        "Fraction of rain intercepted by vegetation,{RainInterception}",
        "Air-water diffusion (air-side),{DAirWaterAir}",
        "Air-water diffusion (water-side),{DAirWaterWater}",
        "Air-water diffusion (overall),{DAirWater}",
        "Rain dissolution to water,{DRainWater}",
        "Rain dissolution to soil,{DRainSoil}",
        "Aerosol deposition to water (dry),{DAerosolDryWater}",
        "Aerosol deposition to water (wet),{DAerosolWetWater}",
        "Aerosol deposition to water (total),{DAerosolWater}",
        "Aerosol deposition to soil (dry),{DAerosolDrySoil}",
        "Aerosol deposition to soil (wet),{DAerosolWetSoil}",
        "Aerosol deposition to soil (total),{DAerosolSoil}",
        "Soil to water runoff (water),{DRunoffWater}",
        "Soil to water runoff (solids),{DRunoffSolids}",
        "Soil-air diffusion (air-phase),{DSoilAirPhase}",
        "Soil-air diffusion (water-phase),{DSoilWaterPhase}",
        "Soil-air diffusion (boundary layer),{DSoilBoundary}",
        "Soil-air diffusion(overall),{DSoilAir}",
        "Water-sediment diffusion,{DWaterSedDiffusion}",
        "Water to sediment deposition,{DSedDeposition}",
        "Sediment to water resuspension,{DSedResuspension}",
        "Cuticle diffusion,{DCuticle}",
        "Leaf boundary layer diffusion,{DLeafBoundary}",
        "Air-vegetation diffusion (overall),{DAirVegetation}",
        "Dry particle deposition to vegetation,{DDryParticleVeg}",
        "Wet particle deposition to vegetation,{DWetParticleVeg}",
        "Aerosol-vegetation deposition (overall),{DAerosolVeg}",
        "Rain dissolution to vegetation,{DRainVeg}",
    };
    // Appended after the optional solid lines, so the order of this list is the order of the lines
    // in the file.
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// The tables that both scenario blocks hold, after each block's summary.
const Layout BlockTables = {
    "Total Chemical Input,{TotalInputKg[s]},kg/h,{TotalInputMol[s]},mol/h",
    "Total of VZ Products,{TotalVZ},mol/Pa",
    "Total Amount of Chemical in System,{TotalAmountKg[s]},kg,{TotalAmountMol[s]},moles",
    "Air,{Fugacity[s][1]},{VZ[1]}",
    "Water,{Fugacity[s][2]},{VZ[2]}",
    "Soil,{Fugacity[s][3]},{VZ[3]}",
    "Sediment,{Fugacity[s][4]},{VZ[4]}",
    "Vegetation,{Fugacity[s][8]},{VZ[8]}",
    "Air:  Bulk,{BulkZ[1]},{AmountKg[s][1]},{AmountMol[s][1]},{AmountPercent[s][1]},{ConcMol[s][1]},{ConcG[s][1]},"
    "{ConcUgG[s][1]}",
    "       Air Vapour,{PhaseZ[1][1]},{PhaseAmountKg[s][1][1]},{PhaseAmountMol[s][1][1]},"
    "{PhaseAmountPercent[s][1][1]},{PhaseConcMol[s][1][1]},{PhaseConcG[s][1][1]},{PhaseConcUgG[s][1][1]}",
    "       Aerosol,{PhaseZ[1][3]},{PhaseAmountKg[s][1][3]},{PhaseAmountMol[s][1][3]},"
    "{PhaseAmountPercent[s][1][3]},{PhaseConcMol[s][1][3]},{PhaseConcG[s][1][3]},{PhaseConcUgG[s][1][3]}",
    "Water: Bulk,{BulkZ[2]},{AmountKg[s][2]},{AmountMol[s][2]},{AmountPercent[s][2]},{ConcMol[s][2]},{ConcG[s][2]},"
    "{ConcUgG[s][2]}",
    "       Water,{PhaseZ[2][2]},{PhaseAmountKg[s][2][2]},{PhaseAmountMol[s][2][2]},"
    "{PhaseAmountPercent[s][2][2]},{PhaseConcMol[s][2][2]},{PhaseConcG[s][2][2]},{PhaseConcUgG[s][2][2]}",
    "       Susp. Particles,{PhaseZ[2][3]},{PhaseAmountKg[s][2][3]},{PhaseAmountMol[s][2][3]},"
    "{PhaseAmountPercent[s][2][3]},{PhaseConcMol[s][2][3]},{PhaseConcG[s][2][3]},{PhaseConcUgG[s][2][3]}",
    "       Fish,{PhaseZ[2][4]},{PhaseAmountKg[s][2][4]},{PhaseAmountMol[s][2][4]},"
    "{PhaseAmountPercent[s][2][4]},{PhaseConcMol[s][2][4]},{PhaseConcG[s][2][4]},{PhaseConcUgG[s][2][4]}",
    "Soil: Bulk,{BulkZ[3]},{AmountKg[s][3]},{AmountMol[s][3]},{AmountPercent[s][3]},{ConcMol[s][3]},{ConcG[s][3]},"
    "{ConcUgG[s][3]}",
    "       Air,{PhaseZ[3][1]},{PhaseAmountKg[s][3][1]},{PhaseAmountMol[s][3][1]},"
    "{PhaseAmountPercent[s][3][1]},{PhaseConcMol[s][3][1]},{PhaseConcG[s][3][1]},{PhaseConcUgG[s][3][1]}",
    "       Water,{PhaseZ[3][2]},{PhaseAmountKg[s][3][2]},{PhaseAmountMol[s][3][2]},"
    "{PhaseAmountPercent[s][3][2]},{PhaseConcMol[s][3][2]},{PhaseConcG[s][3][2]},{PhaseConcUgG[s][3][2]}",
    "       Solid,{PhaseZ[3][3]},{PhaseAmountKg[s][3][3]},{PhaseAmountMol[s][3][3]},"
    "{PhaseAmountPercent[s][3][3]},{PhaseConcMol[s][3][3]},{PhaseConcG[s][3][3]},{PhaseConcUgG[s][3][3]}",
    "Sediment: Bulk,{BulkZ[4]},{AmountKg[s][4]},{AmountMol[s][4]},{AmountPercent[s][4]},{ConcMol[s][4]},"
    "{ConcG[s][4]},{ConcUgG[s][4]}",
    "       Water,{PhaseZ[4][2]},{PhaseAmountKg[s][4][2]},{PhaseAmountMol[s][4][2]},"
    "{PhaseAmountPercent[s][4][2]},{PhaseConcMol[s][4][2]},{PhaseConcG[s][4][2]},{PhaseConcUgG[s][4][2]}",
    "       Solid,{PhaseZ[4][3]},{PhaseAmountKg[s][4][3]},{PhaseAmountMol[s][4][3]},"
    "{PhaseAmountPercent[s][4][3]},{PhaseConcMol[s][4][3]},{PhaseConcG[s][4][3]},{PhaseConcUgG[s][4][3]}",
    "Vegetation,{BulkZ[8]},{AmountKg[s][8]},{AmountMol[s][8]},{AmountPercent[s][8]},{ConcMol[s][8]},{ConcG[s][8]},"
    "{ConcUgG[s][8]}",
    " Air:  Bulk,-,-,-,{ReactionD[1]},{ReactionRateKg[s][1]},{ReactionRateMol[s][1]},{ReactionPercent[s][1]},",
    "       Air Vapour,{HalfLife[1]},{HalfLifeDays[1]},{RateConstAdjusted[1]},{ReactionDPhase[1]},"
    "{ReactionRatePhaseKg[s][1]},{ReactionRatePhaseMol[s][1]},{ReactionPercentPhase[s][1]},",
    "       Aerosol,{HalfLife[7]},{HalfLifeDays[7]},{RateConstAdjusted[7]},{ReactionDPhase[7]},"
    "{ReactionRatePhaseKg[s][7]},{ReactionRatePhaseMol[s][7]},{ReactionPercentPhase[s][7]},",
    " Water: Bulk,-,-,-,{ReactionD[2]},{ReactionRateKg[s][2]},{ReactionRateMol[s][2]},{ReactionPercent[s][2]},",
    "       Water,{HalfLife[2]},{HalfLifeDays[2]},{RateConstAdjusted[2]},{ReactionDPhase[2]},"
    "{ReactionRatePhaseKg[s][2]},{ReactionRatePhaseMol[s][2]},{ReactionPercentPhase[s][2]},",
    "       Susp. Particles,{HalfLife[5]},{HalfLifeDays[5]},{RateConstAdjusted[5]},{ReactionDPhase[5]},"
    "{ReactionRatePhaseKg[s][5]},{ReactionRatePhaseMol[s][5]},{ReactionPercentPhase[s][5]},",
    "       Fish,{HalfLife[6]},{HalfLifeDays[6]},{RateConstAdjusted[6]},{ReactionDPhase[6]},"
    "{ReactionRatePhaseKg[s][6]},{ReactionRatePhaseMol[s][6]},{ReactionPercentPhase[s][6]},",
    " Soil: Bulk,{HalfLife[3]},{HalfLifeDays[3]},{RateConstAdjusted[3]},{ReactionD[3]},{ReactionRateKg[s][3]},"
    "{ReactionRateMol[s][3]},{ReactionPercent[s][3]},",
    " Sediment: Bulk,{HalfLife[4]},{HalfLifeDays[4]},{RateConstAdjusted[4]},{ReactionD[4]},{ReactionRateKg[s][4]},"
    "{ReactionRateMol[s][4]},{ReactionPercent[s][4]},",
    "Vegetation: Bulk,{HalfLife[8]},{HalfLifeDays[8]},{RateConstAdjusted[8]},{ReactionD[8]},{ReactionRateKg[s][8]},"
    "{ReactionRateMol[s][8]},{ReactionPercent[s][8]},",
    " TOTAL,,,,,{TotalReactionKg[s]},{TotalReactionMol[s]},{ReactionPercentTotal[s]}",
    "Air to water,{TransferHalfTime[1][2]},{TransferHalfTimeDays[1][2]},{EquivalentFlow[1][2]}, {DMatrix[1][2]},"
    "{TransferRateKg[s][1][2]},{TransferRateMol[s][1][2]}",
    "Air to soil,{TransferHalfTime[1][3]},{TransferHalfTimeDays[1][3]},{EquivalentFlow[1][3]},{DMatrix[1][3]},"
    "{TransferRateKg[s][1][3]},{TransferRateMol[s][1][3]}",
    "Air to vegetation,{TransferHalfTime[1][8]},{TransferHalfTimeDays[1][8]},{EquivalentFlow[1][8]}, "
    "{DMatrix[1][8]},{TransferRateKg[s][1][8]},{TransferRateMol[s][1][8]}",
    "Water to air,{TransferHalfTime[2][1]},{TransferHalfTimeDays[2][1]},{EquivalentFlow[2][1]},{DMatrix[2][1]},"
    "{TransferRateKg[s][2][1]},{TransferRateMol[s][2][1]}",
    "Water to sediment,{TransferHalfTime[2][4]},{TransferHalfTimeDays[2][4]},{EquivalentFlow[2][4]},"
    "{DMatrix[2][4]},{TransferRateKg[s][2][4]},{TransferRateMol[s][2][4]}",
    "Soil to air,{TransferHalfTime[3][1]},{TransferHalfTimeDays[3][1]},{EquivalentFlow[3][1]},{DMatrix[3][1]},"
    "{TransferRateKg[s][3][1]},{TransferRateMol[s][3][1]}",
    "Soil to water,{TransferHalfTime[3][2]},{TransferHalfTimeDays[3][2]},{EquivalentFlow[3][2]},{DMatrix[3][2]},"
    "{TransferRateKg[s][3][2]},{TransferRateMol[s][3][2]}",
    "Sediment to water,{TransferHalfTime[4][2]},{TransferHalfTimeDays[4][2]},{EquivalentFlow[4][2]},"
    "{DMatrix[4][2]},{TransferRateKg[s][4][2]},{TransferRateMol[s][4][2]}",
    "Vegetation to Air,{TransferHalfTime[8][1]},{TransferHalfTimeDays[8][1]},{EquivalentFlow[8][1]},"
    "{DMatrix[8][1]},{TransferRateKg[s][8][1]},{TransferRateMol[s][8][1]}",
};

// Takes the layout by value and returns a copy in which every "[s]" carries the scenario digit,
// e.g. "{Fugacity[s][1]}" with '1' becomes "{Fugacity[1][1]}".
Layout ForScenario(Layout lines, char scenario)
{
    for (std::string& line : lines) {
        // Each pass overwrites the 's' of the first "[s]" still left, so the next find moves on to
        // the next one; the scenario must not be 's' itself, or the same "[s]" is found forever.
        for (std::size_t at; (at = line.find("[s]")) != std::string::npos;) line[at + 1] = scenario;
    }
    return lines;
}

// The air-emission block, scenario 0, is always written; the water-emission block, scenario 1,
// follows only when the environment has water.
Layout ScenarioBlocks(bool water)
{
    // AverageHops[0] has a fixed index and is read as it stands, whatever the scenario.
    Layout lines = ForScenario({"EMISSION TO AIR",
                                "Long-Range Transport in Air",
                                "{TravelDistance[s]},km  (overall)",
                                "  {TravelDistanceRoute[s][1]},km over water",
                                "  {TravelDistanceRoute[s][2]},km over land",
                                "Persistence, {PersistenceHours[s]},hours,{PersistenceDays[s]},days",
                                "Average Number of Hops,{AverageHops[0]}",
                                "   Water:,{Stickiness[s][2]}",
                                "   Soil:,{Stickiness[s][3]}",
                                "   Vegetation:,{Stickiness[s][8]}"},
                               '0');
    // Each block gets its own copy of BlockTables, so the shared list keeps its "[s]" for the next
    // block.
    const Layout airTables = ForScenario(BlockTables, '0');
    lines.insert(lines.end(), airTables.begin(), airTables.end());
    if (water) {
        // Its travel-distance line differs from the air block's: a blank rather than a comma comes
        // before "km", and Mismatch holds the line to that.
        const Layout block = ForScenario({"EMISSION TO WATER",
                                          "Long-Range Transport in River Water",
                                          "{TravelDistance[s]} km  (overall)",
                                          "Persistence, {PersistenceHours[s]},hours,{PersistenceDays[s]},days",
                                          "   Air:,{Stickiness[s][1]}",
                                          "   Sediment:,{Stickiness[s][4]}"},
                                         '1');
        // Built from the same BlockTables as the air block, with '1' in place of '0'.
        const Layout waterTables = ForScenario(BlockTables, '1');
        lines.insert(lines.end(), block.begin(), block.end());
        lines.insert(lines.end(), waterTables.begin(), waterTables.end());
    }
    return lines;
}

// The reference member a placeholder names, e.g. "AmountKg[0][3]".
struct Reference {
    // Points into the parsed reference file, down to the array element that the placeholder's
    // indices select.
    const json::Value* value = nullptr;
    // The member's type from "member_types": "text" is compared as a string, "f64" at 15 digits,
    // any other type at 7.
    std::string type;
};

// Trace for "AmountKg[0][3]": name is "AmountKg" and at starts at 8; the first pass reads 0 from
// "0][3]" and moves at to 11, the second reads 3 from "3]" and moves at to 14, the end. A name
// with no brackets is the whole placeholder, so the loop never runs.
Reference Lookup(const json::Value& file, const std::string& placeholder)
{
    // find gives npos when there is no '[', and substr then keeps the whole placeholder as the
    // name.
    const std::string name = placeholder.substr(0, placeholder.find('['));
    Reference r{&file["members"][name], file["member_types"][name].string()};
    for (std::size_t at = name.size(); at < placeholder.size(); at = placeholder.find(']', at) + 1) {
        // std::stoul stops at the ']' that closes the index, so only the digits after '[' are
        // read.
        r.value = &r.value->array().at(std::stoul(placeholder.substr(at + 1)));
    }
    return r;
}

// A lowercase 'e' is not in this set, so a number written with one would end the read early and
// fail the blank check after it.
bool IsNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'E' || c == '+' || c == '-'; }

// Reads one number as the number rule writes it at `at` and checks it against
// the reference; empty when it agrees, else what is wrong.
std::string ReadNumber(const std::string& line, std::size_t& at, const Reference& r, const std::string& what)
{
    // Read first because its sign decides whether a blank has to stand before the number.
    const double expected = r.value->number();
    // A blank before a value that is not negative, and one after every value.
    if (expected >= 0 && (at >= line.size() || line[at++] != ' ')) return what + ": no blank before the number";
    // For a negative value no blank is taken, so the '-' becomes the first character of the
    // number's text.
    const std::size_t start = at;
    while (at < line.size() && IsNumberCharacter(line[at])) ++at;
    const std::string text = line.substr(start, at - start);
    // After the closing blank, at points at the template's next literal, usually a comma; a value
    // of 2.5 needs a blank, its digits and a blank before that comma.
    if (at >= line.size() || line[at++] != ' ') return what + ": no blank after \"" + text + "\"";
    // The digits the default text keeps: 15 for a 64-bit member, 7 otherwise
    // (the total of the VZ products is summed in 32 bits).
    const int digits = r.type == "f64" ? 15 : 7;
    // 40 bytes hold any double at 15 significant digits in e notation with room to spare.
    char rounded[40];
    // "%.*e" with digits - 1 decimals gives that many significant digits: 0.1234567891 in a 32-bit
    // member becomes "1.234568e-01".
    std::snprintf(rounded, sizeof rounded, "%.*e", digits - 1, expected);
    // Both sides are parsed before comparing, so spellings of the same value (an 'E' or 'e', a
    // two- or three-digit exponent, a leading '+') agree; an empty text always fails.
    if (text.empty() || std::strtod(text.c_str(), nullptr) != std::strtod(rounded, nullptr)) {
        return what + ": \"" + text + "\" where the reference gives " + rounded;
    }
    return {};
}

// Empty when the line is the template with the reference's numbers in it.
std::string Mismatch(const std::string& line, const std::string& pattern, const json::Value& file)
{
    // at walks the line while p walks the template; literal characters must match one for one, and
    // each placeholder uses up one field of the line.
    std::size_t at = 0;
    for (std::size_t p = 0; p < pattern.size();) {
        if (pattern[p] != '{') {
            // Columns are counted from 1 in the message.
            if (at >= line.size() || line[at] != pattern[p]) return "differs at column " + std::to_string(at + 1);
            ++at;
            ++p;
            continue;
        }
        // The placeholder runs from the '{' to the next '}'; p continues after it.
        const std::size_t close = pattern.find('}', p);
        const std::string placeholder = pattern.substr(p + 1, close - p - 1);
        p = close + 1;
        const Reference r = Lookup(file, placeholder);
        // A text member is read up to the next comma or the end of the line and must equal the
        // reference string exactly, with no blanks around it.
        if (r.type == "text") {
            // find gives npos for the last field of a line; min turns that into the line's length.
            const std::size_t end = std::min(line.find(',', at), line.size());
            if (line.substr(at, end - at) != r.value->string()) {
                return placeholder + ": \"" + line.substr(at, end - at) + "\" where the reference gives \"" +
                       r.value->string() + "\"";
            }
            at = end;
            continue;
        }
        // On success ReadNumber has moved at past the number and both of its blanks.
        const std::string fault = ReadNumber(line, at, r, placeholder);
        if (!fault.empty()) return fault;
    }
    // The whole line must be used up, so text left after the last template character counts as a
    // difference; the column named is the last one that matched.
    return at == line.size() ? std::string() : "more text after column " + std::to_string(at);
}

// Splits on "\r\n" only: a bare "\n" stays inside a line, and text after the last "\r\n" is not
// kept, so a file that ends lines otherwise yields no lines for the templates to meet.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// The parameter is a file name inside KESMO_REFERENCE_RESULTS_DIR.
class ResultsFileOfReference : public testing::TestWithParam<const char*> {};

// Each template meets the first line after the one before that starts as it
// does; a template that starts with a number meets the very next line.
TEST_P(ResultsFileOfReference, EveryNumberIsTheReferenceValue)
{
    const json::Value file = json::ParseFile(std::string(KESMO_REFERENCE_RESULTS_DIR) + "/" + GetParam());
    // Value-initialised, then filled from the reference members, so the writer writes exactly the
    // reference's numbers.
    ModelState m{};
    reference::FillMembers(m, file);
    // The same solid rule that decides whether the fugacity-ratio lines are in the file.
    const bool solid = file["members"]["MeltingPoint"].number() > file["members"]["DataTempC"].number();
    // The environment counts as having water when Area[2], the area on the "Water: Bulk" line, is
    // not zero.
    const bool water = file["members"]["Area"].array()[2].number() != 0;
    Layout layout = FixedSections(solid);
    const Layout blocks = ScenarioBlocks(water);
    layout.insert(layout.end(), blocks.begin(), blocks.end());

    // A fixed date and time keep the text the same on every run.
    const std::vector<std::string> lines = Lines(ResultsFileText(m, {"01/02/2025", "03:04"}));
    std::size_t next = 0;
    for (const std::string& pattern : layout) {
        // The literal text before the first placeholder, e.g. "Water," for "Water,{Velocity[2]}";
        // a template that starts with '{' gives an empty start and meets the very next line.
        const std::string start = pattern.substr(0, pattern.find('{'));
        std::size_t found = next;
        if (!start.empty()) {
            while (found < lines.size() && lines[found].rfind(start, 0) != 0) ++found;
        }
        // ASSERT ends the test here, since no later template could be placed once one has no line.
        ASSERT_LT(found, lines.size()) << "no line for " << pattern;
        const std::string mismatch = Mismatch(lines[found], pattern, file);
        EXPECT_TRUE(mismatch.empty()) << "line " << found + 1 << " [" << lines[found] << "]\n  " << mismatch;
        // Searching on from the line after the match makes templates that share a start, such as
        // the several "Water," lines, meet successive lines in file order.
        next = found + 1;
    }
    // Counts lines equal to the header as a whole, so the dry file must have no water block and
    // the wet file exactly one.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "EMISSION TO WATER"), water ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(WithWaterAndDry, ResultsFileOfReference,
                         testing::Values("01_Benzene__ZRV_standard_environment.json",
                                         "10_Benzo_a_pyrene__Dry_land_no_water_vegetation.json"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names come from the file name's first two characters: "Water"
                             // for the file starting "01", "Dry" for the other.
                             return std::string(info.param).substr(0, 2) == "01" ? "Water" : "Dry";
                         });

}  // namespace
