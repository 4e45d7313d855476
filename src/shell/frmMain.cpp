/*
 * Main window: it lays out the input, compute, output and tool buttons in twips and drives the
 * simulation through a workflow object. That object decides which buttons are enabled, which check
 * marks show and which button gets focus next. Clicks open modal windows or run the model, and
 * every step ends in a WorkflowEvent, either through Report directly or through WorkflowEvents
 * from other windows. Report applies the event, redraws the enabled state with ShowWorkflow and
 * focuses the button the workflow names. Form_Load must run before use: it hooks up the event
 * registry, loads the pictures, places the containers for the screen resolution and initializes
 * the model state.
 */
#include "shell/frmMain.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <exception>
#include <string>

#include "chemical_input/chem_snapshot.h"
#include "chemical_input/frmChemProp.h"
#include "environment_input/frmEnvProp.h"
#include "help/frmCalcs.h"
#include "help/frmHelp3.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "output_views/frmChemPara.h"
#include "output_views/frmEnvParam.h"
#include "output_views/frmResults.h"
#include "platform/widgets/command_button.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/program_end.h"
#include "platform/files/program_folder.h"
#include "platform/widgets/screen.h"
#include "platform/text/twips.h"
#include "reports/frmCharts.h"
#include "reports/frmDiagram.h"
#include "reports/frmPrint.h"
#include "shell/frmAbout.h"
#include "shell/frmUseID.h"
#include "shell/main_window_layout.h"
#include "shell/workflow_texts.h"
#include "workflow/workflow_events.h"

