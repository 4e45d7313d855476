// The chemical and environment parameters windows: every cell from its model
// cell, the layout by chemical type and the hours/days switches.
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "output_views/flex_grid.h"
#include "output_views/frmChemPara.h"
#include "output_views/frmEnvParam.h"
#include "output_views_test.h"
#include "parameters_expected.h"
#include "platform/text/twips.h"

namespace {
namespace ex = parameters_expected;

// The cells of a grid that differ between two readings, as (row, column).
std::vector<std::pair<int, int>> Changed(const FlexGrid& grid, const std::vector<std::vector<QString>>& before)
{
    // before is indexed with the grid's current size, so it must be a Snapshot of the same grid
    // with unchanged row and column counts. In the days test below, nine cells come back.
    std::vector<std::pair<int, int>> changed;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.columnCount(); ++col) {
            if (grid.Text(row, col) != before[std::size_t(row)][std::size_t(col)]) changed.emplace_back(row, col);
        }
    }
    return changed;
}

// A row-major copy of every cell's text, to be compared later by Changed.
std::vector<std::vector<QString>> Snapshot(const FlexGrid& grid)
{
    std::vector<std::vector<QString>> cells(std::size_t(grid.rowCount()));
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.columnCount(); ++col) cells[std::size_t(row)].push_back(grid.Text(row, col));
    }
    return cells;
}

class ChemicalParameters : public ModelGuiTest {};

TEST_F(ChemicalParameters, TypeOneShowsItsThreePagesInHours)
{
    // The model is put in a fixed state with chemical type 1 before Form<> builds the window, so
    // the window fills from that state.
    FingerprintState(Model(), 1);
    frmChemPara& window = Form<frmChemPara>();
    // Type 1 uses only the tabType1 layout, with the hours option as the default.
    EXPECT_FALSE(window.tabType1->isHidden());
    EXPECT_TRUE(window.tabType23->isHidden());
    EXPECT_EQ(window.tabType1->currentIndex(), 0);
    EXPECT_TRUE(window.optTime[0]->isChecked());
    EXPECT_EQ(Text(window.lblChemName->text()), "Fingerprint chemical");
    ExpectGrid(*window.grdChemProp, ex::ChemProp("1"));
    ExpectGrid(*window.grdKow, ex::Kow());
    ExpectGrid(*window.grdPartCoef, ex::PartCoef());
    ExpectGrid(*window.grdHalfLives, ex::HalfLives(false));
    // The other layout is left as created.
    EXPECT_EQ(window.grdHalfLivesT23->rowCount(), 0);
}

TEST_F(ChemicalParameters, TypesTwoAndThreeShowTheirPartitionRowsOnTwoPages)
{
    // Types 2 and 3 share the tabType23 layout. Each pass ends with Unload, so the next Form<>
    // builds a new window from the new type.
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        FingerprintState(Model(), type);
        frmChemPara& window = Form<frmChemPara>();
        EXPECT_TRUE(window.tabType1->isHidden());
        EXPECT_FALSE(window.tabType23->isHidden());
        EXPECT_TRUE(window.optHLtime[0]->isChecked());
        ExpectGrid(*window.grdChemPropT23, ex::ChemPropT23());
        // The partition table is the one part that depends on the type: type 2 lists water-based
        // coefficients and type 3 lists air-based ones.
        ExpectGrid(*window.grdPartCoefT23, ex::PartCoefT23(type));
        ExpectGrid(*window.grdHalfLivesT23, ex::HalfLivesT23(false));
        EXPECT_EQ(window.grdChemProp->rowCount(), 0);
        Unload<frmChemPara>();
    }
}

