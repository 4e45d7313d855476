// A computed simulation shown in the three output windows: every number is
// the display text of its model member, whatever the user's locale.
#include <QLabel>
#include <QTabWidget>
#include <clocale>
#include <locale>

#include "output_views/flex_grid.h"
#include "output_views/frmChemPara.h"
#include "output_views/frmEnvParam.h"
#include "output_views/frmResults.h"
#include "output_views_test.h"
#include "parameters_expected.h"
#include "results_expected.h"
#include "support/process_locale.h"

namespace {

// The parameter is a locale name that SetUp makes global for the test, to show that the number
// texts do not follow it.
class RealRun : public ModelGuiTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ModelGuiTest::SetUp();
        // Saved before the switch, because std::locale::global with a named locale also sets the C
        // locale.
        savedC_ = std::setlocale(LC_ALL, nullptr);
        try {
            // The std::locale constructor throws runtime_error when the named locale is
            // unavailable, and the test is then skipped.
            std::locale::global(std::locale(GetParam()));
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
        }
        // Set only after the switch succeeds, so TearDown restores only a locale that was actually
        // changed.
        changed_ = true;
    }

    void TearDown() override
    {
        if (changed_) {
            // saved_ was default-constructed when the fixture was built, so it holds the global
            // locale from before SetUp.
            std::locale::global(saved_);
            // The C locale is restored after the C++ one, because the global() call above may
            // itself reset it.
            std::setlocale(LC_ALL, savedC_.c_str());
        }
        ModelGuiTest::TearDown();
    }

    // Numbers are written with "." whatever the locale: no cell holds a comma.
    static void ExpectNoDecimalComma(const QWidget& window)
    {
        // findChildren searches recursively, so grids on every tab page are checked.
        for (const FlexGrid* grid : window.findChildren<FlexGrid*>()) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int col = 0; col < grid->columnCount(); ++col) {
                    EXPECT_FALSE(grid->Text(row, col).contains(u','))
                        << grid->objectName().toStdString() << " (" << row << ", " << col << ")";
                }
            }
        }
    }

private:
    std::locale saved_;
    std::string savedC_;
    bool changed_ = false;
};

TEST_P(RealRun, ResultsShowEveryMemberOfBothScenarios)
{
    namespace ex = results_expected;
    // Type 2 switches the fugacity, Z and D headings to their aquivalence forms.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        ComputedRun(Model(), type);
        frmResults& window = Form<frmResults>();
        for (int s : {0, 1}) {
            // Each scenario is shown by checking its option. The sticky grid lists different
            // compartments for the two scenarios.
            window.optLRT[std::size_t(s)]->setChecked(true);
            ExpectGrid(*window.grdSticky, ex::Sticky(s, s == 0));
            ExpectGrid(*window.GrdFugacity, ex::Fugacity(s, type));
            ExpectGrid(*window.GrdPPC, ex::Phase(s, 0, type));
            ExpectGrid(*window.GrdReaction, ex::Reaction(s, 0, 0, type));
            // The expected unit text is " hours" for scenario 0 and "hours" for scenario 1. The
            // two texts come from different fill paths, as results_expected notes.
            ExpectGrid(*window.grdIntermedia, ex::Transport(s, 0, 0, type, s == 0 ? " hours" : "hours"));
            ExpectGrid(*window.GrdIndDVal, ex::DValues());
            EXPECT_EQ(Text(window.lblPersist[0]->text()), Resolve(V("PersistenceHours", s)) + " hours");
            ExpectNoDecimalComma(window);
        }
        // Back on scenario 0, the second option of both reaction unit pairs is chosen. The grid
        // must then show days and kg/h together.
        window.optLRT[0]->setChecked(true);
        window.optReactionUnits2[1]->setChecked(true);
        window.optReactionUnits1[1]->setChecked(true);
        ExpectGrid(*window.GrdReaction, ex::Reaction(0, 1, 1, type));
        Unload<frmResults>();
    }
}

TEST_P(RealRun, ParameterWindowsShowEveryMember)
{
    namespace ex = parameters_expected;
    ComputedRun(Model(), 1);
    frmChemPara& chemical = Form<frmChemPara>();
    ExpectGrid(*chemical.grdChemProp, ex::ChemProp("1"));
    ExpectGrid(*chemical.grdKow, ex::Kow());
    ExpectGrid(*chemical.grdPartCoef, ex::PartCoef());
    ExpectGrid(*chemical.grdHalfLives, ex::HalfLives(false));
    chemical.optTime[1]->setChecked(true);
    ExpectGrid(*chemical.grdHalfLives, ex::HalfLives(true));
    ExpectNoDecimalComma(chemical);

    frmEnvParam& environment = Form<frmEnvParam>();
    ExpectGrid(*environment.grdEnvProp, ex::EnvProp());
    ExpectGrid(*environment.grdTransVel, ex::TransVel());
    // 10 °C gives 10 + 273.15 = 283.15 K, and both must be written with a point in every locale
    // under test.
    EXPECT_EQ(Text(environment.lblEnvTemp->text()), "Temperature   10 \u00B0C,  283.15 K");
    ExpectNoDecimalComma(environment);
}

INSTANTIATE_FOR_NUMBER_LOCALES(RealRun);
}  // namespace
