// The diagram window: what each emission case shows, switching cases, the
// dry environment, type-2 chemicals, and the way back to the main window.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "diagram_band_texts.h"
#include "help/frmHelp2.h"
#include "reports/diagram_canvas.h"
#include "reports/frmDiagram.h"
#include "model/model_fixtures.h"
#include "reports/reports_fixture.h"
#include "shell/frmMain.h"
#include "support/band_state.h"

namespace {
using fixtures::WaterBody;

// Both overloads hand the value to FormatNum with its own type, so each expected number goes
// through the same display rule the window uses, whether the model field is a double or a float.
QString Num(double value) { return QString::fromStdString(FormatNum(value)); }
QString Num(float value) { return QString::fromStdString(FormatNum(value)); }

// Every label's text, in a fixed order.
QStringList AllTexts(const frmDiagram& w)
{
    // The order here must match ExpectedTexts: the title, two emission labels, the totals label,
    // five reaction-rate labels, then five medium, five concentration and the transfer labels.
    QStringList texts{w.Label1->text(), w.lblEmis[0]->text(), w.lblEmis[1]->text(), w.Label8->text(),
                      w.Label11->text(), w.Label13->text(), w.Label14->text(), w.Label17->text(), w.Label18->text()};
    for (const QLabel* label : w.lblMedium) texts << label->text();
    for (const QLabel* label : w.lblConcNg) texts << label->text();
    for (const QLabel* label : w.lblTransRateK) texts << label->text();
    return texts;
}

// The same labels as they should read, in the same order.
QStringList ExpectedTexts(int scenario)
{
    // DiagramBandTexts holds the texts written out by hand for the given emission case; they fit
    // the values band_state::Fill puts into the model.
    const DiagramCaseTexts& t = DiagramBandTexts(scenario);
    QStringList texts{t.names, t.emission[0], t.emission[1], t.totalsWindow};
    for (const QString& text : t.reaction) texts << text;
    for (const QString& text : t.medium) texts << text;
    for (const QString& text : t.concentration) texts << text;
    for (const QString& text : t.transfer) texts << text;
    return texts;
}

// Label by label, named, so that a failure says which label is wrong.
void ExpectLabels(const frmDiagram& w, int scenario)
{
    // These names cover the first 19 texts, which is everything before the transfer labels; for
    // example, index 22 is named "lblTransRateK(3)".
    static const char* const names[] = {"Label1", "lblEmis(0)", "lblEmis(1)", "Label8", "Label11", "Label13",
                                        "Label14", "Label17", "Label18", "lblMedium(0)", "lblMedium(1)",
                                        "lblMedium(2)", "lblMedium(3)", "lblMedium(4)", "lblConcNg(0)",
                                        "lblConcNg(1)", "lblConcNg(2)", "lblConcNg(3)", "lblConcNg(4)"};
    const QStringList shown = AllTexts(w);
    const QStringList expected = ExpectedTexts(scenario);
    // ASSERT rather than EXPECT, because the loop below indexes both lists by the same position
    // and would misname every label after a length mismatch.
    ASSERT_EQ(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const std::string name = i < qsizetype(std::size(names)) ? names[i]
                                                                   : "lblTransRateK(" + std::to_string(i - 19) + ")";
        // EXPECT keeps the loop going, so one run reports every wrong label of the case and not
        // just the first.
        EXPECT_EQ(shown[i].toStdString(), expected[i].toStdString()) << name << ", emission case " << scenario;
    }
}
}  // namespace

// Adds nothing to ReportsTest; the tests use its model, its form access and its modal hooks.
class DiagramWindowTest : public ReportsTest {};