// Days rewrites the unit cell and the eight half-lives, nothing else; hours
// brings the same texts back.
TEST_F(ChemicalParameters, DaysRewritesExactlyTheNineHalfLifeCells)
{
    // Member pointers let one loop body drive either layout's half-life grid and its hours/days
    // option pair.
    struct Case {
        int type;
        FlexGrid* frmChemPara::* grid;
        OptionPair frmChemPara::* options;
    };
    for (const Case& c : {Case{1, &frmChemPara::grdHalfLives, &frmChemPara::optTime},
                          Case{3, &frmChemPara::grdHalfLivesT23, &frmChemPara::optHLtime}}) {
        SCOPED_TRACE(c.type);
        FingerprintState(Model(), c.type);
        frmChemPara& window = Form<frmChemPara>();
        FlexGrid& grid = *(window.*c.grid);
        // Taken while hours is selected, which is the state the window opens in.
        const auto hours = Snapshot(grid);

        (window.*c.options)[1]->setChecked(true);
        const auto changed = Changed(grid, hours);
        // ASSERT stops the case on a wrong count before the per-cell checks. The nine cells are
        // the unit cell at row 2 plus the eight media rows 3 to 10, all in column 1, the only
        // column whose units change.
        ASSERT_EQ(changed.size(), 9u);
        for (const auto& [row, col] : changed) {
            EXPECT_EQ(col, 1);
            EXPECT_GE(row, 2);
            EXPECT_LE(row, 10);
        }
        ExpectGrid(grid, c.type == 1 ? ex::HalfLives(true) : ex::HalfLivesT23(true));

        (window.*c.options)[0]->setChecked(true);
        // Switching back must restore every cell to its exact hours text, not just an equivalent
        // value.
        EXPECT_TRUE(Changed(grid, hours).empty());
        Unload<frmChemPara>();
    }
}

TEST_F(ChemicalParameters, AnUnknownTypeShowsTheNameAndEmptyGridsAndOkStillMovesOn)
{
    // Type 0 is none of 1, 2 or 3. Both tab controls stay visible, no time option is checked and
    // the grids stay empty, but the chemical name is still filled.
    FingerprintState(Model(), 0);
    frmMain& main = ComputedMainWindow();
    frmChemPara& window = Form<frmChemPara>();
    EXPECT_FALSE(window.tabType1->isHidden());
    EXPECT_FALSE(window.tabType23->isHidden());
    EXPECT_FALSE(window.optTime[0]->isChecked());
    EXPECT_EQ(window.grdChemProp->rowCount(), 0);
    EXPECT_EQ(window.grdChemPropT23->rowCount(), 0);
    EXPECT_EQ(Text(window.lblChemName->text()), "Fingerprint chemical");
    // OK must still unload the window and pass the focus to cmdEnvParam, as it does for a known
    // type.
    window.cmdCP_OK->click();
    EXPECT_FALSE(IsLoaded<frmChemPara>());
    EXPECT_EQ(FocusName(main), "cmdEnvParam");
}

// The tall tab strips must not push the tables off their places, which count
// from the tab control's top.
TEST_F(ChemicalParameters, TabStripsAreTallAndTheTablesKeepTheirPlaces)
{
    // left and top are the grid's expected offset in twips from the tab widget's top-left corner,
    // not from its page.
    struct Placed {
        int type;
        QTabWidget* frmChemPara::* tabs;
        FlexGrid* frmChemPara::* grid;
        int left;
        int top;
    };
    for (const Placed& p : {Placed{1, &frmChemPara::tabType1, &frmChemPara::grdKow, 1920, 3120},
                            Placed{1, &frmChemPara::tabType1, &frmChemPara::grdHalfLives, 600, 840},
                            Placed{2, &frmChemPara::tabType23, &frmChemPara::grdPartCoefT23, 1560, 1800}}) {
        FingerprintState(Model(), p.type);
        frmChemPara& window = Form<frmChemPara>();
        QTabWidget& tabs = *(window.*p.tabs);
        FlexGrid& grid = *(window.*p.grid);
        SCOPED_TRACE(Text(grid.objectName()));
        window.show();
        // The grid's page is made current so the grid is laid out on a shown page before its
        // position is read.
        tabs.setCurrentWidget(grid.parentWidget());
        // The tab strip is 520 twips tall, converted to pixels by Twips.
        EXPECT_EQ(tabs.tabBar()->height(), Twips(520));
        // mapTo adds up the page and tab-bar offsets. For grdKow, the expected point is 1920 by
        // 3120 twips from the tab widget's corner.
        EXPECT_EQ(grid.mapTo(&tabs, QPoint(0, 0)), QPoint(Twips(p.left), Twips(p.top)));
        Unload<frmChemPara>();
    }
}

