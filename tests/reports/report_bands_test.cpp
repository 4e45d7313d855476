// The report with hand-set values across the number bands: every line of
// its seven pages as printed, the empty lines between them
// included, against texts written out by hand for each emission case.
#include <QCheckBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "platform/print/printer.h"
#include "report_test_support.h"
#include "support/band_state.h"

namespace {

// The lines of one printed page, from the printer's record: the items of a
// line joined by a blank, runs of blanks made one; an empty line is "".
QStringList PrintedLines(int page)
{
    // Items are grouped by their exact top coordinate, and the map keeps the groups from top to
    // bottom; items on one line must share the same y to the last bit.
    std::map<double, std::vector<const PrintedText*>> byTop;
    for (const PrintedText& t : ThePrinter().Printed()) {
        if (t.page == page) {
            byTop[t.y].push_back(&t);
        }
    }
    // A printed line: its top, the largest point size among its items, and its joined text.
    struct Line {
        double top;
        double points;
        QString text;
    };
    std::vector<Line> lines;
    for (auto& [top, items] : byTop) {
        // Items on one line are sorted by x, so they read from left to right whatever order they
        // were printed in.
        std::sort(items.begin(), items.end(), [](const PrintedText* a, const PrintedText* b) { return a->x < b->x; });
        QStringList texts;
        double points = 0;
        for (const PrintedText* item : items) {
            texts << item->text;
            points = std::max(points, item->points);
        }
        // simplified collapses runs of blanks and trims the ends, so column spacing does not show
        // in the text.
        lines.push_back({top, points, texts.join(QLatin1Char(' ')).simplified()});
    }
    // The body's line height: the step between two 10-pt lines that follow
    // each other; a line's height grows with its size.
    double step = 0;
    // step is the smallest gap after a 10-pt line; for example, 10-pt lines at tops 100, 114 and
    // 142 give a step of 14.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double gap = lines[i].top - lines[i - 1].top;
        if (lines[i - 1].points == 10 && (step == 0 || gap < step)) {
            step = gap;
        }
    }
    QStringList result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // The gap left after the previous line's own height, which scales with its size; for
            // example, with step 14, a 10-pt line at 100 followed by a line at 128 leaves 14,
            // which counts as one empty line.
            const double gap = lines[i].top - lines[i - 1].top - step * lines[i - 1].points / 10;
            // lround counts whole steps, so a leftover under half a step adds no empty line.
            for (long empty = std::lround(gap / step); empty > 0; --empty) {
                result << QString();
            }
        }
        result << lines[i].text;
    }
    return result;
}

// Line by line; a failure names the first line that differs.
void ExpectLines(const QStringList& printed, const QStringList& expected, int page)
{
    // Runs to the longer list and puts "(no line)" where a list ends, so a missing or an extra
    // line fails as well.
    for (qsizetype i = 0; i < std::max(printed.size(), expected.size()); ++i) {
        const QString got = printed.value(i, QStringLiteral("(no line)"));
        const QString want = expected.value(i, QStringLiteral("(no line)"));
        if (got != want) {
            ADD_FAILURE() << "page " << page << ", line " << i + 1 << ": printed \"" << got.toStdString()
                          << "\", expected \"" << want.toStdString() << "\"";
            // Only the first difference is reported, since one missing line shifts every line
            // after it.
            return;
        }
    }
}

// Zeros("Aerosol", 3) gives "Aerosol 0 0 0"; the tables use it for sub-phase rows whose values are
// all zero.
QString Zeros(const QString& label, int count)
{
    QStringList parts{label};
    for (int i = 0; i < count; ++i) parts << QStringLiteral("0");
    return parts.join(QLatin1Char(' '));
}

