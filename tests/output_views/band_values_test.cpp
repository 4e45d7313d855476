// The output windows with values that cross the display rule's bands (the
// results window in both emission cases and both unit choices): every text
// written out by hand.
#include <QGroupBox>
#include <QLabel>

#include "output_views/flex_grid.h"
#include "output_views/frmChemPara.h"
#include "output_views/frmResults.h"
#include "output_views_test.h"
#include "support/band_state.h"

namespace {

// These are the texts one emission case should show; scenario picks the optLRT button and is used
// to name the test.
struct CaseTexts {
    int scenario;
    std::vector<std::string> routes;  // lblLRT(0), (1), (2)
    // There are four rows of name and value for grdSticky, and empty pairs stand for unused rows.
    std::vector<std::vector<std::string>> sticky;
    std::string hours, days;
    std::string inputMol, inputKg, amountMol, amountKg;
    std::vector<std::string> fugacity;  // air, water, soil, sediment, vegetation
    std::vector<std::string> bulkKg, bulkPercent;
};

// gtest prints a parameter through this, so a failure names the scenario rather than dumping the
// struct.
void PrintTo(const CaseTexts& c, std::ostream* os) { *os << "scenario " << c.scenario; }

const CaseTexts AirTexts{
    0,
    {"100.0 km over water", "0 km over land", "1.23E+05 km (overall)"},
    {{"Water:", "1.00E+11"}, {"Soil:", "0.250"}, {"Vegetation:", "-0.50"}, {"", ""}},
    "1235 hours",
    "51.4 days",
    "Total Chemical Input  7812 mol/h",
    "Total Chemical Input  1000 kg/h",
    "Total Amount of Chemical in System  45679 moles",
    "Total Amount of Chemical in System  100000 kg",
    {"2.50E-09", "1.23E-05", "0.200", "0", "5.00E-07"},
    {"12.3", "0.0456", "1.23E+05", "0", "7.89E-04"},
    {"45.7", "0.0123", "54.3", "0", "5.00E-03"},
};

// The water case leaves the first two route labels empty, and its stickiness table has two filled
// rows against the air case's three.
const CaseTexts WaterTexts{
    1,
    {"", "", "5.00E-03 km (overall)"},
    {{"Air:", "2.50"}, {"Sediment:", "-250"}, {"", ""}, {"", ""}},
    "0.0625 hours",
    "2.60E-03 days",
    "Total Chemical Input  7.80E-03 mol/h",
    "Total Chemical Input  1.00E+05 kg/h",
    "Total Amount of Chemical in System  0.0123 moles",
    "Total Amount of Chemical in System  2.50E+05 kg",
    {"3.00E-12", "4.00E-04", "0", "2.00E-05", "7.50E-08"},
    {"0.500", "4568", "9.88", "6.54E+05", "1.00E-03"},
    {"0.250", "12.3", "3.21", "24.0", "1.00E-04"},
};

class ResultsBands : public ModelGuiTest, public ::testing::WithParamInterface<CaseTexts> {};

TEST_P(ResultsBands, SummaryFugacityAndAmountsShowEachCasesOwnValuesInTheirBands)
{
    const CaseTexts& c = GetParam();
    band_state::Fill(Model());
    frmResults& window = Form<frmResults>();
    // The scenario button is set before any label is read, because the two cases expect different
    // texts in the same labels.
    window.optLRT[std::size_t(c.scenario)]->setChecked(true);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(window.lblLRT[std::size_t(i)]->text()), c.routes[std::size_t(i)]) << "lblLRT " << i;
    }
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 2; ++col) {
            EXPECT_EQ(Text(window.grdSticky->Text(row, col)), c.sticky[std::size_t(row)][std::size_t(col)])
                << "stickiness (" << row << ", " << col << ")";
        }
    }
    EXPECT_EQ(Text(window.lblPersist[0]->text()), c.hours);
    EXPECT_EQ(Text(window.lblPersist[1]->text()), c.days);
    if (c.scenario == 0) {
        // Only the air case gives a hopping text, so the water case leaves this label unchecked.
        EXPECT_EQ(Text(window.lblHopping->text()), "0.500");
    }
    EXPECT_EQ(Text(window.Label1[0]->text()), c.inputMol);
    // This line is the same in both cases and does not change with the unit choice below.
    EXPECT_EQ(Text(window.Label1[1]->text()), "Total of VZ Products  3.50E+07 mol/Pa");
    EXPECT_EQ(Text(window.Label1[2]->text()), c.amountMol);
    for (int i = 0; i < 5; ++i) {
        // Fugacity values start at grid row 2, one row per compartment, in the order of the
        // vector's comment.
        EXPECT_EQ(Text(window.GrdFugacity->Text(2 + i, 1)), c.fugacity[std::size_t(i)]) << "fugacity row " << 2 + i;
    }

    // Kilograms: the summary's input and amount lines and the bulk rows'
    // amounts; the percentages stay.
    window.optsumUnits2[1]->setChecked(true);
    // Both unit groups switch to their second button before the kilogram texts are read. One
    // covers the summary lines and the other covers the bulk rows.
    window.optPPunits1[1]->setChecked(true);
    EXPECT_EQ(Text(window.Label1[0]->text()), c.inputKg);
    EXPECT_EQ(Text(window.Label1[1]->text()), "Total of VZ Products  3.50E+07 mol/Pa");
    EXPECT_EQ(Text(window.Label1[2]->text()), c.amountKg);
    // These are the grid rows of the five bulk amounts, matched by position to bulkKg and
    // bulkPercent. Column 2 holds the amount and column 3 the percentage.
    const int bulkRows[5] = {2, 5, 9, 13, 16};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Text(window.GrdPPC->Text(bulkRows[i], 2)), c.bulkKg[std::size_t(i)]) << "amount row " << bulkRows[i];
        EXPECT_EQ(Text(window.GrdPPC->Text(bulkRows[i], 3)), c.bulkPercent[std::size_t(i)])
            << "percent row " << bulkRows[i];
    }
}

