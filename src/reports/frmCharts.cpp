/*
 * Runs the charts window: two option groups pick the emission case and one of four quantities, and
 * LoadChart redraws one of two stacked chart views from the shared model. Choosing a case writes
 * ScenarioIndex into the model before redrawing, so LoadChart takes the case from there. Form_Load
 * fills the name frames and checks both groups' defaults, which reach the handlers through the
 * toggled signals. OK and Help close the window or open the help topic.
 */
#include "reports/frmCharts.h"

#include <QButtonGroup>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "help/frmHelp2.h"
#include "model/model.h"
#include "platform/widgets/fitted_label.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/title_strip.h"
#include "reports/result_chart.h"
#include "workflow/workflow_events.h"

namespace {
QChartView* MakeChart(QWidget* parent, const char* name, TwipsBox box)
{
    auto* view = MakeControl<QChartView>(parent, name, box);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}
}  // namespace

frmCharts::frmCharts()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(9705), Twips(6375));
    setFont(FormFont(8.25));

    lblTitle = MakeControl<QLabel>(this, "lblTitle", {0, 0, 9735, 255}, QStringLiteral("Charts"), FormFont(9.75, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    MakeTitleStrip(lblTitle);

    // Both charts take the room right of the option frames and below the
    // name frames, clear of either and of the buttons.
    const TwipsBox chartBox{2040, 960, 7545, 4860};
    // Both views take the same box and only one is visible at a time; the second one holds the
    // percent quantity.
    ChartL3[0] = MakeChart(this, "ChartL3", chartBox);
    ChartL3[1] = MakeChart(this, "ChartL3", chartBox);

    Frame3 = MakeControl<QGroupBox>(this, "Frame3", {2160, 360, 2775, 495});
    lblchem = MakeControl<FittedLabel>(Frame3, "lblchem", {120, 180, 2535, 255}, FormFont(8.25, true));
    Frame4 = MakeControl<QGroupBox>(this, "Frame4", {6240, 360, 3135, 495});
    lblenv = MakeControl<FittedLabel>(Frame4, "lblenv", {240, 180, 2655, 255}, FormFont(8.25, true));
    // Plain text, so a chemical or environment name is never read as rich-text markup.
    for (QLabel* name : {lblchem, lblenv}) {
        name->setAlignment(Qt::AlignCenter);
        name->setTextFormat(Qt::PlainText);
    }

    fmLRTmedia = MakeControl<QGroupBox>(this, "fmLRTmedia", {240, 960, 1695, 1095}, QStringLiteral("Emission to"));
    optLRTmedia[0] = MakeControl<QRadioButton>(fmLRTmedia, "optLRTmedia", {120, 240, 735, 375}, QStringLiteral("Air"));
    optLRTmedia[1] = MakeControl<QRadioButton>(fmLRTmedia, "optLRTmedia", {120, 600, 855, 255}, QStringLiteral("Water"));
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", {240, 2160, 1710, 1935});
    const std::array<const char*, 4> quantities{"Fugacity", "Concentration", "Amount", "Percent"};
    const std::array<int, 4> widths{1095, 1335, 855, 855};
    for (int i = 0; i < 4; ++i) {
        // The options stack 360 twips apart, starting at 360, and each is 240 twips wider than its
        // caption width: Amount, for one, sits at top 1080 with width 1095.
        OptResult[i] = MakeControl<QRadioButton>(Frame1, "OptResult", {120, 360 + 360 * i, widths[i] + 240, 240},
                                                 QString::fromLatin1(quantities[i]));
        // toggled also fires for the option turned off; acting only on the one turned on redraws
        // the chart once per choice.
        connect(OptResult[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                OptResult_Click(i);
            }
        });
    }
    for (int i = 0; i < 2; ++i) {
        connect(optLRTmedia[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optLRTmedia_Click(i);
            }
        });
    }

    const QFont buttonFont = FormFont(8.25, true);
    cmd_OK = MakeButton(this, "cmd_OK", QStringLiteral("O&K"), {7320, 5880, 975, 375}, buttonFont);
    cmd_OK->setDefault(true);
    cmd_Help = MakeButton(this, "cmd_Help", QStringLiteral("&Help"), {8520, 5880, 975, 375}, buttonFont);
    connect(cmd_OK, &QPushButton::clicked, this, &frmCharts::cmd_OK_Click);
    connect(cmd_Help, &QPushButton::clicked, this, &frmCharts::cmd_Help_Click);
}

void frmCharts::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    const ModelState& m = Model();
    lblenv->setText(QString::fromStdString(m.EnvName));
    lblchem->setText(QString::fromStdString(m.ChemName));
    ChartL3[1]->hide();
    // The water case is offered only when the environment has a nonzero water area.
    optLRTmedia[1]->setEnabled(m.Area[Water] != 0);
    optLRTmedia[0]->setChecked(true);
    OptResult[0]->setChecked(true);
}

void frmCharts::optLRTmedia_Click(int index)
{
    Model().ScenarioIndex = static_cast<int16_t>(index);
    LoadChart();
}

void frmCharts::OptResult_Click(int) { LoadChart(); }

void frmCharts::LoadChart()
{
    int chosen = -1;
    // Radio buttons under one frame exclude each other, so at most one is checked; chosen stays -1
    // when none is.
    for (int i = 0; i < 4; ++i) {
        if (OptResult[i]->isChecked()) {
            chosen = i;
        }
    }
    const bool percent = chosen == 3;
    // Visibility is set before the early return, so the category view shows while no quantity is
    // chosen yet.
    ChartL3[0]->setVisible(!percent);
    ChartL3[1]->setVisible(percent);
    if (chosen < 0) {
        return;  // no quantity chosen yet
    }
    const ModelState& m = Model();
    // Percent, option 3, draws into the second view; the other three quantities share the first.
    FillResultChart(*ChartL3[percent ? 1 : 0]->chart(), m, m.ScenarioIndex, static_cast<ChartQuantity>(chosen));
}

void frmCharts::cmd_OK_Click()
{
    UnloadLater();
    WorkflowEvents::Report(WorkflowEvent::ChartsClosed);
}

void frmCharts::cmd_Help_Click()
{
    GreyTitleStrip(lblTitle);
    cmd_OK->setFocus();
    Model().HelpTopic = "CHARTS";
    Form<frmHelp2>().ShowModal();
}
