/*
 * Runs the print dialog. Form_Load fills the chemical and environment names, the simulation ID and
 * the current date and time, and ticks the date. Print first stores the ID and comments in the
 * model, then prints each ticked document as its own job through PrintOneDocument, which turns the
 * job's outcome into true, or into false with or without a message. The dialog is hidden and
 * PrintClosed reported only when every ticked document printed; Cancel does the same at once. The
 * diagram and chart printers read the date tick at print time.
 */
#include "reports/frmPrint.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTime>
#include <string>

#include "help/frmHelp3.h"
#include "model/model.h"
#include "platform/widgets/fitted_label.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/name_entry.h"
#include "platform/print/print_job.h"
#include "platform/widgets/title_strip.h"
#include "reports/print_pictures.h"
#include "workflow/workflow_events.h"

namespace {
// Short system-locale forms, giving "Date:  <date>            Time:  <time>".
QString Now(const QDate& date, const QTime& time)
{
    const QLocale locale = QLocale::system();
    return QStringLiteral("Date:  ") + locale.toString(date, QLocale::ShortFormat) +
           QStringLiteral("            Time:  ") + locale.toString(time, QLocale::ShortFormat);
}
}  // namespace

frmPrint::frmPrint()
{
    // No control box: the dialog is left through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Print Simulation"));
    setFont(FormFont(8.25));
    // The geometry is set in twips, then the resulting pixel size is fixed.
    setTwipsGeometry(0, 0, 6945, 6540);
    setFixedSize(size());

    const QFont boldFont = FormFont(8.25, true);
    const QFont plainFont = FormFont(8.25);
    const QFont nameFont = FormFont(9.75, true);

    lblTitle = MakeControl<QLabel>(this, "lblTitle", {0, 0, 6975, 255}, QStringLiteral("Print Simulation"), nameFont);
    MakeTitleStrip(lblTitle);
    // The names take the dialog's width; a longer one is shortened with its
    // whole text as tip.
    for (int i = 0; i < 2; ++i) {
        // The chemical name goes at 480 twips and the environment name at 960.
        lblName[i] = MakeControl<FittedLabel>(this, i == 0 ? "lblName0" : "lblName1",
                                              {240, i == 0 ? 480 : 960, 6465, 255}, nameFont);
        // Plain text, so a name containing markup shows as typed.
        lblName[i]->setTextFormat(Qt::PlainText);
        lblName[i]->setAlignment(Qt::AlignCenter);
    }

    Frame3 = MakeControl<QGroupBox>(this, "Frame3", {600, 1320, 5655, 855}, QStringLiteral("Simulation ID"), boldFont);
    Text2 = MakeControl<NameEntry>(Frame3, "Text2", {360, 360, 5055, 285}, plainFont);

    Frame1 = MakeControl<QGroupBox>(this, "Frame1", {600, 2400, 5655, 975},
                                    QStringLiteral("Additional Description/Comments (Optional)"), boldFont);
    Text1 = MakeControl<NameEntry>(Frame1, "Text1", {360, 360, 5055, 285}, plainFont);

    Frame4 = MakeControl<QGroupBox>(this, "Frame4", {600, 3600, 5655, 1215}, QStringLiteral("Date"), boldFont);
    chkDate = MakeControl<QCheckBox>(Frame4, "chkDate", {360, 360, 4935, 255}, QStringLiteral("Print  Date and Time "),
                                     plainFont);
    Text3 = MakeControl<QLineEdit>(Frame4, "Text3", {360, 720, 4935, 285}, plainFont);
    // Display only: it cannot be edited or focused.
    Text3->setReadOnly(true);
    Text3->setFocusPolicy(Qt::NoFocus);

    Frame2 = MakeControl<QGroupBox>(this, "Frame2", {600, 4920, 5655, 855},
                                    QStringLiteral("Print - select all the items to print"), boldFont);
    chkPrint[0] = MakeControl<QCheckBox>(Frame2, "chkPrint0", {600, 360, 975, 255}, QStringLiteral("Tables"), plainFont);
    chkPrint[1] =
        MakeControl<QCheckBox>(Frame2, "chkPrint1", {2280, 360, 1095, 255}, QStringLiteral("Diagram"), plainFont);
    chkPrint[2] = MakeControl<QCheckBox>(Frame2, "chkPrint2", {4080, 360, 1215, 255}, QStringLiteral("Charts"), plainFont);

    cmdPS_Print = MakeButton(this, "cmdPS_Print", QStringLiteral("&Print"), {3120, 5880, 975, 375}, boldFont);
    cmdPS_Canc = MakeButton(this, "cmdPS_Canc", QStringLiteral("&Cancel"), {4200, 5880, 975, 375}, boldFont);
    cmdPS_Help = MakeButton(this, "cmdPS_Help", QStringLiteral("&Help"), {5280, 5880, 975, 375}, boldFont);
    cmdPS_Print->setDefault(true);
    setCancelButton(cmdPS_Canc);

    connect(chkDate, &QCheckBox::toggled, this, &frmPrint::chkDate_Click);
    connect(cmdPS_Print, &QPushButton::clicked, this, &frmPrint::cmdPS_Print_Click);
    connect(cmdPS_Canc, &QPushButton::clicked, this, &frmPrint::cmdPS_Canc_Click);
    connect(cmdPS_Help, &QPushButton::clicked, this, &frmPrint::cmdPS_Help_Click);
}