using ChemicalParameterBands = ModelGuiTest;

// Entered values show as stored, computed ones through the display rule: the
// same kind of number reads differently in the two.
TEST_F(ChemicalParameterBands, EnteredValuesAsStoredComputedOnesInTheirBands)
{
    ModelState& m = Model();
    fixtures::Glyphs(m);
    m.ChemType = 1;
    m.MolarMass = 128.17f;
    m.DataTempC = 25;
    m.DataTempK = 298.15f;
    m.WaterSolubility = 31.7f;
    m.MolarSolubility = 0.24733f;
    m.VapourPressure = 0.0082f;
    m.MeltingPoint = 80.5f;
    m.FugacityRatio = 0.2802f;
    m.LiquidVapourPressure = 123456.7f;
    // Stored inputs like MolarMass 128.17 show all their digits. Values written through the
    // display rule are cut to the band's digits: 0.24733 shows as "0.247", 43.01 as "43.0" and
    // 123456.7 as "1.23E+05".
    m.HenryConstant = 43.01f;
    frmChemPara& window = Form<frmChemPara>();
    const std::vector<std::vector<std::string>> expected{
        {"Chemical Type", "1", "", "", ""},
        {"Molar Mass", "128.17", " g/mol", "", ""},
        {"Data Temperature", "25", " \u00B0C", "298.15", " K"},
        {"Water Solubility", "31.7", " g/m\u00B3", "0.247", " mol/m\u00B3"},
        {"Vapour Pressure", "8.20E-03", " Pa", "", ""},
        {"   Melting Point", "80.5", " \u00B0C", "", ""},
        {"   Fugacity Ratio", "0.280", "", "", ""},
        {"   Sub-cooled Liquid VP", "1.23E+05", " Pa", "", ""},
        {"Henry's Law Constant", "43.0", " Pa.m\u00B3/mol", "", ""},
        {"", "", "", "", ""},
    };
    // The row count is asserted first so the loop below never indexes past the expected table.
    ASSERT_EQ(window.grdChemProp->rowCount(), int(expected.size()));
    for (int row = 0; row < int(expected.size()); ++row) {
        for (int col = 0; col < 5; ++col) {
            EXPECT_EQ(Text(window.grdChemProp->Text(row, col)), expected[std::size_t(row)][std::size_t(col)])
                << "(" << row << ", " << col << ")";
        }
    }
}

// The name generator turns the scenario into "Air" or "Water" for the test names.
INSTANTIATE_TEST_SUITE_P(EmissionCases, ResultsBands, ::testing::Values(AirTexts, WaterTexts),
                         [](const auto& info) { return info.param.scenario == 0 ? "Air" : "Water"; });

}  // namespace