// Page 1 as read after joining and simplifying: it carries no page number, and column headers run
// together on one line.
const QStringList ChemicalPage{
    "Kesmo MODEL",
    "Version 3.00",
    "Released September 2003.",
    "Input values are in italics.",
    "",
    "Simulation ID: Band run",
    "",
    "CHEMICAL NAME: Bandol",
    "ENVIRONMENT NAME: Band Valley",
    "",
    "CHEMICAL PARAMETERS",
    "",
    "Chemical Properties",
    "",
    "Chemical Type 1",
    "Molar Mass 128.17 g/mol",
    "Data Temperature 0 \u00B0C 0 K",
    "Water Solubility 31.7 g/m\u00B3 0 mol/m\u00B3",
    "Vapour Pressure 0 Pa The Vapour Pressure is that of the chemical in the state",
    "(solid or liquid) corresponding to the data temperature.",
    "Melting Point 0 \u00B0C",
    "Fugacity Ratio 0",
    "Sub-cooled Liquid Vapour Pressure 0 Pa",
    "",
    "Henry's Law Constant 0 Pa.m\u00B3/mol",
    "",
    "Enthalpy Adjusted",
    "Log Kow 0 0",
    "Kow 0 0 kJ/mol 0",
    "Log Kaw 0 0",
    "Kaw 0 0 kJ/mol 0",
    "",
    "",
    "Partition Coefficients",
    "",
    "Dimensionless L/kg",
    "Organic Carbon-Water (Koc) - 0",
    "Soil Solids-Water 0 0",
    "Sediment Solids-Water 0 0",
    "Suspended Particles-Water 0 0",
    "Fish-Water (Kfw) 0 0",
    "Aerosol-Air 0 -",
    "",
    "",
    "Half-lives",
    "Reaction Rate Activation Adjusted Reaction",
    "Reaction Half-life Constant Energy Rate Constant",
    "h d 1/h kJ/mol 1/h",
    "In Air (gaseous) 1.00E+11 4.17E+09 0 0 0",
    "In Aerosol 0 0 0 0 0",
    "In Water (no sus. part.) 0 0 0 0 0",
    "In Suspended Particles 0 0 0 0 0",
    "In Fish 0 0 0 0 0",
    "In Bulk Soil 0 0 0 0 0",
    "In Bulk Sediment 0 0 0 0 0",
    "In Vegetation 0 0 0 0 0",
};

// Page 2 uses the entered advection and transport values from the test: wind 12.0, 1 m/h giving
// 8760 m/year, and the cuticle MTC.
const QStringList EnvironmentPage{
    "Page 2 of 7",
    "ENVIRONMENTAL PARAMETERS",
    "",
    "Environment Temperature 0 \u00B0C 273.15 K",
    "",
    "Dimensions",
    "Area Depth Volume Volume Density",
    "m\u00B2 m Fraction m\u00B3 kg/m\u00B3",
    "Air: Bulk 1.00E+10 0 - 0 0",
    "Air Vapour - - - 0 0",
    "Aerosol - - 0 0 0",
    "Water: Bulk 2.00E+09 0 - 0 0",
    "Water - - - 0 0",
    "Susp. Particles - - 0 0 0",
    "Fish - - 0 0 0",
    "Soil: Bulk 5.00E+09 0 - 0 1500",
    "Air - - 0 0 0",
    "Water - - 0 0 0",
    "Solid - - 0 0 0",
    "Sediment: Bulk 2.00E+09 0 - 0 1280",
    "Water - - 0 0 0",
    "Solid - - 0 0 0",
    "Vegetation: Bulk 5.00E+09 - - 0 800",
    "Area fraction of vegetation in soil 0",
    "",
    "Organic & Advection Parameters",
    "",
    "Organic Carbon (g/g) Velocity km/h",
    "Suspended Particles 0 Wind 12.0",
    "Soil Solids 0 Water 0.100",
    "Sediment Solids 0",
    "",
    "Lipid (g/g) Advective Residence Time hours days",
    "Fish 0 Air 0 0",
    "Vegetation 0 Water 1.00E+11 4.17E+09",
    "",
    "Vegetation",
    "Biomass 0 kg/m\u00B2",
    "Leaf Area Index 0 m\u00B2/m\u00B2",
    "",
    "Transport Velocities",
    "m/hour m/year",
    "Air side air-water MTC 1.00 8760",
    "Water side air-water MTC 0 0",
    "Rain rate 0.0100 87.6",
    "Aerosol dry deposition velocity 0 0",
    "Soil air phase diffusion MTC 0 0",
    "Soil water phase diffusion MTC 0 0",
    "Soil air boundary layer MTC 0 0",
    "Sediment-water MTC 0 0",
    "Sediment deposition velocity 0 0",
    "Sediment resuspension velocity 0 0",
    "Soil water runoff rate 0 0",
    "Soil solids runoff rate 0 0",
    "Leaf-air boundary layer MTC 0 0",
    "Vegetation cuticle MTC 1.00E+11",
    "Cuticle permeance 0 m/s",
    "",
    "Scavenging ratio (unitless) 0",
    "Fraction of rain intercepted by vegetation 0",
};

