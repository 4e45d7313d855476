// One simulation walked through the main window, checking after each event
// what the user can press, which marks show and where the keyboard focus is.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>

#include "chemical_input/frmChemProp.h"
#include "environment_input/frmEnvProp.h"
#include "model/model_fixtures.h"
#include "shell/frmMain.h"
#include "shell/frmUseID.h"
#include "shell_test_support.h"

namespace {

using Names = std::set<std::string>;

// Enabled in every state.
const Names AlwaysEnabled = {"fmInputs", "cmdUseID", "fmCalc", "cmdCalcs", "Frame2", "cmdAbout", "cmdHelp", "cmdQuit"};
const Names Outputs = {"fmOutpt", "cmdChemParam", "cmdEnvParam", "cmdResults", "cmdDiag",
                       "cmdCharts", "Frame3",     "cmdNewSm",    "cmdPrint",   "cmdFile"};
const Names AllControls = [] {
    Names all = AlwaysEnabled;
    all.insert(Outputs.begin(), Outputs.end());
    all.insert({"cmdChemP", "cmdEnvP", "cmdRunSm"});
    return all;
}();

// Takes the base set by copy and returns it with the extra names added; a name in both sets
// appears once.
Names With(Names base, const Names& more)
{
    base.insert(more.begin(), more.end());
    return base;
}

// Each state adds to the one before, in workflow order: 8 names at the start, then 9 with an ID,
// 10 with a chemical, 11 when ready, and 21 after a compute, which is every name in AllControls.
const Names Start = AlwaysEnabled;
const Names IdGiven = With(Start, {"cmdChemP"});
const Names ChemicalGiven = With(IdGiven, {"cmdEnvP"});
const Names Ready = With(ChemicalGiven, {"cmdRunSm"});
const Names Computed = With(Ready, Outputs);

// Selects which hidden source image Image1 must copy: Check means Image6, Pointer means Image7.
enum class Mark { Pointer, Check };

class WorkflowWalk : public ShellTest {
protected:
    frmMain& Main() { return Form<frmMain>(); }

    void AcceptSimulationId(const QString& id)
    {
        // The handler is registered before the click, because it has to act on the dialog that the
        // click opens; the ID is captured by value.
        WhenModalOpens([id] {
            frmUseID& dialog = Form<frmUseID>();
            dialog.txtUserName->setText(id);
            dialog.cmdUseOK->click();
        });
        QTest::mouseClick(Main().cmdUseID, Qt::LeftButton);
    }

    // What the chemical window's OK does to the main window.
    void AcceptChemical()
    {
        fixtures::Type1Chemical(Model());
        Main().Report(WorkflowEvent::ChemicalAccepted);
    }

