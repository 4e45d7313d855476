/*
 * Shows the process diagram in a frameless dialog whose only way out is OK. The constructor builds
 * the canvas, its window-sheet labels, the Air/Water radio pair and the OK and Help buttons.
 * Form_Load checks Air, and the toggled signal then runs optCDT_Click, which loads the air case.
 * Water is enabled only when the model has a water area. LoadCase sets the picture, stores the
 * scenario in the shared model state and fills the labels from texts made for that scenario. OK
 * unloads the window and reports the diagram closed.
 */
#include "reports/frmDiagram.h"

#include <QGroupBox>
#include <QRadioButton>

#include "help/frmHelp2.h"
#include "model/model.h"
#include "platform/widgets/colours.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "product_texts.h"
#include "reports/diagram_canvas.h"
#include "reports/diagram_pictures.h"
#include "workflow/workflow_events.h"

frmDiagram::frmDiagram()
{
    // No title bar, no close box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Sized in twips from the canvas constants and fixed, so the labels' twips positions stay over
    // the drawing.
    setFixedSize(Twips(DiagramCanvas::WidthTwips), Twips(DiagramCanvas::HeightTwips));
    SetBackColour(this, Qt::white);
    setFont(FormFont(8.25));

    canvas = new DiagramCanvas(this);
    // The labels are only created here; FillDiagramLabels gives them their text when a case is
    // loaded.
    BuildDiagramLabels(canvas, DiagramSheet::Window);

    frlrtmedia = MakeControl<QGroupBox>(this, "frlrtmedia", {120, 720, 1335, 1095}, QStringLiteral("CDT Emission"));
    optCDT[0] = MakeControl<QRadioButton>(frlrtmedia, "optCDT", {120, 240, 615, 375}, QStringLiteral("Air"));
    optCDT[1] = MakeControl<QRadioButton>(frlrtmedia, "optCDT", {120, 600, 855, 375}, QStringLiteral("Water"));
    for (int i = 0; i < 2; ++i) {
        // Only the button being turned on acts, so one switch loads one case, not two.
        connect(optCDT[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optCDT_Click(i);
            }
        });
    }

    const QFont buttonFont = FormFont(8.25, true);
    // Low enough to keep clear of the sediment box drawn above them.
    constexpr int ButtonTop = 5970;
    cmdDiag_OK = MakeButton(this, "cmdDiag_OK", QStringLiteral("O&K"), {6480, ButtonTop, 975, 375}, buttonFont);
    // Enter presses OK.
    cmdDiag_OK->setDefault(true);
    cmdDiag_Help = MakeButton(this, "cmdDiag_Help", QStringLiteral("&Help"), {7680, ButtonTop, 975, 375}, buttonFont);
    connect(cmdDiag_OK, &QPushButton::clicked, this, &frmDiagram::cmdDiag_OK_Click);
    connect(cmdDiag_Help, &QPushButton::clicked, this, &frmDiagram::cmdDiag_Help_Click);
}

void frmDiagram::Form_Load()
{
    lblVersion->setText(QString::fromLatin1(VersionLine));
    optCDT[0]->setChecked(true);
    // With a zero water area there is no water case to show, so Water cannot be picked.
    optCDT[1]->setEnabled(Model().Area[Water] != 0);
}

void frmDiagram::optCDT_Click(int index)
{
    // The box and both options go back to white before the case loads.
    for (QWidget* control : {static_cast<QWidget*>(frlrtmedia), static_cast<QWidget*>(optCDT[0]),
                             static_cast<QWidget*>(optCDT[1])}) {
        SetBackColour(control, Qt::white);
    }
    // An index other than 0 or 1 loads nothing.
    if (index == 0) {
        LoadDiagAir();
    } else if (index == 1) {
        LoadDiagWater();
    }
}

void frmDiagram::LoadDiagAir() { LoadCase(EmitToAir); }
void frmDiagram::LoadDiagWater() { LoadCase(EmitToWater); }

void frmDiagram::LoadCase(int scenario)
{
    canvas->SetPicture(DiagramPicture(scenario));
    CentreOnScreen();
    // The hourglass is held from here to the end of the method, covering the calculation and the
    // label fill.
    HourglassGuard hourglass;
    ModelState& m = Model();
    // The scenario is stored in the model before the calculation and the texts below are given the
    // model.
    m.ScenarioIndex = static_cast<int16_t>(scenario);
    if (scenario == EmitToAir) {
        // The air case's display values, fresh (another window may have
        // left the other scenario's behind).
        CalcDisplayUnits(m);
    }
    FillDiagramLabels(MakeDiagramTexts(m, scenario, DiagramSheet::Window));
}

void frmDiagram::cmdDiag_OK_Click()
{
    // The unload is queued before the closing event is reported.
    UnloadLater();
    WorkflowEvents::Report(WorkflowEvent::DiagramClosed);
}

void frmDiagram::cmdDiag_Help_Click()
{
    Model().HelpTopic = "DIAG";
    // Focus is put on OK before the modal help opens, so OK has it again when help closes.
    cmdDiag_OK->setFocus();
    Form<frmHelp2>().ShowModal();
}