namespace {
// Turns a twips QRect into a TwipsBox and a UTF-8 caption for MakeButton.
CommandButton* MakeMainButton(QWidget* parent, const char* name, const char* caption, QRect twips,
                              const QFont& font)
{
    return MakeButton(parent, name, QString::fromUtf8(caption),
                      TwipsBox{twips.x(), twips.y(), twips.width(), twips.height()}, font);
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, QRect twips, const QFont& font)
{
    return MakeControl<QGroupBox>(parent, name, TwipsBox{twips.x(), twips.y(), twips.width(), twips.height()},
                                  QString::fromUtf8(caption), font);
}

// Every picture is a 480-twip square label with its pixmap aligned top-left.
QLabel* MakePicture(QWidget* parent, const char* name, int left, int top)
{
    auto* picture = MakeControl<QLabel>(parent, name, TwipsBox{left, top, 480, 480});
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

// A one-character glyph (degree, superscripts, micro) as UTF-8 text.
std::string Glyph(char16_t code) { return QString(QChar(code)).toStdString(); }
}  // namespace

frmMain::frmMain()
{
    setWindowTitle(QStringLiteral("Kesmo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    setFont(FormFont(8.25));
    buildControls();
}

void frmMain::buildControls()
{
    const QFont frameFont = FormFont(12, true);
    const QFont stepFont = FormFont(8.25, true);
    const QFont toolFont = FormFont(8.25);

    // Created in the order of the workflow, which is also the Tab order.
    fmInputs = MakeFrame(this, "fmInputs", "MODEL INPUT", {120, 315, 3015, 5895}, frameFont);
    cmdUseID = MakeMainButton(fmInputs, "cmdUseID", "Simulation ID", {720, 840, 2055, 735}, stepFont);
    cmdChemP = MakeMainButton(fmInputs, "cmdChemP", "Chemical Properties", {720, 2520, 2055, 735}, stepFont);
    cmdEnvP = MakeMainButton(fmInputs, "cmdEnvP", "Environmental Properties", {720, 4200, 2055, 735}, stepFont);
    Image1 = MakePicture(fmInputs, "Image1", 120, 1080);
    Image2 = MakePicture(fmInputs, "Image2", 120, 2640);
    Image3 = MakePicture(fmInputs, "Image3", 120, 4320);
    // Image6 and Image7 stay hidden; they only hold the check and pointer pictures that
    // ShowWorkflow copies into Image1.
    Image6 = MakePicture(fmInputs, "Image6", 135, 600);
    Image7 = MakePicture(fmInputs, "Image7", 840, 360);
    Image6->hide();
    Image7->hide();

    // Compute sits between the two frames and belongs to neither, so ResolutionDisplay moves it on
    // its own.
    cmdRunSm = MakeMainButton(this, "cmdRunSm", "Compute       -->", {3375, 3045, 975, 617}, stepFont);

    fmOutpt = MakeFrame(this, "fmOutpt", "MODEL OUTPUT", {4620, 315, 2655, 5895}, frameFont);
    cmdChemParam = MakeMainButton(fmOutpt, "cmdChemParam", "Chemical Parameters", {360, 780, 1935, 495}, stepFont);
    cmdEnvParam = MakeMainButton(fmOutpt, "cmdEnvParam", "Environment Parameters", {360, 1800, 1935, 495}, stepFont);
    cmdResults = MakeMainButton(fmOutpt, "cmdResults", "Results", {360, 2880, 1935, 495}, stepFont);
    cmdDiag = MakeMainButton(fmOutpt, "cmdDiag", "Diagram", {360, 3960, 1935, 495}, stepFont);
    cmdCharts = MakeMainButton(fmOutpt, "cmdCharts", "Charts", {360, 4920, 1935, 495}, stepFont);

    fmCalc = MakeFrame(this, "fmCalc", "Calculations", {7455, 370, 2055, 1005}, toolFont);
    cmdCalcs = MakeMainButton(fmCalc, "cmdCalcs", "&Display", {360, 360, 1335, 375}, toolFont);

    Frame3 = MakeFrame(this, "Frame3", "Simulation Tools", {7455, 1800, 2055, 1935}, toolFont);
    cmdNewSm = MakeMainButton(Frame3, "cmdNewSm", "&New Simulation", {360, 360, 1335, 375}, toolFont);
    cmdPrint = MakeMainButton(Frame3, "cmdPrint", "&Print Simulation", {360, 840, 1335, 375}, toolFont);
    cmdFile = MakeMainButton(Frame3, "cmdFile", "&Save To File", {360, 1320, 1335, 375}, toolFont);

    Frame2 = MakeFrame(this, "Frame2", "Program Tools", {7455, 4275, 2055, 1935}, toolFont);
    cmdAbout = MakeMainButton(Frame2, "cmdAbout", "&About...", {360, 360, 1335, 375}, toolFont);
    cmdHelp = MakeMainButton(Frame2, "cmdHelp", "&Help", {360, 855, 1335, 375}, toolFont);
    cmdQuit = MakeMainButton(Frame2, "cmdQuit", "&Quit", {360, 1320, 1335, 375}, toolFont);

    // Each button is connected once here, and most handlers end by reporting a workflow event.
    connect(cmdUseID, &QPushButton::clicked, this, &frmMain::cmdUseID_Click);
    connect(cmdChemP, &QPushButton::clicked, this, &frmMain::cmdChemP_Click);
    connect(cmdEnvP, &QPushButton::clicked, this, &frmMain::cmdEnvP_Click);
    connect(cmdRunSm, &QPushButton::clicked, this, &frmMain::cmdRunSm_Click);
    connect(cmdChemParam, &QPushButton::clicked, this, &frmMain::cmdChemParam_Click);
    connect(cmdEnvParam, &QPushButton::clicked, this, &frmMain::cmdEnvParam_Click);
    connect(cmdResults, &QPushButton::clicked, this, &frmMain::cmdResults_Click);
    connect(cmdDiag, &QPushButton::clicked, this, &frmMain::cmdDiag_Click);
    connect(cmdCharts, &QPushButton::clicked, this, &frmMain::cmdCharts_Click);
    connect(cmdCalcs, &QPushButton::clicked, this, &frmMain::cmdCalcs_Click);
    connect(cmdNewSm, &QPushButton::clicked, this, &frmMain::cmdNewSm_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMain::cmdPrint_Click);
    connect(cmdFile, &QPushButton::clicked, this, &frmMain::cmdFile_Click);
    connect(cmdAbout, &QPushButton::clicked, this, &frmMain::cmdAbout_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmMain::cmdQuit_Click);
}

void frmMain::Form_Load()
{
    // Through the registry, never this window itself: a report that comes
    // while no main window is loaded (at the program's end) goes nowhere.
    WorkflowEvents::Connect([](WorkflowEvent event) {
        if (IsLoaded<frmMain>()) {
            Form<frmMain>().Report(event);
        }
    });
    InitMessages(Model().Messages);
    SetMousePointer(MousePointer::Hourglass);
    move(0, 0);
    setWindowIcon(LoadIcon("\\Images\\Kesmo.ico"));
    // One check picture serves three controls: the chemical and environment marks, and the hidden
    // Image6 that Image1 copies once the ID step is done.
    const QPixmap check = LoadPicture("\\Images\\Check.ico");
    Image2->setPixmap(check);
    Image3->setPixmap(check);
    Image6->setPixmap(check);
    Image7->setPixmap(LoadPicture("\\Images\\Point.ico"));
    // Placing and sizing happen before the first ShowWorkflow and before the maximize below.
    ResolutionDisplay();

    // Image1 is always shown; only its picture changes, from pointer to check, with the ID step.
    Image1->show();
    ShowWorkflow();
    ProgInitialize();
    // Opened maximized; set last, since placing and sizing the window undo it.
    setWindowState(windowState() | Qt::WindowMaximized);
    SetMousePointer(MousePointer::Default);
}

void frmMain::ResolutionDisplay()
{
    // Gives the stored top-left corner of each container for the current resolution; the sizes
    // stay as built.
    const ContainerPositions& at = ContainerPositionsFor(GetScreenResolution());
    MoveTwips(fmInputs, at.fmInputs.x(), at.fmInputs.y());
    MoveTwips(cmdRunSm, at.cmdRunSm.x(), at.cmdRunSm.y());
    MoveTwips(fmOutpt, at.fmOutpt.x(), at.fmOutpt.y());
    MoveTwips(fmCalc, at.fmCalc.x(), at.fmCalc.y());
    MoveTwips(Frame3, at.Frame3.x(), at.Frame3.y());
    MoveTwips(Frame2, at.Frame2.x(), at.Frame2.y());

    // Restored from maximized (or where the desktop cannot maximize), the
    // window still shows every container.
    QRect used;
    // These are the six containers' pixel rectangles. Their union plus 240 twips right and below
    // sets the window size; for example, a right edge at 9510 twips gives a width of about 9750
    // twips.
    const std::array<const QWidget*, 6> containers{fmInputs, cmdRunSm, fmOutpt, fmCalc, Frame3, Frame2};
    for (const QWidget* container : containers) {
        used |= container->geometry();
    }
    resize(used.right() + Twips(240), used.bottom() + Twips(240));
}

void frmMain::ProgInitialize()
{
    ModelState& m = Model();
    // The database file is looked up under DataFile in the program's own folder.
    m.DatabasePath = ProgramPath("/DataFile/Kesmodata.db").toStdString();
    // Degree, superscript three, superscript two and micro, kept in the model as UTF-8 strings.
    m.DegreeSign = Glyph(176);
    m.CubedSign = Glyph(179);
    m.SquaredSign = Glyph(178);
    m.MicroSign = Glyph(181);
    // No snapshot is pending at start; TakeSnapshot is set only by the property steps below, once
    // their inputs have been accepted.
    m.TakeSnapshot = false;
    m.RestoreSnapshot = 0;
    m.HelpTopic.clear();
    m.DbOpMode.clear();
    m.SaveFileCount = 1;
}

void frmMain::ShowWorkflow()
{
    cmdUseID->setEnabled(workflow_.idEnabled());
    cmdChemP->setEnabled(workflow_.chemicalEnabled());
    cmdEnvP->setEnabled(workflow_.environmentEnabled());
    cmdRunSm->setEnabled(workflow_.computeEnabled());
    // The output frame and the simulation tools with their buttons, always together.
    for (QWidget* control : std::array<QWidget*, 10>{fmOutpt, cmdChemParam, cmdEnvParam, cmdResults, cmdDiag,
                                                      cmdCharts, Frame3, cmdPrint, cmdNewSm, cmdFile}) {
        control->setEnabled(workflow_.outputsEnabled());
    }
    // Image1 shows the check once the ID step is done and the pointer otherwise, using the hidden
    // pictures' pixmaps.
    Image1->setPixmap(workflow_.idChecked() ? Image6->pixmap() : Image7->pixmap());
    Image2->setVisible(workflow_.chemicalChecked());
    Image3->setVisible(workflow_.environmentChecked());
}

// Maps the workflow's next button to its widget; None, or any value not listed, gives null and
// leaves focus where it is.
QPushButton* frmMain::ButtonFor(MainButton button) const
{
    switch (button) {
    case MainButton::None: return nullptr;
    case MainButton::UseID: return cmdUseID;
    case MainButton::ChemP: return cmdChemP;
    case MainButton::EnvP: return cmdEnvP;
    case MainButton::RunSm: return cmdRunSm;
    case MainButton::ChemParam: return cmdChemParam;
    case MainButton::EnvParam: return cmdEnvParam;
    case MainButton::Results: return cmdResults;
    case MainButton::Diag: return cmdDiag;
    case MainButton::Charts: return cmdCharts;
    case MainButton::Print: return cmdPrint;
    case MainButton::File: return cmdFile;
    case MainButton::About: return cmdAbout;
    case MainButton::Help: return cmdHelp;
    }
    return nullptr;
}

void frmMain::Report(WorkflowEvent event)
{
    // Apply changes the workflow state first so that ShowWorkflow draws the new state; the button
    // it returns is where focus goes.
    const MainButton next = workflow_.Apply(event);
    ShowWorkflow();
    if (QPushButton* button = ButtonFor(next)) {
        button->setFocus();
    }
}

void frmMain::cmdUseID_Click()
{
    {
        HourglassGuard hourglass;
        Report(WorkflowEvent::InputOpened);
    }
    // The window opens after the event, so the workflow state already reflects the step in
    // progress.
    Form<frmUseID>().ShowModal();
}

void frmMain::cmdChemP_Click()
{
    // Cancel gives the model back as this press found it, whatever happens
    // to the window meanwhile (reloads, the desktop hiding and showing it).
    const ChemicalInputs found = KeepChemicalInputs(Model());
    // Read before Form<frmChemProp>() below, which loads the window if it is not already loaded.
    const bool loadedBefore = IsLoaded<frmChemProp>();
    {
        HourglassGuard hourglass;
        Report(WorkflowEvent::InputOpened);
        // Cancel brings back what was accepted before this opening.
        if (workflow().chemicalChecked()) {
            Model().TakeSnapshot = true;
            SnapshotChemForm();
        }
    }
    frmChemProp& window = Form<frmChemProp>();
    // Handed to the window on every opening, new or kept, so Cancel restores this press's inputs.
    window.KeepForCancel(found);
    // Its loading has just read the table, or failed to; each later opening
    // reads it again.
    if (loadedBefore) {
        window.ReadTableAtOpening();
    }
    window.ShowModal();
}

void frmMain::cmdEnvP_Click()
{
    // Follows the chemical step: keep the inputs found, note whether the window was loaded,
    // report, snapshot once accepted, then open.
    const EnvironmentInputs found = CaptureEnvironmentInputs(Model());
    const bool loadedBefore = IsLoaded<frmEnvProp>();
    {
        HourglassGuard hourglass;
        Report(WorkflowEvent::InputOpened);
        // Cancel brings back what was accepted before this opening.
        if (workflow().environmentChecked()) {
            Model().TakeSnapshot = true;
            SnapshotEnvForm();
        }
    }
    // The first touch loads the window (its load shows the first record).
    frmEnvProp& window = Form<frmEnvProp>();
    window.KeepForCancel(found);
    // Written to both air-density labels on each opening, so a window kept loaded shows the
    // model's current value.
    const QString airDensity = QString::fromStdString(FormatPattern(Model().PhaseDensity[Air][PhaseAir], "#.###"));
    window.lblAirDens[0]->setText(airDensity);
    window.lblAirDens[1]->setText(airDensity);
    if (loadedBefore) {
        window.ReadTableAtOpening();
    }
    window.ShowModal();
}

void frmMain::cmdRunSm_Click()
{
    // An empty failure text means the run succeeded; any message set below marks it as failed.
    std::string failure;
    // This general advice is replaced only when a ModelRunError names the input to check.
    std::string inputToCheck = "Check the chemical's and the environment's properties.";
    {
        HourglassGuard hourglass;
        // The outputs open only on a run that completed: a failed step leaves
        // half-written results that must not be shown.
        try {
            // Run, time-unit conversion and display units follow in this order; an exception stops
            // the chain at the step that threw.
            RunModel(Model());
            ConvertTimeUnits(Model());
            CalcDisplayUnits(Model());
        } catch (const ModelRunError& error) {
            failure = error.what();
            inputToCheck = InputToCheck(error);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Reported inside the hourglass scope, so the buttons are updated before any message box
        // appears.
        Report(failure.empty() ? WorkflowEvent::Computed : WorkflowEvent::ComputeFailed);
    }
    if (!failure.empty()) {
        // The box's return value is stored in MsgAnswer as text, as the other prompts here do.
        Model().MsgAnswer = std::to_string(MsgBox(ComputeFailedPrompt(inputToCheck, failure), vbOKOnly + vbExclamation,
                                                  ComputeFailedTitle));
    }
}

// Each output window fills itself from the model state as it loads.
void frmMain::cmdChemParam_Click() { Form<frmChemPara>().ShowModal(); }
void frmMain::cmdEnvParam_Click() { Form<frmEnvParam>().ShowModal(); }
void frmMain::cmdResults_Click() { Form<frmResults>().ShowModal(); }
void frmMain::cmdDiag_Click() { Form<frmDiagram>().ShowModal(); }
void frmMain::cmdCharts_Click() { Form<frmCharts>().ShowModal(); }

void frmMain::cmdCalcs_Click() { Form<frmCalcs>().ShowModal(); }

void frmMain::cmdPrint_Click()
{
    // The first write loads the dialog, which fills itself; the writes then
    // bring it up to date when it was kept from an earlier opening.
    frmPrint& print = Form<frmPrint>();
    print.lblName[0]->setText(QString::fromStdString(Model().ChemName));
    print.lblName[1]->setText(QString::fromStdString(Model().EnvName));
    print.Text2->setText(QString::fromStdString(Model().SimID));
    print.Text1->setText(QString::fromStdString(Model().SimComment));
    print.ShowModal();
}

void frmMain::cmdAbout_Click() { Form<frmAbout>().ShowModal(); }

void frmMain::cmdHelp_Click()
{
    {
        HourglassGuard hourglass;
        // MAIN selects the main window's document in the large viewer.
        Model().HelpTopic = "MAIN";
    }
    // The main window has no title strip: nothing to grey or restore.
    Form<frmHelp3>().ShowModal();
}

void frmMain::cmdNewSm_Click()
{
    const int answer = MsgBox(NewSimulationPrompt, vbOKCancel + vbQuestion, NewSimulationTitle);
    Model().MsgAnswer = std::to_string(answer);
    // Any answer but OK reports the cancellation, so the workflow can set focus; nothing is
    // cleared.
    if (answer != vbOK) {
        Report(WorkflowEvent::NewSimulationCancelled);
        return;
    }
    HourglassGuard hourglass;
    // Only the ID and the comment are cleared here; the other model inputs are left as they are.
    Model().SimID.clear();
    Model().SimComment.clear();
    // Applied here so the buttons are redrawn before the windows unload; the Report at the end
    // applies NewSimulation once more and moves focus to the button it returns.
    workflow_.Apply(WorkflowEvent::NewSimulation);
    ShowWorkflow();
    // Unloading discards their entries; the property windows release their
    // database cursors.
    Unload<frmUseID>();
    Unload<frmChemProp>();
    Unload<frmEnvProp>();
    Unload<frmPrint>();
    Report(WorkflowEvent::NewSimulation);
}

void frmMain::cmdQuit_Click()
{
    const int answer = MsgBox(QuitPrompt, vbOKCancel + vbQuestion, QuitTitle);
    Model().MsgAnswer = std::to_string(answer);
    // Only OK ends the program; Cancel just records the answer.
    if (answer == vbOK) {
        EndProgram();
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The close box ends the program at once, without the Quit prompt.
    event->accept();
    EndProgram();
}
