// The printed report read back from the PDF: every labelled line carries the
// numbers of its own members, in order, on its own page, for each chemical
// type, with and without water.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "model/model.h"
#include "model/model_fixtures.h"
#include "numtext/number_text.h"
#include "report_test_support.h"

namespace {

// N formats through FormatNum, as computed values are printed. Plain uses DefaultText, as inputs
// and temperatures are printed.
QString N(float v) { return QString::fromStdString(FormatNum(v)); }
QString N(double v) { return QString::fromStdString(FormatNum(v)); }
QString Plain(float v) { return QString::fromStdString(DefaultText(v)); }
// J joins with single spaces, the form Lines gives printed lines after simplified(), so an
// expected line can equal a printed one exactly.
QString J(std::initializer_list<QString> parts) { return QStringList(parts).join(' '); }

using Page = QStringList;

// Builds the expected lines of the chemical page in printed order. The test needs them only as an
// in-order subsequence of the page's lines.
Page ChemicalPage(const ModelState& m)
{
    Page p = {"Kesmo MODEL", "Version 3.00", "Released September 2003.", "Input values are in italics.",
              "Simulation ID: Run Sentinel-7", "Addition Description/Comments: Comment for the sentinel run",
              "CHEMICAL NAME: Sentinelol", "ENVIRONMENT NAME: Test Valley", "CHEMICAL PARAMETERS",
              "Chemical Properties", "Chemical Type " + Plain(m.ChemType), J({"Molar Mass", Plain(m.MolarMass), "g/mol"}),
              J({"Data Temperature", Plain(m.DataTempC), "°C", Plain(m.DataTempK), "K"})};
    // rows[i] is the compartment index for labels[i], so the two arrays must stay in step.
    const int rows[8] = {Air, Aerosol, Water, SuspendedParticles, Fish, Soil, Sediment, Vegetation};
    const char* labels[8] = {"In Air (gaseous)", "In Aerosol", "In Water (no sus. part.)", "In Suspended Particles",
                             "In Fish", "In Bulk Soil", "In Bulk Sediment", "In Vegetation"};
    // Type 1 adds its physical properties and a five-column half-life table with activation
    // energies, then returns early. Types 2 and 3 share the three-column table after their own
    // partition coefficients.
    if (m.ChemType == 1) {
        p << J({"Water Solubility", N(m.WaterSolubility), "g/m³", N(m.MolarSolubility), "mol/m³"})
          << J({"Vapour Pressure", N(m.VapourPressure), "Pa The Vapour Pressure is that of the chemical in the state"})
          << "(solid or liquid) corresponding to the data temperature."
          << J({"Melting Point", Plain(m.MeltingPoint), "°C"}) << J({"Fugacity Ratio", N(m.FugacityRatio)})
          << J({"Sub-cooled Liquid Vapour Pressure", N(m.LiquidVapourPressure), "Pa"})
          << J({"Henry's Law Constant", N(m.HenryConstant), "Pa.m³/mol"}) << "Enthalpy Adjusted"
          << J({"Log Kow", N(m.LogKow), N(m.LogKowAdjusted)})
          << J({"Kow", N(m.Kow), Plain(m.EnthalpyKow), "kJ/mol", N(m.KowAdjusted)})
          << J({"Log Kaw", N(m.LogKaw), N(m.LogKawAdjusted)})
          << J({"Kaw", N(m.Kaw), Plain(m.EnthalpyKaw), "kJ/mol", N(m.KawAdjusted)}) << "Partition Coefficients"
          << "Dimensionless L/kg" << J({"Organic Carbon-Water (Koc) -", N(m.Koc)})
          << J({"Soil Solids-Water", N(m.KSoilWater), N(m.KdSoil)})
          << J({"Sediment Solids-Water", N(m.KSedimentWater), N(m.KdSediment)})
          << J({"Suspended Particles-Water", N(m.KParticlesWater), N(m.KdParticles)})
          << J({"Fish-Water (Kfw)", N(m.FishKow), N(m.KdFish)}) << J({"Aerosol-Air", N(m.KAerosolAir), "-"})
          << "Half-lives" << "Reaction Rate Activation Adjusted Reaction"
          << "Reaction Half-life Constant Energy Rate Constant" << "h d 1/h kJ/mol 1/h";
        for (int i = 0; i < 8; ++i) {
            const int k = rows[i];
            // Traced for i = 1: the "In Aerosol" line carries HalfLife, HalfLifeDays, RateConst,
            // ActivationEnergy and RateConstAdjusted, each at index Aerosol.
            p << J({labels[i], N(m.HalfLife[k]), N(m.HalfLifeDays[k]), N(m.RateConst[k]), N(m.ActivationEnergy[k]),
                    N(m.RateConstAdjusted[k])});
        }
        return p;
    }
    // Type 2 lists its coefficients against water, in dimensionless and L/kg columns. Any other
    // type lists them against air, dimensionless only.
    if (m.ChemType == 2) {
        p << "Partition Coefficients" << "Dimensionless L/kg" << J({"Air-Water (Kaw)", N(m.KAirWater), "-"})
          << J({"Soil Solids-Water", N(m.KSoilWater), N(m.KdSoil)})
          << J({"Sediment Solids-Water", N(m.KSedimentWater), N(m.KdSediment)})
          << J({"Suspended Particles-Water", N(m.KParticlesWater), N(m.KdParticles)})
          << J({"Fish-Water (Kfw)", N(m.KFishWater), N(m.KdFish)})
          << J({"Aerosol-Water", N(m.KAerosolWater), "-"}) << J({"Vegetation-Water", N(m.KVegetationWater), "-"});
    } else {
        p << "Partition Coefficients" << "Dimensionless" << J({"Water-Air", N(m.KWaterAir)})
          << J({"Soil Solids-Air", N(m.KSoilAir)}) << J({"Sediment Solids-Air", N(m.KSedimentAir)})
          << J({"Suspended Particles-Air", N(m.KParticlesAir)}) << J({"Fish-Air", N(m.KFishAir)})
          << J({"Aerosol-Air", N(m.KAerosolAir)}) << J({"Vegetation-Air", N(m.KVegetationAir)});
    }
    p << "Half-lives" << "Reaction Rate" << "Reaction Half-life Constant" << "hours days 1/h";
    for (int i = 0; i < 8; ++i) {
        const int k = rows[i];
        // Outside type 1 the rate-constant column shows RateConstAdjusted, not RateConst.
        p << J({labels[i], N(m.HalfLife[k]), N(m.HalfLifeDays[k]), N(m.RateConstAdjusted[k])});
    }
    return p;
}

// label is the page's "Page n of m" line, which is expected before anything else on the page.
Page EnvironmentPage(const ModelState& m, const QString& label)
{
    const auto& vf = m.VolumeFraction;
    const auto& pv = m.PhaseVolume;
    const auto& pd = m.PhaseDensity;
    // "-" stands for each empty cell of the dimensions table as printed.
    const QString d = "-";
    Page p = {label, "ENVIRONMENTAL PARAMETERS",
              J({"Environment Temperature", Plain(m.EnvTempC), "°C", Plain(float(double(m.EnvTempC) + 273.15)), "K"}),
              "Dimensions", "Area Depth Volume Volume Density", "m² m Fraction m³ kg/m³",
              J({"Air: Bulk", N(m.Area[1]), N(m.Depth[1]), d, N(m.Volume[1]), N(m.BulkDensity[1])}),
              J({"Air Vapour", d, d, d, N(pv[1][1]), N(pd[1][1])}),
              J({"Aerosol", d, d, N(vf[1][3]), N(pv[1][3]), N(pd[1][3])}),
              J({"Water: Bulk", N(m.Area[2]), N(m.Depth[2]), d, N(m.Volume[2]), N(m.BulkDensity[2])}),
              J({"Water", d, d, d, N(pv[2][2]), N(pd[2][2])}),
              J({"Susp. Particles", d, d, N(vf[2][3]), N(pv[2][3]), N(pd[2][3])}),
              J({"Fish", d, d, N(vf[2][4]), N(pv[2][4]), N(pd[2][4])}),
              J({"Soil: Bulk", N(m.Area[3]), N(m.Depth[3]), d, N(m.Volume[3]), N(m.BulkDensity[3])}),
              J({"Air", d, d, N(vf[3][1]), N(pv[3][1]), N(pd[3][1])}),
              J({"Water", d, d, N(vf[3][2]), N(pv[3][2]), N(pd[3][2])}),
              J({"Solid", d, d, N(vf[3][3]), N(pv[3][3]), N(pd[3][3])}),
              J({"Sediment: Bulk", N(m.Area[4]), N(m.Depth[4]), d, N(m.Volume[4]), N(m.BulkDensity[4])}),
              J({"Water", d, d, N(vf[4][2]), N(pv[4][2]), N(pd[4][2])}),
              J({"Solid", d, d, N(vf[4][3]), N(pv[4][3]), N(pd[4][3])}),
              J({"Vegetation: Bulk", N(m.Area[8]), d, d, N(m.Volume[8]), N(m.BulkDensity[8])}),
              J({"Area fraction of vegetation in soil", N(m.VegetationAreaFraction)}),
              "Organic & Advection Parameters", "Organic Carbon (g/g) Velocity km/h",
              J({"Suspended Particles", N(m.OrganicCarbon[5]), "Wind", N(m.Velocity[1])}),
              J({"Soil Solids", N(m.OrganicCarbon[3]), "Water", N(m.Velocity[2])}),
              J({"Sediment Solids", N(m.OrganicCarbon[4])}), "Lipid (g/g) Advective Residence Time hours days",
              J({"Fish", N(m.FishLipid), "Air", N(m.AdvResidenceTime[1]), N(m.AdvResidenceTimeDays[1])}),
              J({"Vegetation", N(m.VegetationLipid), "Water", N(m.AdvResidenceTime[2]), N(m.AdvResidenceTimeDays[2])}),
              "Vegetation", J({"Biomass", N(m.Biomass), "kg/m²"}), J({"Leaf Area Index", N(m.LeafAreaIndex), "m²/m²"}),
              "Transport Velocities", "m/hour m/year"};
    // Entry 0 is empty so that velocities[k] labels TransportVelocity[k] for k from 1 to 13.
    const char* velocities[14] = {"",
                                  "Air side air-water MTC",
                                  "Water side air-water MTC",
                                  "Rain rate",
                                  "Aerosol dry deposition velocity",
                                  "Soil air phase diffusion MTC",
                                  "Soil water phase diffusion MTC",
                                  "Soil air boundary layer MTC",
                                  "Sediment-water MTC",
                                  "Sediment deposition velocity",
                                  "Sediment resuspension velocity",
                                  "Soil water runoff rate",
                                  "Soil solids runoff rate",
                                  "Leaf-air boundary layer MTC"};
    for (int k = 1; k <= 13; ++k) {
        p << J({velocities[k], N(m.TransportVelocity[k]), N(m.TransportVelocityYear[k])});
    }
    p << J({"Vegetation cuticle MTC", N(m.CuticleMTC)}) << J({"Cuticle permeance", N(m.CuticlePermeance), "m/s"})
      << J({"Scavenging ratio (unitless)", N(m.ScavengingRatio)})
      << J({"Fraction of rain intercepted by vegetation", N(m.RainInterception)});
    return p;
}

Page ProcessPage(const ModelState& m, const QString& label)
{
    // The process D values don't depend on the scenario, so page 3 is built once. Only the unit
    // line changes, between type 2 and the others.
    return {label,
            "RESULTS",
            "Individual Process D Values",
            "These values remain constant regardless of emission",
            "scenarios and depend only on the chemical and the",
            "environnment selected.",
            m.ChemType == 2 ? "m³/h" : "mol/Pa.h",
            J({"Air-water diffusion (air-side)", N(m.DAirWaterAir)}),
            J({"Air-water diffusion (water-side)", N(m.DAirWaterWater)}),
            J({"Air-water diffusion (overall)", N(m.DAirWater)}),
            J({"Rain dissolution to water", N(m.DRainWater)}),
            J({"Rain dissolution to soil", N(m.DRainSoil)}),
            J({"Aerosol deposition to water (dry)", N(m.DAerosolDryWater)}),
            J({"Aerosol deposition to water (wet)", N(m.DAerosolWetWater)}),
            J({"Aerosol deposition to water (total)", N(m.DAerosolWater)}),
            J({"Aerosol deposition to soil (dry)", N(m.DAerosolDrySoil)}),
            J({"Aerosol deposition to soil (wet)", N(m.DAerosolWetSoil)}),
            J({"Aerosol deposition to soil (total)", N(m.DAerosolSoil)}),
            J({"Soil to water runoff (water)", N(m.DRunoffWater)}),
            J({"Soil to water runoff (solids)", N(m.DRunoffSolids)}),
            J({"Soil-air diffusion (air-phase)", N(m.DSoilAirPhase)}),
            J({"Soil-air diffusion (water-phase)", N(m.DSoilWaterPhase)}),
            J({"Soil-air diffusion (boundary layer)", N(m.DSoilBoundary)}),
            J({"Soil-air diffusion(overall)", N(m.DSoilAir)}),
            J({"Water-sediment diffusion", N(m.DWaterSedDiffusion)}),
            J({"Water to sediment deposition", N(m.DSedDeposition)}),
            J({"Sediment to water resuspension", N(m.DSedResuspension)}),
            J({"Cuticle diffusion", N(m.DCuticle)}),
            J({"Leaf boundary Layer diffision", N(m.DLeafBoundary)}),
            J({"Air-vegetation diffusion (overall)", N(m.DAirVegetation)}),
            J({"Dry particle deposition to vegetation", N(m.DDryParticleVeg)}),
            J({"Wet particle deposition to vegetation", N(m.DWetParticleVeg)}),
            J({"Aerosol-vegetation deposition (overall)", N(m.DAerosolVeg)}),
            J({"Rain dissolution to vegetation", N(m.DRainVeg)})};
}

// s picks the scenario: 0 is the emission to air (page 4) and 1 the emission to water (page 6).
// Every per-scenario array is read at [s].
Page FirstResultPage(const ModelState& m, int s, const QString& label)
{
    const bool t2 = m.ChemType == 2;
    Page p = {label, s == 0 ? "Emission to Air" : "Emission to Water", "Summary"};
    if (s == 0) {
        // The air scenario adds travel over water and over land, the average number of hops, and
        // stickiness to water, soil and vegetation.
        p << "Long-Range Transport in Air" << J({N(m.TravelDistance[s]), "km (overall)"})
          << J({N(m.TravelDistanceRoute[s][1]), "km over water"}) << J({N(m.TravelDistanceRoute[s][2]), "km over land"})
          << J({"Persistence", N(m.PersistenceHours[s]), "hours", N(m.PersistenceDays[s]), "days"})
          << J({"Average Number of Hops", N(m.AverageHops[0])}) << "Stickiness with respect to Air"
          << J({"Water:", N(m.Stickiness[s][2])}) << J({"Soil:", N(m.Stickiness[s][3])})
          << J({"Vegetation:", N(m.Stickiness[s][8])});
    } else {
        p << "Long-Range Transport in River Water" << J({N(m.TravelDistance[s]), "km (overall)"})
          << J({"Persistence", N(m.PersistenceHours[s]), "hours", N(m.PersistenceDays[s]), "days"})
          << "Stickiness with respect to Water" << J({"Air:", N(m.Stickiness[s][1])})
          << J({"Sediment:", N(m.Stickiness[s][4])});
    }
    p << J({"Total Chemical Input", N(m.TotalInputKg[s]), "kg/h", N(m.TotalInputMol[s]), "mol/h"})
      << J({t2 ? "Total of VZ Products (m³)" : "Total of VZ Products (mol/Pa)", N(*m.TotalVZ)})
      << J({"Total Amount of Chemical in System", N(m.TotalAmountKg[s]), "kg", N(m.TotalAmountMol[s]), "moles"});

    // Type 2 names the table Aquivalence with m³-based units, and the other types name it Fugacity
    // with Pa-based units.
    p << (t2 ? "Aquivalence" : "Fugacity") << (t2 ? "Aquivalence VZ" : "Fugacity VZ")
      << (t2 ? "mol/m³ m³" : "Pa mol/Pa");
    const char* fugacityRows[5] = {"Air", "Water", "Soil", "Sediment", "Vegetation"};
    // bulk[i] is the compartment index for fugacityRows[i].
    const int bulk[5] = {1, 2, 3, 4, 8};
    for (int i = 0; i < 5; ++i) {
        p << J({fugacityRows[i], N(m.Fugacity[s][bulk[i]]), N(m.VZ[bulk[i]])});
    }

    p << "Phase Properties" << "Z Value Amount Amount Amount Conc. Conc. Conc."
      << (t2 ? "dim'less kg mol % mol/m³ g/m³ µg/g" : "mol/m³.Pa kg mol % mol/m³ g/m³ µg/g");
    // c is the compartment and p the phase within it, with p == 0 marking the compartment's bulk
    // row.
    struct Row {
        const char* label;
        int c, p;
    };
    const Row rows[15] = {{"Air: Bulk", 1, 0},   {"Air Vapour", 1, 1},      {"Aerosol", 1, 3},   {"Water: Bulk", 2, 0},
                          {"Water", 2, 2},       {"Susp. Particles", 2, 3}, {"Fish", 2, 4},      {"Soil: Bulk", 3, 0},
                          {"Air", 3, 1},         {"Water", 3, 2},           {"Solid", 3, 3},     {"Sediment: Bulk", 4, 0},
                          {"Water", 4, 2},       {"Solid", 4, 3},           {"Vegetation: Bulk", 8, 0}};
    for (const Row& r : rows) {
        // Bulk rows read BulkZ and the per-compartment arrays. Phase rows read PhaseZ and the
        // Phase arrays at [s][c][p], e.g. "Susp. Particles" {2, 3} reads PhaseZ[2][3] and
        // PhaseAmountKg[s][2][3].
        if (r.p == 0) {
            p << J({r.label, N(m.BulkZ[r.c]), N(m.AmountKg[s][r.c]), N(m.AmountMol[s][r.c]),
                    N(m.AmountPercent[s][r.c]), N(m.ConcMol[s][r.c]), N(m.ConcG[s][r.c]), N(m.ConcUgG[s][r.c])});
        } else {
            p << J({r.label, N(m.PhaseZ[r.c][r.p]), N(m.PhaseAmountKg[s][r.c][r.p]), N(m.PhaseAmountMol[s][r.c][r.p]),
                    N(m.PhaseAmountPercent[s][r.c][r.p]), N(m.PhaseConcMol[s][r.c][r.p]),
                    N(m.PhaseConcG[s][r.c][r.p]), N(m.PhaseConcUgG[s][r.c][r.p])});
        }
    }
    return p;
}

Page SecondResultPage(const ModelState& m, int s, const QString& label)
{
    const bool t2 = m.ChemType == 2;
    Page p = {label, "Reaction", "Half-Life Half-Life Rate Const. D Value Rate Rate % of Total",
              t2 ? "hours days 1/h m³/h kg/h mol/h Losses" : "hours days 1/h mol/Pa.h kg/h mol/h Losses"};
    // sub reads a phase's reaction D value, while bulk reads the compartment's ReactionD.
    // compartment prints three dashes in place of the half-life and rate-constant columns.
    const auto sub = [&](const char* label, int k) {
        return J({label, N(m.HalfLife[k]), N(m.HalfLifeDays[k]), N(m.RateConstAdjusted[k]), N(m.ReactionDPhase[k]),
                  N(m.ReactionRatePhaseKg[s][k]), N(m.ReactionRatePhaseMol[s][k]), N(m.ReactionPercentPhase[s][k])});
    };
    const auto bulk = [&](const char* label, int k) {
        return J({label, N(m.HalfLife[k]), N(m.HalfLifeDays[k]), N(m.RateConstAdjusted[k]), N(m.ReactionD[k]),
                  N(m.ReactionRateKg[s][k]), N(m.ReactionRateMol[s][k]), N(m.ReactionPercent[s][k])});
    };
    const auto compartment = [&](const char* label, int c) {
        return J({label, "- - -", N(m.ReactionD[c]), N(m.ReactionRateKg[s][c]), N(m.ReactionRateMol[s][c]),
                  N(m.ReactionPercent[s][c])});
    };
    // The phase rows read Aerosol at index 7, Susp. Particles at 5 and Fish at 6.
    p << compartment("Air: Bulk", 1) << sub("Air Vapour", 1) << sub("Aerosol", 7) << compartment("Water: Bulk", 2)
      << sub("Water", 2) << sub("Susp. Particles", 5) << sub("Fish", 6) << bulk("Soil: Bulk", 3)
      << bulk("Sediment: Bulk", 4) << bulk("Vegetation: Bulk", 8)
      << J({"TOTAL", N(m.TotalReactionKg[s]), N(m.TotalReactionMol[s]), N(m.ReactionPercentTotal[s])});

    p << "Intermedia Transport" << "Half-Time Half-Time Equiv. Flow D Value Rate of Transport"
      << (t2 ? "hours days m³/h m³/h kg/h mol/h" : "hours days m³/h mol/Pa.h kg/h mol/h");
    // f is the source compartment and t the receiving one, indexing every [from][to] matrix.
    struct Link {
        const char* label;
        int f, t;
    };
    const Link links[9] = {{"Air to water", 1, 2},      {"Air to soil", 1, 3},       {"Air to vegetation", 1, 8},
                           {"Water to air", 2, 1},      {"Water to sediment", 2, 4}, {"Soil to air", 3, 1},
                           {"Soil to water", 3, 2},     {"Sediment to water", 4, 2}, {"Vegetation to air", 8, 1}};
    for (const Link& l : links) {
        // The day half-time is stored as text, so it goes through FormatNum's string_view overload
        // instead of N.
        p << J({l.label, N(m.TransferHalfTime[l.f][l.t]),
                QString::fromStdString(FormatNum(std::string_view(m.TransferHalfTimeDays[l.f][l.t]))),
                N(m.EquivalentFlow[l.f][l.t]), N(m.DMatrix[l.f][l.t]), N(m.TransferRateKg[s][l.f][l.t]),
                N(m.TransferRateMol[s][l.f][l.t])});
    }
    return p;
}

std::vector<Page> ExpectedReport(const ModelState& m, bool withWater)
{
    // Without water the report has five pages, and every page label must say so.
    const QString of = withWater ? " of 7" : " of 5";
    std::vector<Page> pages = {ChemicalPage(m), EnvironmentPage(m, "Page 2" + of), ProcessPage(m, "Page 3" + of),
                               FirstResultPage(m, 0, "Page 4" + of), SecondResultPage(m, 0, "Page 5" + of)};
    if (withWater) {
        pages.push_back(FirstResultPage(m, 1, "Page 6 of 7"));
        pages.push_back(SecondResultPage(m, 1, "Page 7 of 7"));
    }
    return pages;
}

// The lines of a page with their blanks run together.
QStringList Lines(const QString& page)
{
    // pdftotext -layout pads columns with runs of spaces. Blank lines are dropped and simplified()
    // collapses each run to one space, so "Air    1000.25   1001.25" becomes "Air 1000.25
    // 1001.25".
    QStringList lines;
    for (const QString& line : page.split('\n')) {
        if (!line.trimmed().isEmpty()) {
            lines << line.simplified();
        }
    }
    return lines;
}

struct Case {
    float chemType;
    bool withWater;
};

class ReportText : public ReportTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ReportText, EveryLineCarriesItsOwnMembersOnItsPage)
{
    const Case c = GetParam();
    const QStringList pages = PdfPages(PrintReport(c.chemType, c.withWater));
    const std::vector<Page> expected = ExpectedReport(Model(), c.withWater);
    // The page counts must agree before pages are indexed by expected position.
    ASSERT_EQ(pages.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QStringList lines = Lines(pages[i]);
        // Each expected line is a whole printed line, found after the one before it.
        qsizetype at = 0;
        for (const QString& want : expected[i]) {
            // indexOf needs a whole-line match and starts at the line after the previous find,
            // which enforces the expected order.
            const qsizetype found = lines.indexOf(want, at);
            EXPECT_GE(found, 0) << "page " << i + 1 << ": " << want.toStdString() << "\n--- after line " << at
                                << " of\n" << lines.join('\n').toStdString();
            // Stopping at the first miss keeps one missing line from reporting every later line of
            // the page as missing too.
            if (found < 0) {
                break;
            }
            at = found + 1;
        }
    }
    // Without water nothing speaks of the emission to water.
    EXPECT_EQ(pages.join("").contains("Emission to Water"), c.withWater);
    // After printing both scenarios, the model's scenario must be left on the emission to air.
    EXPECT_EQ(Model().ScenarioIndex, EmitToAir);
}