void frmPrint::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    lblName[0]->setText(QString::fromStdString(Model().ChemName));
    lblName[1]->setText(QString::fromStdString(Model().EnvName));
    Text2->setText(QString::fromStdString(Model().SimID));
    // The time is taken when the dialog loads, not when it prints.
    Text3->setText(Now(QDate::currentDate(), QTime::currentTime()));
    // Ticking emits toggled when the box was unticked, and chkDate_Click then enables the time
    // field.
    chkDate->setChecked(true);
}

void frmPrint::chkDate_Click() { Text3->setEnabled(chkDate->isChecked()); }

bool frmPrint::PrintOneDocument(const QString& proposedPdfName, const char* notPrintedText,
                                const std::function<bool()>& printPages)
{
    // Printed gives true; NothingPrinted shows notPrintedText and gives false; Cancelled and
    // Failed give false silently.
    switch (PrintJob(proposedPdfName, printPages, this)) {
    case PrintOutcome::Printed:
        return true;
    case PrintOutcome::NothingPrinted:
        MsgBox(notPrintedText, vbOKOnly | vbExclamation, "Print Simulation");
        return false;
    case PrintOutcome::Cancelled:  // the user named no file: nothing to say
    case PrintOutcome::Failed:     // already reported
        return false;
    }
    // Reached only for a value outside the four cases.
    return false;
}

void frmPrint::cmdPS_Print_Click()
{
    HourglassGuard hourglass;
    // Stored first: the results file carries them even when nothing is printed.
    Model().SimID = Text2->text().toStdString();
    Model().SimComment = Text1->text().toStdString();

    const bool tables = chkPrint[0]->isChecked();
    const bool diagram = chkPrint[1]->isChecked();
    const bool charts = chkPrint[2]->isChecked();
    if (!tables && !diagram && !charts) {
        // The hourglass is released before the message, so the warning has the normal pointer.
        hourglass.release();
        const MessageCatalogue& messages = Model().Messages;
        // The message style is held as text in the catalogue and converted with std::stoi.
        MsgBox(messages.MsgCheckPrintOption, std::stoi(messages.MsgStyleWarn), messages.TitleSelectPrint);
        activateWindow();
        setFocus();
        return;
    }

    // Each document is a job of its own, finished before the next starts;
    // each shows the hourglass while it prints, and its questions and
    // messages come with the normal pointer.
    hourglass.release();
    // The &= keeps going after a failure: with tables failing, the diagram and charts are still
    // tried, and allPrinted stays false.
    bool allPrinted = true;
    if (tables) {
        // PrintSim returns nothing, so the tables job always reports pages to PrintJob.
        allPrinted &= PrintOneDocument(QStringLiteral("Sim report.pdf"), "The report was not printed.", [this] {
            PrintSim();
            return true;
        });
    }
    if (diagram) {
        allPrinted &= PrintOneDocument(QStringLiteral("Sim diagram.pdf"), "The diagram was not printed.",
                                       [this] { return PrintDiag(); });
    }
    if (charts) {
        allPrinted &= PrintOneDocument(QStringLiteral("Sim charts.pdf"), "The charts were not printed.",
                                       [this] { return PrintCharts(); });
    }
    // ScenarioIndex is put back on the air case, whatever was printed.
    Model().ScenarioIndex = EmitToAir;

    // A document that did not print leaves the dialog open to try again.
    if (!allPrinted) {
        activateWindow();
        return;
    }
    // Hidden, not unloaded.
    hide();
    WorkflowEvents::Report(WorkflowEvent::PrintClosed);
}

void frmPrint::cmdPS_Canc_Click()
{
    hide();
    WorkflowEvents::Report(WorkflowEvent::PrintClosed);
}

void frmPrint::cmdPS_Help_Click()
{
    // The viewer gives the strip its colour back when it closes.
    GreyTitleStrip(lblTitle);
    Model().HelpTopic = "PRINT";
    Form<frmHelp3>().ShowModal();
}

// The date tick passes on to the diagram pages.
bool frmPrint::PrintDiag() { return PrintDiagramPages(chkDate->isChecked()); }

bool frmPrint::PrintCharts() { return PrintChartPages(chkDate->isChecked()); }
