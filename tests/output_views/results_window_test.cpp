// The results window: every cell from the right model cell for the scenario
// and units chosen, the scenario switch and the unit options.
#include <QLabel>
#include <QGroupBox>
#include <QTabWidget>

#include "expected_cells.h"
#include "output_views/flex_grid.h"
#include "output_views/frmResults.h"
#include "output_views_test.h"
#include "results_expected.h"

namespace {
namespace ex = results_expected;

class ResultsWindow : public ModelGuiTest, public ::testing::WithParamInterface<int> {
protected:
    // Loads the fingerprint state for the chemical type and sets the scenario before the form
    // loads, so a test can pass a nonzero scenario and see the window reset it.
    frmResults& Open(int type, int16_t scenarioBefore = 0)
    {
        FingerprintState(Model(), type);
        Model().ScenarioIndex = scenarioBefore;
        return Form<frmResults>();
    }

    // Gives a model cell's text as the window should show it; each label below is checked as this
    // text plus a fixed unit suffix.
    static std::string Shown(const Expect& cell) { return Resolve(cell); }
};

// After loading: the emission to air, every group on element 0. The half-time
// unit comes from the handler (" hours"): no group was selected at the fill.
TEST_P(ResultsWindow, OpensOnTheEmissionToAirWithEveryCellFromItsModelCell)
{
    const int type = GetParam();
    // Opening with scenario 1 already set makes the assert below prove that loading the window
    // puts the scenario back to 0 rather than keeping it.
    frmResults& window = Open(type, 1);
    ASSERT_EQ(Model().ScenarioIndex, 0);

    // The first argument of each expected grid is the scenario index, 0 here; in the water test
    // the same calls take 1 and the stickiness flag turns false.
    ExpectGrid(*window.grdSticky, ex::Sticky(0, true));
    ExpectGrid(*window.GrdFugacity, ex::Fugacity(0, type));
    ExpectGrid(*window.GrdPPC, ex::Phase(0, 0, type));
    ExpectGrid(*window.GrdReaction, ex::Reaction(0, 0, 0, type));
    // The half-time unit text is passed in because it depends on which code wrote the column: "
    // hours" with a leading blank here, "hours" after a plain switch, "  days" after the days
    // option.
    ExpectGrid(*window.grdIntermedia, ex::Transport(0, 0, 0, type, " hours"));
    ExpectGrid(*window.GrdIndDVal, ex::DValues());

    // Only type 2 chemicals switch from mol/Pa to cubic metres, and the same split decides the
    // second tab's title and the D value note below.
    const std::string vzUnit = type == 2 ? " m\u00B3" : " mol/Pa";
    EXPECT_EQ(Text(window.frmLRT->title()), "Long-Range Transport in Air");
    EXPECT_EQ(Text(window.lblLRT[0]->text()), Shown(V("TravelDistanceRoute", 0, 1)) + " km over water");
    EXPECT_EQ(Text(window.lblLRT[1]->text()), Shown(V("TravelDistanceRoute", 0, 2)) + " km over land");
    EXPECT_EQ(Text(window.lblLRT[2]->text()), Shown(V("TravelDistance", 0)) + " km (overall)");
    EXPECT_EQ(Text(window.frmSticky->title()), "Stickiness with respect to Air");
    EXPECT_EQ(Text(window.lblPersist[0]->text()), Shown(V("PersistenceHours", 0)) + " hours");
    EXPECT_EQ(Text(window.lblPersist[1]->text()), Shown(V("PersistenceDays", 0)) + " days");
    // The hopping frame shows for the air scenario; the water test expects it hidden.
    EXPECT_FALSE(window.frmHop->isHidden());
    EXPECT_EQ(Text(window.lblHopping->text()), Shown(V("AverageHops", 0)));
    EXPECT_EQ(Text(window.Label1[0]->text()), "Total Chemical Input  " + Shown(V("TotalInputMol", 0)) + " mol/h");
    EXPECT_EQ(Text(window.Label1[1]->text()), "Total of VZ Products  " + Shown(V("TotalVZ")) + vzUnit);
    EXPECT_EQ(Text(window.Label1[2]->text()),
              "Total Amount of Chemical in System  " + Shown(V("TotalAmountMol", 0)) + " moles");

    EXPECT_EQ(Text(window.SSTab1->tabText(1)), type == 2 ? "  Aquivalence " : "   Fugacity   ");
    EXPECT_EQ(Text(window.Label2->text()),
              type == 2 ? "D Values are in units of m\u00B3/h" : "D Values are in units of mol/Pa.h");
    EXPECT_EQ(Text(window.optPPunits1[0]->text()), "mol and mol/m\u00B3");
    EXPECT_EQ(Text(window.optPPunits1[1]->text()), "kg and g/m\u00B3");
    EXPECT_EQ(Text(window.lblChemName->text()), "Fingerprint chemical");
    EXPECT_EQ(Text(window.lblEnvName->text()), "Fingerprint region");
    // The window opens on its first tab with the water option enabled; the test that zeroes the
    // water area shows the disabled case.
    EXPECT_EQ(window.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(window.optLRT[1]->isEnabled());
}

// Switching with every group already on element 0 runs no unit handler: the
// fill alone writes the unit columns ("hours", not " hours").
TEST_P(ResultsWindow, WaterShowsTheEmissionToWaterOnEveryPage)
{
    const int type = GetParam();
    frmResults& window = Open(type);
    // Checking the second scenario option is what moves Model().ScenarioIndex to 1; the assert
    // confirms the switch before any grid is compared.
    window.optLRT[1]->setChecked(true);
    ASSERT_EQ(Model().ScenarioIndex, 1);

    ExpectGrid(*window.grdSticky, ex::Sticky(1, false));
    ExpectGrid(*window.GrdFugacity, ex::Fugacity(1, type));
    ExpectGrid(*window.GrdPPC, ex::Phase(1, 0, type));
    ExpectGrid(*window.GrdReaction, ex::Reaction(1, 0, 0, type));
    ExpectGrid(*window.grdIntermedia, ex::Transport(1, 0, 0, type, "hours"));
    ExpectGrid(*window.GrdIndDVal, ex::DValues());

    EXPECT_EQ(Text(window.frmLRT->title()), "Long-Range Transport in River Water");
    // River water has no routes, so both route labels are emptied rather than left showing the air
    // scenario's values.
    EXPECT_EQ(Text(window.lblLRT[0]->text()), "");
    EXPECT_EQ(Text(window.lblLRT[1]->text()), "");
    EXPECT_EQ(Text(window.lblLRT[2]->text()), Shown(V("TravelDistance", 1)) + " km (overall)");
    EXPECT_EQ(Text(window.frmSticky->title()), "Stickiness with respect to Water");
    EXPECT_EQ(Text(window.lblPersist[0]->text()), Shown(V("PersistenceHours", 1)) + " hours");
    EXPECT_TRUE(window.frmHop->isHidden());
    EXPECT_EQ(Text(window.Label1[0]->text()), "Total Chemical Input  " + Shown(V("TotalInputMol", 1)) + " mol/h");

    // And back: the routes, three stickiness rows and the hops return.
    window.optLRT[0]->setChecked(true);
    // Checking the first option again must rebuild what the water switch cleared: the stickiness
    // grid, the first route label and the hop frame.
    ExpectGrid(*window.grdSticky, ex::Sticky(0, true));
    EXPECT_EQ(Text(window.lblLRT[0]->text()), Shown(V("TravelDistanceRoute", 0, 1)) + " km over water");
    EXPECT_FALSE(window.frmHop->isHidden());
}

// Each parameterised test runs once for each chemical type 1, 2 and 3, named Type1 to Type3 so a
// failure shows which type broke.
INSTANTIATE_TEST_SUITE_P(ChemicalTypes, ResultsWindow, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

class ResultsUnits : public ModelGuiTest {};

TEST_F(ResultsUnits, EachGroupRewritesOnlyItsColumnAndTheScenarioSwitchPutsAllBackOnElementZero)
{
    FingerprintState(Model(), 1);
    frmResults& window = Form<frmResults>();

    // All six unit groups go to their second option; Phase, Reaction and Transport then take 1 for
    // each group's choice, and the totals move from mol to kg.
    window.optsumUnits2[1]->setChecked(true);
    window.optPPunits1[1]->setChecked(true);
    window.optReactionUnits2[1]->setChecked(true);
    window.optReactionUnits1[1]->setChecked(true);
    window.optIMunits2[1]->setChecked(true);
    window.optIMUnits1[1]->setChecked(true);
    EXPECT_EQ(Text(window.Label1[0]->text()), "Total Chemical Input  " + Resolve(V("TotalInputKg", 0)) + " kg/h");
    EXPECT_EQ(Text(window.Label1[2]->text()),
              "Total Amount of Chemical in System  " + Resolve(V("TotalAmountKg", 0)) + " kg");
    ExpectGrid(*window.GrdPPC, results_expected::Phase(0, 1, 1));
    ExpectGrid(*window.GrdReaction, results_expected::Reaction(0, 1, 1, 1));
    ExpectGrid(*window.grdIntermedia, results_expected::Transport(0, 1, 1, 1, "  days"));

    // Hours again: only the half-time column changes back.
    window.optIMunits2[0]->setChecked(true);
    // Only optIMunits2 went back, so Transport's second argument returns to 0 while the third
    // stays 1, and the half-time unit reads " hours" again.
    ExpectGrid(*window.grdIntermedia, results_expected::Transport(0, 0, 1, 1, " hours"));
    // Back to days, so the scenario switch below starts with every group on its second option.
    window.optIMunits2[1]->setChecked(true);

    // Switching scenario must reset all six groups to element 0; the loop names any group left on
    // element 1 by its object name.
    window.optLRT[1]->setChecked(true);
    for (const OptionPair* group : {&window.optsumUnits2, &window.optPPunits1, &window.optReactionUnits1,
                                    &window.optReactionUnits2, &window.optIMUnits1, &window.optIMunits2}) {
        EXPECT_TRUE((*group)[0]->isChecked()) << Text((*group)[0]->objectName());
    }
    EXPECT_EQ(Text(window.Label1[0]->text()), "Total Chemical Input  " + Resolve(V("TotalInputMol", 1)) + " mol/h");
    ExpectGrid(*window.GrdPPC, results_expected::Phase(1, 0, 1));
    ExpectGrid(*window.GrdReaction, results_expected::Reaction(1, 0, 0, 1));
    ExpectGrid(*window.grdIntermedia, results_expected::Transport(1, 0, 0, 1, " hours"));
}

TEST_F(ResultsUnits, WithoutWaterOnlyTheEmissionToAirCanBeChosen)
{
    FingerprintState(Model(), 1);
    // Zeroing the water area before the window loads leaves the water scenario disabled and the
    // air scenario checked.
    Model().Area[Water] = 0;
    frmResults& window = Form<frmResults>();
    EXPECT_FALSE(window.optLRT[1]->isEnabled());
    EXPECT_TRUE(window.optLRT[0]->isChecked());
}

TEST_F(ResultsUnits, OkWhileWaterIsShownLeavesTheEmissionToAirAndMovesOnToDiagram)
{
    FingerprintState(Model(), 1);
    // The main window is created first so that, once OK unloads the results window, its focus can
    // be checked as cmdDiag.
    frmMain& main = ComputedMainWindow();
    frmResults& window = Form<frmResults>();
    window.optLRT[1]->setChecked(true);
    ASSERT_EQ(Model().ScenarioIndex, 1);

    // OK while water is shown puts the scenario back to the air emission, unloads the window and
    // hands focus to the diagram button.
    window.cmdRE_OK->click();
    EXPECT_EQ(Model().ScenarioIndex, 0);
    EXPECT_FALSE(IsLoaded<frmResults>());
    EXPECT_EQ(FocusName(main), "cmdDiag");
}
}  // namespace