// Page 3 holds the constant D values, with the texts written out exactly as printed.
const QStringList ProcessPage{
    "Page 3 of 7",
    "RESULTS",
    "",
    "Individual Process D Values",
    "",
    "These values remain constant regardless of emission",
    "scenarios and depend only on the chemical and the",
    "environnment selected.",
    "",
    "mol/Pa.h",
    "Air-water diffusion (air-side) 9.99E-03",
    "Air-water diffusion (water-side) 0",
    "Air-water diffusion (overall) 0",
    "",
    "Rain dissolution to water 0",
    "Rain dissolution to soil 0",
    "",
    "Aerosol deposition to water (dry) 0",
    "Aerosol deposition to water (wet) 0",
    "Aerosol deposition to water (total) 0",
    "",
    "Aerosol deposition to soil (dry) 0",
    "Aerosol deposition to soil (wet) 0",
    "Aerosol deposition to soil (total) 0",
    "",
    "Soil to water runoff (water) 0",
    "Soil to water runoff (solids) 0",
    "",
    "Soil-air diffusion (air-phase) 0",
    "Soil-air diffusion (water-phase) 0",
    "Soil-air diffusion (boundary layer) 0",
    "Soil-air diffusion(overall) 0",
    "",
    "Water-sediment diffusion 0",
    "Water to sediment deposition 0",
    "Sediment to water resuspension 0",
    "",
    "Cuticle diffusion 5.50",
    "Leaf boundary Layer diffision 0",
    "Air-vegetation diffusion (overall) 0",
    "",
    "Dry particle deposition to vegetation 0",
    "Wet particle deposition to vegetation 0",
    "Aerosol-vegetation deposition (overall) 0",
    "",
    "Rain dissolution to vegetation 1.23E+05",
};

// Fugacity and phase properties, after the summary; bulk rows by case.
QStringList FugacityAndPhases(const QStringList& fugacityRows, const QStringList& bulkRows)
{
    // Every case page has the same layout after its summary: two empty lines, the fugacity table,
    // then the phase table in which each bulk row is followed by its sub-phase rows of seven
    // zeros.
    QStringList p{"", "", "Fugacity", "", "Fugacity VZ", "Pa mol/Pa"};
    p << fugacityRows;
    p << "" << "" << "Phase Properties" << "" << "Z Value Amount Amount Amount Conc. Conc. Conc."
      << "mol/m\u00B3.Pa kg mol % mol/m\u00B3 g/m\u00B3 \u00B5g/g";
    p << bulkRows[0] << Zeros("Air Vapour", 7) << Zeros("Aerosol", 7);
    p << bulkRows[1] << Zeros("Water", 7) << Zeros("Susp. Particles", 7) << Zeros("Fish", 7);
    p << bulkRows[2] << Zeros("Air", 7) << Zeros("Water", 7) << Zeros("Solid", 7);
    p << bulkRows[3] << Zeros("Water", 7) << Zeros("Solid", 7);
    p << bulkRows[4];
    return p;
}