TEST_F(DiagramWindowTest, LoadingShowsTheEmissionToAirFromTheModel)
{
    // Runs the model with a water body present, so both emission cases exist and the water option
    // can be enabled.
    Computed(WaterBody::Present);
    const ModelState& m = Model();
    frmDiagram& w = Form<frmDiagram>();

    EXPECT_TRUE(w.canvas->PictureLoaded());
    // Opening selects the air case (index 0), and with water present the water case is enabled.
    EXPECT_TRUE(w.optCDT[0]->isChecked());
    EXPECT_TRUE(w.optCDT[1]->isEnabled());
    EXPECT_EQ(m.ScenarioIndex, 0);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Naphthalene  in  Test region"));
    EXPECT_EQ(w.lblVersion->text(), QStringLiteral("Version 3.00"));
    EXPECT_EQ(w.lblEmis[0]->text(), QStringLiteral("1000"));
    EXPECT_EQ(w.lblEmis[1]->text(), QString());
    // A medium label has three lines: amount in kg, share in percent, and fugacity in µPa; label 2
    // is soil.
    EXPECT_EQ(w.lblMedium[2]->text(), Num(m.AmountKg[0][Soil]) + QStringLiteral(" kg\n (") +
                                          Num(m.AmountPercent[0][Soil]) + QStringLiteral(" %)\nFug. = ") +
                                          Num(m.FugacityMicroPa[0][Soil]) + QStringLiteral(" \u00B5Pa"));
    // Only the first line of the vegetation label is compared: its amount in kg.
    EXPECT_EQ(w.lblMedium[4]->text().section('\n', 0, 0), Num(m.AmountKg[0][Vegetation]) + QStringLiteral(" kg"));
    // Air concentration is shown in ng/m³ and water concentration in ng/L; both come from the
    // DiagramConc row of the current case.
    EXPECT_EQ(w.lblConcNg[0]->text(), QStringLiteral("Conc = ") + Num(m.DiagramConc[0][Air]) + QStringLiteral(" ng/m\u00B3"));
    EXPECT_EQ(w.lblConcNg[1]->text(), QStringLiteral("Conc = ") + Num(m.DiagramConc[0][Water]) + QStringLiteral(" ng/L"));
    // Transfer label 3 carries the water-to-sediment rate, and label 8 carries the
    // vegetation-to-air rate.
    EXPECT_EQ(w.lblTransRateK[3]->text(), Num(m.TransferRateKg[0][Water][Sediment]));
    EXPECT_EQ(w.lblTransRateK[8]->text(), Num(m.TransferRateKg[0][Vegetation][Air]));
    EXPECT_EQ(w.Label18->text(), Num(m.ReactionRateKg[0][Vegetation]));
    // The totals label joins five figures with their units and ends with a note on the units of
    // the rates, all in one text.
    EXPECT_EQ(w.Label8->text(),
              QStringLiteral("   Average Wind Speed = ") + Num(m.Velocity[Air]) + QStringLiteral(" km/h\n   Long-range transport = ") + Num(m.TravelDistance[0]) +
                  QStringLiteral(" km\n   Persistence = ") + Num(m.PersistenceHours[0]) +
                  QStringLiteral(" h\n   Average Number of Hops = ") + Num(m.AverageHops[0]) +
                  QStringLiteral("\n   Total Mass = ") + Num(m.TotalAmountKg[0]) +
                  QStringLiteral(" kg\n\n   All emission, transfer, and\n      loss rates have units of kg/h."));

    // The window is shown before the screenshot, so the saved image shows it as laid out on
    // screen.
    w.show();
    SaveScreenshot(w, QStringLiteral("diagram_window_air.png"));
}

// Hand-set values across the number bands; each case's labels read exactly
// as written out for it.
TEST_F(DiagramWindowTest, WaterThenAirRefillsEveryLabel)
{
    // Fills the model with hand-set values across the number bands without computing, so the
    // expected texts can be written out exactly.
    band_state::Fill(Model());
    ModelState& m = Model();
    frmDiagram& w = Form<frmDiagram>();
    ExpectLabels(w, 0);

    // Clicking the water option must both set ScenarioIndex and refill every label from the water
    // case.
    w.optCDT[1]->click();
    EXPECT_EQ(m.ScenarioIndex, 1);
    ExpectLabels(w, 1);
    w.show();
    SaveScreenshot(w, QStringLiteral("diagram_window_water.png"));

    // Another window may have left the air case's display values stale.
    m.FugacityMicroPa[0][Air] = 0;
    // With these two display values zeroed, the check below shows whether switching back derives
    // them again or shows what is stored.
    m.DiagramConc[0][Soil] = 0;
    w.optCDT[0]->click();
    EXPECT_EQ(m.ScenarioIndex, 0);
    ExpectLabels(w, 0);
}