INSTANTIATE_TEST_SUITE_P(TypesAndWater, ReportText,
                         ::testing::Values(Case{1, true}, Case{1, false}, Case{2, true}, Case{2, false}, Case{3, true},
                                           Case{3, false}),
                         [](const auto& info) {
                             // Builds test names such as Type2WithoutWater from the case's type
                             // and water flag.
                             return "Type" + std::to_string(int(info.param.chemType)) +
                                    (info.param.withWater ? "WithWater" : "WithoutWater");
                         });

}  // namespace

namespace {

// A real run: the report's numbers are the run's, scenario by scenario.
using ComputedReport = ReportTest;

TEST_F(ComputedReport, PrintsTheRunsOwnResults)
{
    ModelState& m = Model();
    // A regional environment with a water body and plants, so the report runs to seven pages with
    // both scenarios.
    fixtures::RegionalEnvironment(m, fixtures::WaterBody::Present, fixtures::Plants::Present);
    fixtures::Type1Chemical(m);
    RunModel(m);
    frmPrint& dialog = Form<frmPrint>();
    dialog.chkPrint[0]->setChecked(true);
    dialog.cmdPS_Print->click();

    const QStringList pages = PdfPages(ReportPdf());
    ASSERT_EQ(pages.size(), 7);
    for (int s : {0, 1}) {
        // pages[3 + 2 * s] is page 4 for s = 0 and page 6 for s = 1. pages[4 + 2 * s] is the
        // reaction page that follows each.
        const QStringList lines = Lines(pages[3 + 2 * s]);
        const QString persistence = J({"Persistence", N(m.PersistenceHours[s]), "hours", N(m.PersistenceDays[s]), "days"});
        EXPECT_TRUE(lines.contains(persistence)) << persistence.toStdString();
        const QString air = J({"Air", N(m.Fugacity[s][Air]), N(m.VZ[Air])});
        EXPECT_TRUE(lines.contains(air)) << air.toStdString();
        const QString total = J({"TOTAL", N(m.TotalReactionKg[s]), N(m.TotalReactionMol[s]), N(m.ReactionPercentTotal[s])});
        EXPECT_TRUE(Lines(pages[4 + 2 * s]).contains(total)) << total.toStdString();
    }
    const QString all = pages.join("");
    for (const char* glyphs : {"°C", "m³", "µg/g", "m²"}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(glyphs))) << glyphs;
    }
}

}  // namespace