// Page 4 is the air case's summary, with transport over water and over land and the number of
// hops.
QStringList AirSummaryPage()
{
    QStringList p{"Page 4 of 7",
                  "Emission to Air",
                  "",
                  "Summary",
                  "",
                  "Long-Range Transport in Air",
                  "1.23E+05 km (overall)",
                  "100.0 km over water",
                  "0 km over land",
                  "",
                  "Persistence 1235 hours 51.4 days",
                  "",
                  "Average Number of Hops 0.500",
                  "",
                  "Stickiness with respect to Air",
                  "Water: 1.00E+11",
                  "Soil: 0.250",
                  "Vegetation: -0.50",
                  "",
                  "Total Chemical Input 1000 kg/h 7812 mol/h",
                  "Total of VZ Products (mol/Pa) 3.50E+07",
                  "Total Amount of Chemical in System 100000 kg 45679 moles"};
    return p + FugacityAndPhases({"Air 2.50E-09 0", "Water 1.23E-05 0", "Soil 0.200 0", "Sediment 0 0",
                                  "Vegetation 5.00E-07 0"},
                                 {"Air: Bulk 0 12.3 0 45.7 0 1.50E-13 0", "Water: Bulk 0 0.0456 0 0.0123 0 3.20E-05 0",
                                  "Soil: Bulk 0 1.23E+05 0 54.3 0 0.0600 0", "Sediment: Bulk 0 0 0 0 0 0 0",
                                  "Vegetation: Bulk 0 7.89E-04 0 5.00E-03 0 2.40E-04 0"});
}

// Page 6 is the water case's summary; unlike the air page, it has no lines for land, water or
// hops.
QStringList WaterSummaryPage()
{
    QStringList p{"Page 6 of 7",
                  "Emission to Water",
                  "",
                  "Summary",
                  "",
                  "Long-Range Transport in River Water",
                  "5.00E-03 km (overall)",
                  "",
                  "Persistence 0.0625 hours 2.60E-03 days",
                  "",
                  "Stickiness with respect to Water",
                  "Air: 2.50",
                  "Sediment: -250",
                  "",
                  "Total Chemical Input 1.00E+05 kg/h 7.80E-03 mol/h",
                  "Total of VZ Products (mol/Pa) 3.50E+07",
                  "Total Amount of Chemical in System 2.50E+05 kg 0.0123 moles"};
    return p + FugacityAndPhases({"Air 3.00E-12 0", "Water 4.00E-04 0", "Soil 0 0", "Sediment 2.00E-05 0",
                                  "Vegetation 7.50E-08 0"},
                                 {"Air: Bulk 0 0.500 0 0.250 0 1.23E-04 0", "Water: Bulk 0 4568 0 12.3 0 9.00E-09 0",
                                  "Soil: Bulk 0 9.88 0 3.21 0 8.25E-03 0", "Sediment: Bulk 0 6.54E+05 0 24.0 0 0 0",
                                  "Vegetation: Bulk 0 1.00E-03 0 1.00E-04 0 0 0"});
}

