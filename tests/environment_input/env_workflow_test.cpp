// The environment window in the main window's workflow: each reference
// environment through OK and Compute, and Cancel giving back exactly what
// was accepted before, whatever happened in between.
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "chemical_input/frmChemProp.h"
#include "database_ops/frmDbOpEnv.h"
#include "env_test_support.h"
#include "environment_input/frmNewEP.h"
#include "model/model_fixtures.h"
#include "numtext/number_text.h"
#include "platform/database/data_control.h"

namespace {
// Fixture that starts every test with the ID and chemical steps already accepted in the main
// window's workflow, so the environment button and Compute can be used straight away.
class EnvWorkflowTest : public EnvWindowTest {
protected:
    void SetUp() override
    {
        EnvWindowTest::SetUp();
        // The type 1 chemical fixture goes into the model first. The two reports then mark the ID
        // and chemical steps accepted, which the environment and Compute steps below follow.
        fixtures::Type1Chemical(Model());
        frmMain& main = Form<frmMain>();
        main.Report(WorkflowEvent::IdAccepted);
        main.Report(WorkflowEvent::ChemicalAccepted);
    }

    // Opens the window from the main window and runs `inside` while it shows.
    void Open(std::function<void(frmEnvProp&)> inside)
    {
        // The handler is registered before the click because cmdEnvP_Click only returns after the
        // window it opens has been closed. `inside` must therefore end with OK or Cancel.
        WhenModalOpens([inside] { inside(Form<frmEnvProp>()); });
        Form<frmMain>().cmdEnvP_Click();
    }

    void Choose(frmEnvProp& window, const char* name)
    {
        // Typing the name and then calling the click handler directly loads that record the way
        // picking it from the list would.
        window.cboEnvName->setEditText(QString::fromUtf8(name));
        window.cboEnvName_Click();
    }