class EnvironmentParameters : public ModelGuiTest {};

TEST_F(EnvironmentParameters, EveryPageShowsItsModelCells)
{
    FingerprintState(Model(), 1);
    frmEnvParam& window = Form<frmEnvParam>();
    EXPECT_EQ(window.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(window.optTime[0]->isChecked());
    EXPECT_EQ(Text(window.lblEnvName->text()), "Fingerprint region");
    EXPECT_EQ(Text(window.lblEnvTemp->text()),
              "Temperature   " + Resolve(D("EnvTempC")) + " \u00B0C,  " + Resolve(D("EnvTempK")) + " K");
    ExpectGrid(*window.grdEnvProp, ex::EnvProp());
    ExpectGrid(*window.grdAreaFractVeg, {{"Area fraction of vegetation in soil", V("VegetationAreaFraction")}, {"", ""}});
    // Like the other tables, not a white box on the grey page.
    EXPECT_EQ(window.grdAreaFractVeg->palette().color(QPalette::Base).name(),
              window.palette().color(QPalette::Button).name());
    ExpectGrid(*window.grdOC, {{"Suspended Particles", V("OrganicCarbon", 5)},
                               {"Soil Solids", V("OrganicCarbon", 3)},
                               {"Sediment Solids", V("OrganicCarbon", 4)},
                               {"", ""}});
    ExpectGrid(*window.grdResTime,
               {{"Air", V("AdvResidenceTime", 1)}, {"Water", V("AdvResidenceTime", 2)}, {"", ""}});
    ExpectGrid(*window.grdLipid, {{"Fish", V("FishLipid")}, {"Vegetation", V("VegetationLipid")}, {"", ""}});
    ExpectGrid(*window.grdVeg, {{"Biomass", V("Biomass"), " kg/m\u00B2"},
                                {"Leaf Area Index", V("LeafAreaIndex"), " m\u00B2/m\u00B2"},
                                {"", "", ""}});
    ExpectGrid(*window.grdVel, {{"Wind", V("Velocity", 1)}, {"Water", V("Velocity", 2)}, {"", ""}});
    ExpectGrid(*window.grdTransVel, ex::TransVel());
    ExpectGrid(*window.grdScavenging, {{"Scavenging ratio (unitless)", V("ScavengingRatio"), "",
                                        "Fraction of rain intercepted by vegetation", V("RainInterception")}});
    EXPECT_EQ(Text(window.lblPc->text()),
              "     Cuticle permeance                         " + Resolve(V("CuticlePermeance")) + " m/s");
    EXPECT_EQ(Text(window.frResTime->title()), "Advective Residence Time  (h)");
}

TEST_F(EnvironmentParameters, WithoutWaterTheParticleAndFishFractionsShowZero)
{
    FingerprintState(Model(), 1);
    // With zero water volume, EnvProp(false) expects "0" in the suspended-particle and fish
    // volume-fraction cells. Everything else reads as usual.
    Model().Volume[Water] = 0;
    frmEnvParam& window = Form<frmEnvParam>();
    ExpectGrid(*window.grdEnvProp, ex::EnvProp(false));
}

TEST_F(EnvironmentParameters, DaysRewritesOnlyTheResidenceTimesAndTheirCaption)
{
    FingerprintState(Model(), 1);
    frmEnvParam& window = Form<frmEnvParam>();
    const auto hours = Snapshot(*window.grdResTime);
    // Days must change the frame caption and the two residence-time values, Air and Water in
    // column 1, and nothing else in the grid.
    window.optTime[1]->setChecked(true);
    EXPECT_EQ(Text(window.frResTime->title()), "Advective Residence Time  (d)");
    EXPECT_EQ(Changed(*window.grdResTime, hours).size(), 2u);
    ExpectGrid(*window.grdResTime,
               {{"Air", V("AdvResidenceTimeDays", 1)}, {"Water", V("AdvResidenceTimeDays", 2)}, {"", ""}});
    window.optTime[0]->setChecked(true);
    EXPECT_EQ(Text(window.frResTime->title()), "Advective Residence Time  (h)");
    // Hours brings back the exact texts from before the switch.
    EXPECT_TRUE(Changed(*window.grdResTime, hours).empty());
}
}  // namespace