    // What the environment window's OK does to the main window.
    void AcceptEnvironment()
    {
        fixtures::RegionalEnvironment(Model());
        Main().Report(WorkflowEvent::EnvironmentAccepted);
    }
};

// The steps run in order, and each one starts from the state the previous step left, so reordering
// rows changes what every later row must expect.
TEST_F(WorkflowWalk, EachEventLeavesTheStatesTheUserExpects)
{
    frmMain& main = Main();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // Both source pixmaps must be non-null, so that the cache-key comparisons below compare real
    // images.
    ASSERT_FALSE(main.Image6->pixmap().isNull());
    ASSERT_FALSE(main.Image7->pixmap().isNull());

    struct Step {
        const char* event;
        std::function<void()> act;
        Names enabled;
        Mark image1;
        bool image2;
        bool image3;
        const char* focus;
    };
    // Cancelling the chemical or environment window after a compute drops back to Ready, so the
    // outputs close. Cancelling New Simulation keeps Computed but moves focus to cmdPrint.
    const Step walk[] = {
        {"start", [] {}, Start, Mark::Pointer, false, false, "cmdUseID"},
        {"simulation ID accepted", [&] { AcceptSimulationId("Run 1"); }, IdGiven, Mark::Check, false, false,
         "cmdChemP"},
        {"chemical accepted", [&] { AcceptChemical(); }, ChemicalGiven, Mark::Check, true, false, "cmdEnvP"},
        {"environment accepted", [&] { AcceptEnvironment(); }, Ready, Mark::Check, true, true, "cmdRunSm"},
        {"Compute", [&] { QTest::mouseClick(main.cmdRunSm, Qt::LeftButton); }, Computed, Mark::Check, true, true,
         "cmdChemParam"},
        {"simulation ID opened again", [&] { AcceptSimulationId("Run 2"); }, Ready, Mark::Check, true, true,
         "cmdChemP"},
        {"Compute again", [&] { QTest::mouseClick(main.cmdRunSm, Qt::LeftButton); }, Computed, Mark::Check, true,
         true, "cmdChemParam"},
        {"chemical properties opened again, Cancel",
         [&] {
             WhenModalOpens([] { Form<frmChemProp>().cdmCPCanc->click(); });
             QTest::mouseClick(main.cmdChemP, Qt::LeftButton);
         },
         Ready, Mark::Check, true, true, "cmdEnvP"},
        {"environmental properties opened again, Cancel",
         [&] {
             WhenModalOpens([] { Form<frmEnvProp>().cmdEP_Canc->click(); });
             QTest::mouseClick(main.cmdEnvP, Qt::LeftButton);
         },
         Ready, Mark::Check, true, true, "cmdEnvP"},
        {"Compute a third time", [&] { QTest::mouseClick(main.cmdRunSm, Qt::LeftButton); }, Computed, Mark::Check,
         true, true, "cmdChemParam"},
        {"New Simulation, Cancel",
         [&] {
             answers.push_back(vbCancel);
             QTest::mouseClick(main.cmdNewSm, Qt::LeftButton);
         },
         Computed, Mark::Check, true, true, "cmdPrint"},
        {"New Simulation, OK",
         [&] {
             answers.push_back(vbOK);
             QTest::mouseClick(main.cmdNewSm, Qt::LeftButton);
         },
         Start, Mark::Pointer, false, false, "cmdUseID"},
    };

    // SCOPED_TRACE adds the step's event name to any failure reported inside the loop body.
    for (const Step& step : walk) {
        SCOPED_TRACE(step.event);
        step.act();
        for (const std::string& name : AllControls) {
            const auto* control = main.findChild<QWidget*>(QString::fromStdString(name));
            // ASSERT_NE ends the test on a missing control, since the pointer is dereferenced on
            // the next line.
            ASSERT_NE(control, nullptr) << name;
            // Each control must be enabled exactly when its name is in the step's set, so an extra
            // enabled control fails the test just as a missing one does.
            EXPECT_EQ(control->isEnabled(), step.enabled.count(name) == 1) << name;
        }
        const QLabel* expected = step.image1 == Mark::Check ? main.Image6 : main.Image7;
        EXPECT_TRUE(main.Image1->isVisible());
        // Equal cache keys mean Image1 holds the same pixmap data as the expected source image,
        // not just an image that looks alike.
        EXPECT_EQ(main.Image1->pixmap().cacheKey(), expected->pixmap().cacheKey());
        EXPECT_EQ(main.Image2->isVisible(), step.image2);
        EXPECT_EQ(main.Image3->isVisible(), step.image3);
        EXPECT_FALSE(main.Image6->isVisible());
        EXPECT_FALSE(main.Image7->isVisible());
        EXPECT_EQ(FocusName(main), step.focus);
    }
    // Only the Cancel and OK New Simulation steps may raise a box; any other box during the walk
    // breaks this count.
    EXPECT_EQ(boxes.size(), 2u) << "only the two New Simulation questions";
}

TEST_F(WorkflowWalk, ComputeLeavesTheEmissionToAirCurrent)
{
    AcceptSimulationId("Run");
    AcceptChemical();
    AcceptEnvironment();
    // The scenario is set away from the air case first, so the check below shows that Compute
    // itself moves it back to EmitToAir.
    Model().ScenarioIndex = 1;
    Main().cmdRunSm->click();
    EXPECT_EQ(Model().ScenarioIndex, EmitToAir);
    EXPECT_NE(Model().PersistenceDays[EmitToAir], 0.0f);
    // A successful run raises no message box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WorkflowWalk, AFailedRunSaysWhatFailedAndKeepsTheOutputsClosed)
{
    frmMain& main = Main();
    main.show();
    AcceptSimulationId("Run");
    AcceptChemical();
    AcceptEnvironment();
    // This first run succeeds and opens the outputs, so the later checks show that the failure
    // closes them.
    main.cmdRunSm->click();
    ASSERT_TRUE(main.fmOutpt->isEnabled());

    // A zero soil half-life divides by zero in the reaction step; the earlier
    // run's outputs must not stay open over the half-written results.
    Model().HalfLife[Soil] = 0;
    // This queued answer goes to the error box that the failing run raises.
    answers.push_back(vbOK);
    QTest::mouseClick(main.cmdRunSm, Qt::LeftButton);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Compute");
    EXPECT_NE(boxes[0].prompt.find("CalcReaction"), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("Check the chemical's half-lives and the environment's temperature."),
              std::string::npos)
        << boxes[0].prompt;
    // The error box offers only OK and shows the exclamation icon.
    EXPECT_EQ(boxes[0].style, vbOKOnly + vbExclamation);
    for (const std::string& name : Outputs) {
        EXPECT_FALSE(main.findChild<QWidget*>(QString::fromStdString(name))->isEnabled()) << name;
    }
    // After the failure, Compute stays enabled and keeps the focus so the user can run again, and
    // the mouse pointer is back to the default.
    EXPECT_TRUE(main.cmdRunSm->isEnabled());
    EXPECT_EQ(FocusName(main), "cmdRunSm");
    EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
}

}  // namespace