    void Compute()
    {
        // An ASSERT in this helper only returns from Compute, not from the calling test, so a
        // failure here is followed by the caller's own checks.
        Form<frmMain>().cmdRunSm_Click();
        ASSERT_TRUE(Form<frmMain>().workflow().outputsEnabled());
    }
};

// Relative difference against the larger magnitude: for 100 and 99.9 it is 0.1 / 100 = 1e-3. Two
// zeros give 0 instead of the NaN of 0 / 0.
double RelativeGap(double a, double b)
{
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return scale == 0 ? 0 : std::fabs(a - b) / scale;
}

TEST_F(EnvWorkflowTest, EachReferenceEnvironmentComputesUnderItsOwnName)
{
    // Each reference environment is chosen, accepted with OK and computed in turn. Every pass
    // works on the model left by the one before.
    for (const QString& name : ReferenceEnvironmentNames()) {
        SCOPED_TRACE(name.toStdString());
        Open([&](frmEnvProp& window) {
            Choose(window, name.toUtf8().constData());
            window.cmdEP_OK->click();
        });
        EXPECT_EQ(Model().EnvName, name.toStdString());
        EXPECT_TRUE(Form<frmMain>().workflow().environmentChecked());
        // After OK the focus is on the Compute button, the next step of the workflow.
        EXPECT_EQ(FocusName(Form<frmMain>()), "cmdRunSm");
        Compute();
        const ModelState& m = Model();
        // The balances are checked for both emission modes, emission to air and emission to water.
        for (int s : {EmitToAir, EmitToWater}) {
            const auto& D = m.DMatrix;
            const auto& f = m.Fugacity[s];
            // Air's balance: the emission into air plus what reaches air from water, soil and
            // vegetation (D from that compartment to air times its fugacity) must equal air's
            // total loss D times air's fugacity, to a relative 1e-9.
            EXPECT_LT(RelativeGap(m.EmissionMol[s][Air] + D[Water][Air] * f[Water] + D[Soil][Air] * f[Soil] +
                                      D[Vegetation][Air] * f[Vegetation],
                                  m.TotalLossD[Air] * f[Air]),
                      1e-9);
            // Over the whole system, total input and total reaction in mol must agree to a
            // relative 1e-6.
            EXPECT_LT(RelativeGap(m.TotalInputMol[s], m.TotalReactionMol[s]), 1e-6);
        }
    }
}

// One Cancel scenario. The label goes into SCOPED_TRACE, and `meanwhile` acts on the open window
// before Cancel, with the queue of answers for any message box it raises.
struct CancelCase {
    const char* label;
    std::function<void(frmEnvProp&, std::deque<int>&)> meanwhile;
};

TEST_F(EnvWorkflowTest, CancelGivesBackTheAcceptedEnvironment)
{
    // The cases run one after another on the same window and model. Each must still end with the
    // snapshot taken before the loop.
    const std::vector<CancelCase> cases = {
        {"another record chosen",
         [](frmEnvProp& window, std::deque<int>&) {
             // Another record is loaded into the boxes, so Cancel has to load the accepted one
             // again.
             window.cboEnvName->setEditText(QStringLiteral("Ostrel Environment"));
             window.cboEnvName_Click();
         }},
        {"an area box left with a new value",
         [](frmEnvProp& window, std::deque<int>&) {
             // Box 2 is the water area. Running its lost-focus handler commits the 0 the way
             // leaving the box would.
             window.txtArea[2]->setText(QStringLiteral("0"));
             window.txtArea_LostFocus(2);
         }},
        {"a new environment without water",
         [](frmEnvProp& window, std::deque<int>& answers) {
             // The new-environment dialog is filled inside its own modal handler. The vbOK answers
             // the reminder box that follows the dialog's OK.
             WhenModalOpens([&answers] {
                 frmNewEP& dialog = Form<frmNewEP>();
                 dialog.txtNewEnv->setText(QStringLiteral("Dry"));
                 EnvTexts texts = StandardTexts();
                 texts[2] = "0";
                 FillBoxes(dialog, texts);
                 answers.push_back(vbOK);
                 dialog.cmdEP_OK->click();
             });
             window.cmdNewEnvP_Click();
             EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("Dry"));
             // The new environment has already reached the model before Cancel, so Cancel must
             // undo a model change as well as the boxes.
             EXPECT_EQ(Model().Area[Water], 0.0f);
         }},
        {"a record added and reloaded",
         [](frmEnvProp& window, std::deque<int>&) {
             window.cboEnvName->setEditText(QStringLiteral("Other"));
             window.txtArea[1]->setText(QStringLiteral("5E+10"));
             // The database-operation dialog is confirmed with its OK. The saved record is then
             // reloaded, so the model holds 5e10 for air before Cancel.
             WhenModalOpens([] { Form<frmDbOpEnv>().cmdDB_OK->click(); });
             window.cmdSave_Click();
             EXPECT_EQ(Model().Area[Air], 5e10f);
         }},
        {"a record added and reloaded, then the window hidden and shown by the desktop",
         [](frmEnvProp& window, std::deque<int>&) {
             window.cboEnvName->setEditText(QStringLiteral("Another"));
             window.txtArea[1]->setText(QStringLiteral("6E+10"));
             WhenModalOpens([] { Form<frmDbOpEnv>().cmdDB_OK->click(); });
             window.cmdSave_Click();
             ASSERT_EQ(Model().Area[Air], 6e10f);
             // The window is hidden and shown again as the desktop would do it. It has to stay
             // open so that the Cancel that follows still reaches it.
             ShownAgainByTheDesktop(window);
             ASSERT_TRUE(window.isVisible()) << "still open";
         }},
    };
    // Accepting the window as it opens makes the default record the accepted one, and the checks
    // after each Cancel expect it by name.
    Open([](frmEnvProp& window) { window.cmdEP_OK->click(); });
    Compute();
    // A copy of the model and of the box texts, taken after Compute. Every case is compared with
    // it.
    const ModelState accepted = Model();
    const EnvTexts acceptedTexts = BoxTexts(Form<frmEnvProp>());

    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.label);
        Open([&](frmEnvProp& window) {
            c.meanwhile(window, answers);
            window.cmdEP_Canc->click();
        });
        frmEnvProp& window = Form<frmEnvProp>();
        EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("ZRV - standard environment"));
        EXPECT_EQ(BoxTexts(window), acceptedTexts);
        // The accepted environment has water, so a case that removed the water must leave the
        // water depth box enabled again after Cancel.
        EXPECT_TRUE(window.txtDepth[2]->isEnabled());
        // The data control's current record must also be back on the accepted environment, not
        // only the boxes.
        EXPECT_EQ(window.dbL3->Field(0).toString(), QStringLiteral("ZRV - standard environment"));
        EXPECT_EQ(Model().Area, accepted.Area);
        // Exact equality of the recomputed fugacities and amounts shows that the model's inputs
        // were restored exactly, not just nearly.
        Compute();
        EXPECT_EQ(Model().Fugacity, accepted.Fugacity);
        EXPECT_EQ(Model().AmountMol, accepted.AmountMol);
    }
}

