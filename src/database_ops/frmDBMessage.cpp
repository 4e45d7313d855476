/*
 * Runs a frameless dialog for a save or delete whose name is already stored with other values, and
 * records the user's choice as the model's pending DbOpMode. Each time the dialog shows,
 * Form_Activate reads the record kind from the hidden lblPropType into the model and clears
 * DbOpNewName. It then shows either the save layout (Change, or Rename with a new-name box) or the
 * delete layout (Database or Simulation). Every choice except Cancel ends in GoOn, which unloads
 * the dialog and calls the opening window's openConfirmation callback. Before that, Rename
 * requires a non-blank name that SearchDB does not find on another record. SetInputWindow must
 * come before the dialog shows, because GoOn, SearchDB and Cancel all read window_.
 */
#include "database_ops/frmDBMessage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/name_search.h"
#include "database_ops/record_kinds.h"
#include "help/frmHelpMain.h"
#include "model/model.h"
#include "platform/database/data_control.h"
#include "platform/widgets/entry_box.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/name_entry.h"
#include "platform/widgets/title_strip.h"

namespace {
// The texts below join these as LF CR pairs, and the shared "differ" sentence uses CR LF. Shown
// folds both orders into one newline.
const std::string LF = "\n";
const std::string CR = "\r";

// The texts keep their LF CR and CR LF pairs; a label shows each pair as one break.
QString Shown(const std::string& text)
{
    // Example: "in the\n\rChemical" becomes "in the\nChemical". A lone "\r" with no "\n" next to
    // it is left as it is.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// Plain text keeps a record kind or name from being read as markup. Word wrap keeps long sentences
// inside the label's fixed box.
QLabel* CentredLabel(QWidget* parent, const char* name, TwipsBox box)
{
    auto* label = MakeControl<QLabel>(parent, name, box, FormFont(8.25));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
}  // namespace

frmDBMessage::frmDBMessage()
{
    // There is no system caption; lblTitle, made into a title strip, stands in for one.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Twips(7635), Twips(5640));
    setFont(FormFont(8.25));

    lblTitle = MakeControl<QLabel>(this, "lblTitle", {0, 0, 7695, 255}, QStringLiteral("Database Message"),
                                   FormFont(9.75, true));
    MakeTitleStrip(lblTitle);
    Label2 = CentredLabel(this, "Label2", {1080, 480, 5655, 615});
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", {600, 1200, 6375, 855});
    Label3 = CentredLabel(Frame1, "Label3", {120, 240, 6135, 495});
    Frame4 = MakeControl<QGroupBox>(this, "Frame4", {600, 2160, 6375, 1695});
    Label6 = CentredLabel(Frame4, "Label6", {120, 240, 6135, 615});
    lblNewNmPrompt = MakeControl<QLabel>(Frame4, "lblNewNmPrompt", {600, 1200, 2055, 255},
                                         QStringLiteral("New Chemical Name"), FormFont(8.25));
    txtNewNm = MakeControl<NameEntry>(Frame4, "txtNewNm", {2640, 1080, 2895, 375}, FormFont(9.75));
    // Frame4 (save) and Frame2 (delete) start hidden; Form_Activate shows exactly one of them for
    // the pending mode.
    Frame4->hide();
    Frame2 = MakeControl<QGroupBox>(this, "Frame2", {600, 2400, 6375, 1095});
    Label5 = CentredLabel(Frame2, "Label5", {240, 360, 5895, 495});
    Frame2->hide();
    Frame3 = MakeControl<QGroupBox>(this, "Frame3", {600, 3960, 6375, 855});
    Label4 = CentredLabel(Frame3, "Label4", {240, 240, 5895, 495});
    lblPropType = MakeControl<QLabel>(this, "lblPropType", {120, 4920, 1695, 495});
    lblPropType->hide();

    const QFont bold = FormFont(8.25, true);
    cmdDBMess1 = MakeButton(this, "cmdDBMess1", QString(), {1920, 5040, 1095, 375}, bold);
    cmdDBMess2 = MakeButton(this, "cmdDBMess2", QStringLiteral("Rename"), {3240, 5040, 1095, 375}, bold);
    // cmdDBMess3 shares cmdDBMess2's box; Form_Activate makes only one of the two visible.
    cmdDBMess3 = MakeButton(this, "cmdDBMess3", QStringLiteral("&Simulation"), {3240, 5040, 1095, 375}, bold);
    cmdDBMessCanc = MakeButton(this, "cmdDBMessCanc", QStringLiteral("&Cancel"), {4560, 5040, 1095, 375}, bold);
    cmdDBOpHelp = MakeButton(this, "cmdDBOpHelp", QStringLiteral("&Help"), {5880, 5040, 1095, 375}, bold);
    setCancelButton(cmdDBMessCanc);
    // No default button: Enter in the rename box presses nothing by itself.
    for (QPushButton* button : {cmdDBMess1, cmdDBMess2, cmdDBMess3, cmdDBMessCanc, cmdDBOpHelp}) {
        button->setAutoDefault(false);
    }
    // cmdDBMess3 comes last in the tab order, after Help. It is visible only in the delete layout,
    // where cmdDBMess2 is hidden.
    setTabOrder(txtNewNm, cmdDBMess1);
    setTabOrder(cmdDBMess1, cmdDBMess2);
    setTabOrder(cmdDBMess2, cmdDBMessCanc);
    setTabOrder(cmdDBMessCanc, cmdDBOpHelp);
    setTabOrder(cmdDBOpHelp, cmdDBMess3);

    connect(cmdDBMess1, &QPushButton::clicked, this, &frmDBMessage::cmdDBMess1_Click);
    connect(cmdDBMess2, &QPushButton::clicked, this, &frmDBMessage::cmdDBMess2_Click);
    connect(cmdDBMess3, &QPushButton::clicked, this, &frmDBMessage::cmdDBMess3_Click);
    connect(cmdDBMessCanc, &QPushButton::clicked, this, &frmDBMessage::cmdDBMessCanc_Click);
    connect(cmdDBOpHelp, &QPushButton::clicked, this, &frmDBMessage::cmdDBOpHelp_Click);
    // Any edit clears the highlight that a failed rename put on the box.
    connect(txtNewNm, &QLineEdit::textChanged, this, &frmDBMessage::txtNewNm_Change);
}

void frmDBMessage::Form_Load() { CentreOnScreen(); }

// This link is read later by GoOn, SearchDB and Cancel, so it must be set before the dialog shows.
void frmDBMessage::SetInputWindow(InputWindowLink window) { window_ = std::move(window); }

void frmDBMessage::showEvent(QShowEvent* event)
{
    KForm::showEvent(event);
    // Form_Activate runs first so that Frame4 is already visible in save mode; txtNewNm sits
    // inside Frame4, and a hidden widget cannot take focus.
    Form_Activate();
    (Model().DbOpMode == DbOp::Save ? static_cast<QWidget*>(txtNewNm) : cmdDBMess1)->setFocus();
}

void frmDBMessage::Form_Activate()
{
    ModelState& m = Model();
    // The kind is re-read at every activation; for example, "Chemical" gives the prompt "New
    // Chemical Name".
    m.RecordKind = lblPropType->text().toStdString();
    const std::string& K = m.RecordKind;
    lblNewNmPrompt->setText(QString::fromStdString("New " + K + " Name"));
    // This keeps a name from an earlier rename from being carried into this operation.
    m.DbOpNewName.clear();
    // Every mode other than Save, not only Delete, gets the delete layout and wording.
    const bool save = m.DbOpMode == DbOp::Save;
    Frame2->setVisible(!save);
    Frame4->setVisible(save);
    cmdDBMess3->setVisible(!save);
    cmdDBMess2->setVisible(save);
    const std::string differ = " Database, however one or more of the " + K + CR + LF +
                               "properties differ from those in the Database.";
    if (save) {
        Label2->setText(Shown("The " + K + " you have selected to save is in the" + LF + CR + K + differ));
        Label3->setText(Shown("If you wish to change (or overwrite), the original values" + LF + CR +
                              "with the current values, select \"Change\"."));
        Label6->setText(Shown("If you wish to save these values without altering the" + LF + CR +
                              "original values, you must rename the " + K + " (ex. Benzene2)" + LF + CR +
                              "After entering a name, select \"Rename\"."));
        // cmdDBMess1_Click branches on this caption (and on "Database" below), so a change to
        // either text must be matched there.
        cmdDBMess1->setText(QStringLiteral("Change"));
    } else {
        Label2->setText(Shown("The " + K + " you have selected for deletion is in the" + LF + CR + K + differ));
        Label3->setText(Shown("If you wish to remove this " + K + " and its original values" + LF + CR + "from the " +
                              K + " Database, select \"Database\"."));
        Label5->setText(Shown("If you wish to remove the current " + K + " and its values from" + LF + CR +
                              "this simulation only, select \"Simulation\"."));
        cmdDBMess1->setText(QStringLiteral("Database"));
    }
    Label4->setText(Shown("If neither action is desired, select \"Cancel\" to return" + LF + CR + " to the " + K +
                          " Properties form."));
}

void frmDBMessage::GoOn()
{
    // The window opens its own confirmation dialog, once this one is gone.
    const std::function<void()> openConfirmation = window_.openConfirmation;
    // The callback is copied first so the call no longer depends on window_ once UnloadLater has
    // been requested.
    UnloadLater();
    // With no callback, the dialog just closes and the mode set by the caller stays in the model.
    if (openConfirmation) {
        openConfirmation();
    }
}

void frmDBMessage::cmdDBMess1_Click()
{
    // With any other caption, the mode is left unchanged and GoOn still runs.
    const QString caption = cmdDBMess1->text();
    if (caption == QStringLiteral("Change")) {
        Model().DbOpMode = DbOp::Change;
    } else if (caption == QStringLiteral("Database")) {
        Model().DbOpMode = DbOp::DeleteFromDatabase;
    }
    GoOn();
}

void frmDBMessage::cmdDBMess3_Click()
{
    Model().DbOpMode = DbOp::DeleteFromSimulation;
    GoOn();
}

void frmDBMessage::cmdDBMess2_Click()
{
    ModelState& m = Model();
    const std::string& K = m.RecordKind;
    // A name of blanks only is no name.
    if (txtNewNm->text().trimmed().isEmpty()) {
        // The box stays highlighted until its text changes. MsgAnswer keeps the pressed button's
        // number as a string.
        SetBackColour(txtNewNm, HighlightColour);
        m.MsgAnswer = std::to_string(MsgBox(m.Messages.MsgFieldNotCompleted, vbOKOnly + vbExclamation,
                                            K + " Name Incomplete"));
        txtNewNm->setFocus();
        return;
    }
    // A false result means the table could not be read and that has already been reported, so the
    // dialog stays open with the name as typed.
    if (!SearchDB()) {
        return;
    }
    // A RecordFound of -1 from SearchDB means another record already holds this name.
    if (m.RecordFound == -1) {
        SetBackColour(txtNewNm, HighlightColour);
        ReportDuplicateName(K);
        txtNewNm->setFocus();
        return;
    }
    m.DbOpMode = DbOp::AddRenamed;
    // The name is stored as typed, including any leading or trailing blanks, and travels with
    // AddRenamed to the confirmation dialog.
    m.DbOpNewName = txtNewNm->text().toStdString();
    GoOn();
}

bool frmDBMessage::SearchDB()
{
    HourglassGuard hourglass;
    ModelState& m = Model();
    // This reset keeps a -1 left by an earlier search from blocking this rename. With no cursor
    // the value stays 0, so the rename goes ahead unchecked.
    m.RecordFound = 0;
    DataControl* cursor = window_.cursor;
    if (cursor == nullptr) {
        return true;  // no table to search for this kind
    }
    // The cursor is pointed at the model's database and the table for this record kind before it
    // is refreshed.
    cursor->SetDatabaseName(QString::fromStdString(m.DatabasePath));
    cursor->SetRecordSource(RecordKindTable(m.RecordKind));
    if (!cursor->Refresh()) {
        // The hourglass ends before the message so the error is shown under the ordinary pointer.
        hourglass.release();
        ReportDatabaseNotRead(m.RecordKind, cursor->LastError());
        return false;
    }
    if (NameTakenByAnother(*cursor, txtNewNm->text(), -1)) {
        m.RecordFound = -1;
    }
    return true;
}

void frmDBMessage::cmdDBMessCanc_Click()
{
    ModelState& m = Model();
    // Clearing both fields leaves no pending operation for the opening window to act on.
    m.DbOpNewName.clear();
    m.DbOpMode.clear();
    RestoreInputTitleStrip(window_);
    UnloadLater();
}

void frmDBMessage::cmdDBOpHelp_Click()
{
    // The title strip is greyed while the modal help viewer is open.
    GreyTitleStrip(lblTitle);
    // The help topic depends on the mode: the save layout and the delete layout each have their
    // own.
    Model().HelpTopic = Model().DbOpMode == DbOp::Save ? "DBMessS" : "DBMessD";
    Form<frmHelpMain>().ShowModal();
    // Active again once the viewer is gone.
    if (isVisible()) {
        Form_Activate();
    }
}

void frmDBMessage::txtNewNm_Change() { SetNormalBack(txtNewNm); }