// reactionKg: air, water, soil, sediment, vegetation; transferKg in the
// table's link order.
QStringList LossesPage(const QString& label, const QStringList& reactionKg, const QString& total,
                       const QStringList& transferKg)
{
    // reactionKg goes into the kg/h column, the fifth value of each bulk row; all other values on
    // these rows are zero.
    QStringList p{label, "Reaction", "", "Half-Life Half-Life Rate Const. D Value Rate Rate % of Total",
                  "hours days 1/h mol/Pa.h kg/h mol/h Losses"};
    p << "Air: Bulk - - - 0 " + reactionKg[0] + " 0 0" << "Air Vapour 1.00E+11 4.17E+09 0 0 0 0 0"
      << Zeros("Aerosol", 7)
      << "Water: Bulk - - - 0 " + reactionKg[1] + " 0 0" << Zeros("Water", 7) << Zeros("Susp. Particles", 7)
      << Zeros("Fish", 7) << "Soil: Bulk 0 0 0 0 " + reactionKg[2] + " 0 0"
      << "Sediment: Bulk 0 0 0 0 " + reactionKg[3] + " 0 0" << "Vegetation: Bulk 0 0 0 0 " + reactionKg[4] + " 0 0"
      << "" << "TOTAL " + total;
    p << "" << "" << "Intermedia Transport" << ""
      << "Half-Time Half-Time Equiv. Flow D Value Rate of Transport"
      << "hours days m\u00B3/h mol/Pa.h kg/h mol/h";
    // The nine links in the order the table prints them; only air-to-water has a nonzero value
    // besides its rate, in its second column.
    const char* links[9] = {"Air to water",  "Air to soil",   "Air to vegetation", "Water to air",     "Water to sediment",
                            "Soil to air",   "Soil to water", "Sediment to water", "Vegetation to air"};
    for (int k = 0; k < 9; ++k) {
        p << QString::fromLatin1(links[k]) + (k == 0 ? " 0 4.20E+09 0 0 " : " 0 0 0 0 ") + transferKg[k] + " 0";
    }
    return p;
}

using ReportBands = ReportTest;

TEST_F(ReportBands, EveryPageReadsLineByLineWithItsEmptyLines)
{
    band_state::Fill(Model());
    // Entered values as stored beside computed ones through the display rule.
    ModelState& m = Model();
    // Entered values are set after Fill in their stored types; each value in days is the hours
    // value divided by 24, so 1e11 h shows as 4.17E+09 d.
    m.MolarMass = 128.17f;
    m.WaterSolubility = 31.7f;
    m.HalfLife[Air] = 1e11;
    m.HalfLifeDays[Air] = 1e11f / 24;
    m.AdvResidenceTime[Water] = 1e11f;
    m.AdvResidenceTimeDays[Water] = 1e11f / 24;
    m.TransportVelocity[1] = 1;
    // The per-year value is the hourly one times 8760 hours, so 1 m/h gives 8760 and 0.01 m/h
    // gives 87.6.
    m.TransportVelocityYear[1] = 8760;
    m.TransportVelocity[3] = 0.01;
    m.TransportVelocityYear[3] = 87.6;
    m.CuticleMTC = 1e11f;
    frmPrint& dialog = Form<frmPrint>();
    // Without the date tick, page 1 has no date line, which keeps its lines fixed from run to run.
    dialog.chkDate->setChecked(false);
    dialog.chkPrint[0]->setChecked(true);
    dialog.cmdPS_Print->click();
    // If the page count is wrong, the line-by-line comparison would only report the shift, so the
    // test stops here.
    ASSERT_EQ(PdfPages(ReportPdf()).size(), 7);

    // Pages 4 and 5 are the air case, and pages 6 and 7 are the water case.
    const std::vector<std::pair<int, QStringList>> pages{
        {1, ChemicalPage},
        {2, EnvironmentPage},
        {3, ProcessPage},
        {4, AirSummaryPage()},
        {5, LossesPage("Page 5 of 7", {"2346", "1.23E-03", "67.9", "0", "0.999"}, "2415 0 100",
                       {"9.90E-03", "0.0100", "1.00E+05", "0.100", "1.00", "10.0", "100", "99999", "0"})},
        {6, WaterSummaryPage()},
        {7, LossesPage("Page 7 of 7", {"0.0345", "8.77E+05", "0", "3.33", "4.56E-03"}, "8.77E+05 0 100.0",
                       {"0.500", "5.00", "0", "50.0", "500", "5.00E+05", "5.00E-03", "0.0500", "1.00E+11"})},
    };
    for (const auto& [page, expected] : pages) {
        // Each page is compared on its own, so a wrong page does not hide a later one.
        ExpectLines(PrintedLines(page), expected, page);
    }
}

}  // namespace