// A user's second thoughts: a change accepted with OK, the window opened
// again from the main window, the box changed once more and Cancel pressed.
struct SecondThoughtCase {
    const char* label;
    const char* box;
    // Each case is a text accepted with OK and then a text dropped with Cancel.
    QString accepted;  // typed, then OK
    QString dropped;   // typed, then Cancel
    bool depthsEnabled;  // the water and sediment depth boxes after Cancel
    float waterArea;     // in the model after Cancel
};

TEST_F(EnvWorkflowTest, CancelAfterAnAcceptedChangeGivesThatChangeBack)
{
    // The cases build on each other. After the second, the water area is 2E+09; the third accepts
    // 0 and drops 5E+09, so after Cancel the model's water area is 0 and the depth boxes stay
    // disabled.
    const std::vector<SecondThoughtCase> cases = {
        {"temperature", "txtTemp", "30", "35", true, 1e10f},
        {"another water area, then none", "txtArea_2", "2E+09", "0", true, 2e9f},
        {"no water, then water again", "txtArea_2", "0", "5E+09", false, 0.0f},
    };
    // Types as a user does: it finds the box by object name, waits until the window is active so
    // the keys reach it, and selects all so the text replaces the old one. Tab then leaves the box
    // and runs its focus-out handling.
    auto retype = [](frmEnvProp& window, const char* name, const QString& text) {
        auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        window.FocusOnPage(box);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    };
    frmMain& main = Form<frmMain>();
    // The main window is shown and active, so real mouse clicks open the environment window the
    // way a user's would.
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    for (const SecondThoughtCase& c : cases) {
        SCOPED_TRACE(c.label);
        WhenModalOpens([&] {
            frmEnvProp& window = Form<frmEnvProp>();
            retype(window, c.box, c.accepted);
            QTest::mouseClick(window.cmdEP_OK, Qt::LeftButton);
        });
        QTest::mouseClick(main.cmdEnvP, Qt::LeftButton);
        // After OK the window is hidden but still loaded, so its box texts can be read as the
        // accepted state.
        ASSERT_FALSE(Form<frmEnvProp>().isVisible());
        // Waiting for the main window to become active again keeps the next modal opening from
        // starting while the first is still closing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }));
        const EnvTexts accepted = BoxTexts(Form<frmEnvProp>());
        const ModelState acceptedModel = Model();

        WhenModalOpens([&] {
            frmEnvProp& window = Form<frmEnvProp>();
            retype(window, c.box, c.dropped);
            // The dropped text must really differ from the accepted one, otherwise restoring it
            // after Cancel would show nothing.
            EXPECT_NE(BoxTexts(window), accepted);
            QTest::mouseClick(window.cmdEP_Canc, Qt::LeftButton);
        });
        QTest::mouseClick(main.cmdEnvP, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }));
        const frmEnvProp& window = Form<frmEnvProp>();
        ASSERT_FALSE(window.isVisible());
        // After Cancel the box holds the text accepted with OK, not the one typed afterwards.
        EXPECT_EQ(window.findChild<QLineEdit*>(QString::fromLatin1(c.box))->text(), c.accepted);
        EXPECT_EQ(BoxTexts(window), accepted);
        EXPECT_EQ(window.txtDepth[2]->isEnabled(), c.depthsEnabled);
        EXPECT_EQ(window.txtDepth[4]->isEnabled(), c.depthsEnabled);
        EXPECT_EQ(Model().Area[Water], c.waterArea);
        EXPECT_EQ(Model().Area, acceptedModel.Area);
        EXPECT_EQ(Model().EnvTempC, acceptedModel.EnvTempC);
        EXPECT_EQ(Model().Depth, acceptedModel.Depth);
    }
    // None of the cases raised a message box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EnvWorkflowTest, NewEnvironmentIsHandedOverAsTyped)
{
    frmEnvProp& window = OpenWindow();
    const EnvTexts before = BoxTexts(window);

    // Cancel changes nothing and gives the strip its colour back.
    WhenModalOpens([] {
        // A value typed into the dialog before its Cancel must not reach the window.
        Form<frmNewEP>().txtTemp->setText(QStringLiteral("99"));
        Form<frmNewEP>().cmdEP_Canc->click();
    });
    window.cmdNewEnvP_Click();
    EXPECT_EQ(BoxTexts(window), before);
    EXPECT_EQ(BackColour(window.lblTitle), TitleColour);

    WhenModalOpens([this] {
        frmNewEP& dialog = Form<frmNewEP>();
        // The name has blanks at both ends. The window keeps them as typed, and findText giving -1
        // shows the name was not added to the list of records.
        dialog.txtNewEnv->setText(QStringLiteral(" Lake "));
        EnvTexts texts = StandardTexts();
        // With 1000 in box 1 and 250 in box 2, the window's label 3 shows 1000 − 250 = 750 and
        // label 4 shows 250.
        texts[1] = "1000";
        texts[2] = "250";
        FillBoxes(dialog, texts);
        answers.push_back(vbOK);
        dialog.cmdEP_OK->click();
        EXPECT_FALSE(IsLoaded<frmNewEP>()) << "the reminder shows once the dialog is gone";
    });
    window.cmdNewEnvP_Click();
    // The only box shown is the reminder about adding the environment permanently.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgAddEnvPermanently);
    EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral(" Lake "));
    EXPECT_EQ(window.cboEnvName->findText(QStringLiteral(" Lake ")), -1);
    EXPECT_EQ(window.lblArea[3]->text().toStdString(), FormatNum(750.0f));
    EXPECT_EQ(window.lblArea[4]->text().toStdString(), FormatNum(250.0f));
    EXPECT_TRUE(window.txtDepth[2]->isEnabled());
    EXPECT_EQ(window.txtArea[2]->text(), QStringLiteral("250"));

    // Without water the window's water and sediment depths read 0, disabled.
    WhenModalOpens([this] {
        frmNewEP& dialog = Form<frmNewEP>();
        dialog.txtNewEnv->setText(QStringLiteral("Dry"));
        EnvTexts texts = StandardTexts();
        texts[2] = "0";
        texts[5] = "7";
        FillBoxes(dialog, texts);
        answers.push_back(vbOK);
        dialog.cmdEP_OK->click();
    });
    window.cmdNewEnvP_Click();
    EXPECT_EQ(window.txtDepth[2]->text(), QStringLiteral("0"));
    EXPECT_FALSE(window.txtDepth[2]->isEnabled());
    EXPECT_FALSE(window.txtDepth[4]->isEnabled());
}
}  // namespace