TEST_F(DiagramWindowTest, WithoutWaterTheWaterCaseIsOffAndWaterValuesAreZero)
{
    // An earlier run with water leaves water values behind; the dry run's
    // diagram must not show them.
    Computed(WaterBody::Present);
    // Turns the environment dry after a wet run: no water or sediment area, and soil takes the
    // air's area; RunAsCompute then computes again on that environment.
    Model().Area[Water] = 0;
    Model().Area[Soil] = Model().Area[Air];
    Model().Area[Sediment] = 0;
    fixtures::RunAsCompute(Model());

    frmDiagram& w = Form<frmDiagram>();
    // Without water the water case cannot be chosen, so the window stays on the air case.
    EXPECT_FALSE(w.optCDT[1]->isEnabled());
    EXPECT_TRUE(w.optCDT[0]->isChecked());
    // Medium labels 1 and 3 are water and sediment; all three of their lines must read zero.
    for (int i : {1, 3}) {
        EXPECT_EQ(w.lblMedium[i]->text(), QStringLiteral("0 kg\n (0 %)\nFug. = 0 \u00B5Pa")) << i;
    }
    EXPECT_EQ(w.lblConcNg[1]->text(), QStringLiteral("Conc = 0 ng/L"));
    EXPECT_EQ(w.lblConcNg[3]->text(), QStringLiteral("Conc = 0 ng/g"));
    for (int i : {0, 2, 3, 6}) {  // air-water and water-sediment exchange
        EXPECT_EQ(w.lblTransRateK[i]->text(), QStringLiteral("0")) << i;
    }
    // Label13 and Label17 are the water and sediment reaction rates, which a dry run leaves at
    // zero.
    EXPECT_EQ(w.Label13->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Label17->text(), QStringLiteral("0"));
}

TEST_F(DiagramWindowTest, TypeTwoChemicalShowsAquivalencesInTheirUnit)
{
    // The second argument makes the chemical type 2, whose medium labels show aquivalence instead
    // of fugacity.
    Computed(WaterBody::Present, 2);
    const ModelState& m = Model();
    frmDiagram& w = Form<frmDiagram>();
    for (int i = 0; i < 5; ++i) {
        // The array maps medium label i to the FugacityMicroPa column it shows; for example,
        // vegetation (label 4) reads column 8.
        EXPECT_EQ(w.lblMedium[i]->text().section('\n', 2, 2),
                  QStringLiteral("Aquiv. = ") + Num(m.FugacityMicroPa[0][std::array{1, 2, 3, 4, 8}[i]]) +
                      QStringLiteral(" \u00B5mol/m\u00B3"));
    }
}

TEST_F(DiagramWindowTest, MissingPictureShowsAPlaceholderNotABlankWindow)
{
    Computed(WaterBody::Present);
    frmDiagram& w = Form<frmDiagram>();
    // A path to a file that does not exist, so the canvas must fall back to its placeholder.
    w.canvas->SetPicture("\\Images\\no-such-drawing.svg");
    EXPECT_FALSE(w.canvas->PictureLoaded());
    // grab renders the canvas without the window being shown.
    const QImage shot = w.canvas->grab().toImage();
    // The note and the hatching paint dark pixels where the drawing would be.
    int dark = 0;
    // The region is 400 by 130 pixels, 52000 in all; more than 500 dark ones rules out an empty
    // canvas.
    for (int y = 200; y < 330; ++y) {
        for (int x = 100; x < 500; ++x) {
            dark += qGray(shot.pixel(x, y)) < 128;
        }
    }
    EXPECT_GT(dark, 500);
}

TEST_F(DiagramWindowTest, OkReturnsToTheMainWindowAtCharts)
{
    Computed(WaterBody::Present);
    frmMain& main = Form<frmMain>();
    // Replays the four workflow steps in order, bringing the main window to the computed stage the
    // diagram needs.
    for (auto event : {WorkflowEvent::IdAccepted, WorkflowEvent::ChemicalAccepted, WorkflowEvent::EnvironmentAccepted,
                       WorkflowEvent::Computed}) {
        main.Report(event);
    }
    main.show();
    // cmdDiag opens the diagram modally and does not return until it closes, so the checks run in
    // this callback; the inner callback closes the help viewer that cmdDiag_Help opens in the same
    // way.
    WhenModalOpens([] {
        frmDiagram& w = Form<frmDiagram>();
        // Help leaves the focus on OK when its viewer closes.
        WhenModalOpens([] { Form<frmHelp2>().Command1->click(); });
        w.cmdDiag_Help->click();
        EXPECT_EQ(FocusName(w), "cmdDiag_OK");
        w.cmdDiag_OK->click();
    });
    main.cmdDiag->click();
    // OK unloads the diagram, moves the focus on to cmdCharts, and leaves no help topic behind.
    EXPECT_FALSE(IsLoaded<frmDiagram>());
    EXPECT_EQ(FocusName(main), "cmdCharts");
    EXPECT_TRUE(Model().HelpTopic.empty());
}