namespace {
// The whole road with the real chemical window: the air density that its OK
// computes is what the environment window shows and hands to the model.
TEST_F(EnvWindowTest, ChemicalThenEachReferenceEnvironmentThenCompute)
{
    // The chemical is chosen and accepted in its real window, and its OK computes the air density
    // that every environment opening is then checked against.
    frmMain& main = Form<frmMain>();
    main.Report(WorkflowEvent::IdAccepted);
    WhenModalOpens([] {
        frmChemProp& chemical = Form<frmChemProp>();
        chemical.cboChemName->setEditText(QStringLiteral("Benzene"));
        chemical.cboChemName_Click();
        chemical.cmdCPOK->click();
    });
    main.cmdChemP_Click();
    ASSERT_TRUE(main.workflow().chemicalChecked());
    // Read once, after the chemical's OK. It stays the same for every environment in the loop.
    const float airDensity = Model().PhaseDensity[Air][PhaseAir];
    for (const QString& name : ReferenceEnvironmentNames()) {
        SCOPED_TRACE(name.toStdString());
        WhenModalOpens([name, airDensity] {
            frmEnvProp& window = Form<frmEnvProp>();
            // The environment window shows that density with the "#.###" pattern.
            EXPECT_EQ(window.lblAirDens[1]->text().toStdString(), FormatPattern(airDensity, "#.###"));
            window.cboEnvName->setEditText(name);
            window.cboEnvName_Click();
            window.cmdEP_OK->click();
        });
        main.cmdEnvP_Click();
        EXPECT_EQ(Model().EnvName, name.toStdString());
        // Soil's air phase is given the same density as the air compartment.
        EXPECT_EQ(Model().PhaseDensity[Soil][PhaseAir], airDensity);
        main.cmdRunSm_Click();
        EXPECT_TRUE(main.workflow().outputsEnabled());
        // Under emission to air the computed total amount must be positive.
        EXPECT_GT(Model().TotalAmountMol[EmitToAir], 0);
    }
    EXPECT_TRUE(boxes.empty());
}
}  // namespace
