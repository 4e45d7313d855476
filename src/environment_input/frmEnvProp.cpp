/*
 * Runs the environment window: a combo box of record names read from the environment table through
 * dbL3, the shared entry pages, and buttons for a new environment, save, delete, OK, Cancel and
 * help. Loading captures the model's environment inputs into atOpening_ and takes a form snapshot,
 * and Cancel gives both back. Picking a name moves the table cursor to the exactly matching record
 * and shows it. OK checks a reference name against its stored values, then the name and the pages,
 * and only then writes the areas and values to the model. Save and Delete are enabled only while
 * the name is not an exact reference name.
 */
#include "frmEnvProp.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/name_search.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "environment_input/frmNewEP.h"
#include "platform/widgets/command_button.h"
#include "platform/database/data_control.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/record_name_box.h"
#include "platform/widgets/title_strip.h"
#include "help/frmHelp3.h"
#include "workflow/workflow_events.h"

namespace {
// Put before a reference name whose shown values differ from the stored ones, so the accepted name
// no longer claims to be that reference.
const char* const UserDefinedPrefix = "User defined - ";

// An empty sign from the model falls back to the given text, for example the superscript three
// when CubedSign is empty.
QString Sign(const std::string& sign, const char* fallback)
{
    return sign.empty() ? QString::fromUtf8(fallback) : QString::fromStdString(sign);
}

// True for names made only of whitespace, which OK refuses like an empty name after clearing the
// box.
bool BlankOnly(const QString& name) { return name.trimmed().isEmpty(); }
}  // namespace

frmEnvProp::frmEnvProp() : EnvEntryForm(Kind::Window), dbL3(std::make_unique<DataControl>())
{
    setFixedSize(Twips(9600), Twips(7320));
    lblTitle->setText(QStringLiteral("Environmental Properties"));

    lblEnvNameCaption = MakeControl<QLabel>(this, "lblEnvNameCaption", {240, 480, 1680, 315},
                                            QStringLiteral("Environment Name"));
    cboEnvName = MakeControl<QComboBox>(this, "cboEnvName", {1920, 440, 4680, 315});
    MakeRecordNameBox(cboEnvName);
    cboEnvName->setMaxVisibleItems(20);
    cmdNewEnvP = MakeButton(this, "cmdNewEnvP", QStringLiteral("&New Enviroment"), {6840, 400, 1920, 375},
                            FormFont(8.25, true));

    frDatabase = MakeControl<QGroupBox>(this, "frDatabase", {120, 6180, 3120, 1020},
                                        QStringLiteral("Database Operations"));
    frDatabase->setFont(FormFont(8.25, true));
    cmdSave = MakeButton(frDatabase, "cmdSave", QStringLiteral("Save"), {240, 420, 1200, 375}, FormFont(8.25, true));
    cmdDBDel = MakeButton(frDatabase, "cmdDBDel", QStringLiteral("Delete"), {1680, 420, 1200, 375},
                          FormFont(8.25, true));

    cmdEP_OK = MakeButton(this, "cmdEP_OK", QStringLiteral("O&K"), {5280, 6600, 1200, 375}, FormFont(8.25, true));
    cmdEP_Canc = MakeButton(this, "cmdEP_Canc", QStringLiteral("&Cancel"), {6600, 6600, 1200, 375},
                            FormFont(8.25, true));
    cmdEP_Help = MakeButton(this, "cmdEP_Help", QStringLiteral("&Help"), {7920, 6600, 1200, 375},
                            FormFont(8.25, true));
    cmdEP_OK->setDefault(true);
    cmdEP_OK->setAutoDefault(false);
    setCancelButton(cmdEP_Canc);
    // Tab runs from the name box and New button through the pages to Save, Delete, OK, Cancel and
    // Help.
    ChainTabOrder({cboEnvName, cmdNewEnvP}, {cmdSave, cmdDBDel, cmdEP_OK, cmdEP_Canc, cmdEP_Help});

    connect(cboEnvName, &QComboBox::editTextChanged, this, &frmEnvProp::cboEnvName_Change);
    OnNamePicked(cboEnvName, this, [this] { cboEnvName_Click(); });
    // Both the combo and its line edit are watched because focus can leave from either;
    // eventFilter then rechecks Save and Delete.
    cboEnvName->installEventFilter(this);
    if (cboEnvName->lineEdit() != nullptr) {
        cboEnvName->lineEdit()->installEventFilter(this);
    }
    connect(cmdEP_OK, &QPushButton::clicked, this, &frmEnvProp::cmdEP_OK_Click);
    connect(cmdEP_Canc, &QPushButton::clicked, this, &frmEnvProp::cmdEP_Canc_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmEnvProp::cmdSave_Click);
    connect(cmdDBDel, &QPushButton::clicked, this, &frmEnvProp::cmdDBDel_Click);
    connect(cmdNewEnvP, &QPushButton::clicked, this, &frmEnvProp::cmdNewEnvP_Click);
    connect(cmdEP_Help, &QPushButton::clicked, this, &frmEnvProp::cmdEP_Help_Click);
}

frmEnvProp::~frmEnvProp() = default;

void frmEnvProp::Form_Load()
{
    HourglassGuard hourglass;
    ModelState& m = Model();
    // Cancel writes these inputs back into the model unless KeepForCancel has replaced them since.
    atOpening_ = CaptureEnvironmentInputs(m);

    const QString cubed = Sign(m.CubedSign, "\u00B3");
    fmAreaDepth->setTitle("Volumes (m" + cubed + ")");
    fmDensity->setTitle("Densities for subcompartments (kg/m" + cubed + ")");
    lblAreaTitle->setText("Area (m" + Sign(m.SquaredSign, "\u00B2") + ")");
    // The air vapour density comes from the model, formatted with the "#.###" pattern; the pure
    // water figure is fixed text.
    lblNote[1]->setText(QStringLiteral("Note that 'air vapour' is assumed to have a density of ") +
                        QString::fromStdString(FormatPattern(m.PhaseDensity[Air][PhaseAir], "#.###")) +
                        " kg/m" + cubed + " and 'pure' water has a density of 1000 kg/m" + cubed);
    CentreOnScreen();

    // When the table cannot be bound, both flags record that no names were read and no record
    // shown, so ReadTableAtOpening retries and can then show the first record.
    namesUnread_ = !FillNameList();
    loadShowedNoRecord_ = namesUnread_;
    if (namesUnread_) {
        hourglass.release();
        ReportDatabaseNotOpened(EnvironmentRecordKind, QString::fromStdString(m.DatabasePath), dbL3->LastError(),
                                NamesListed::None);
    }
    dbL3->MoveFirst();
    ShowRecordUnderCursor();
    m.TakeSnapshot = true;
    // This first snapshot is what Cancel gives back if nothing is accepted before it.
    SnapshotEnvForm();
    SSTab1->setCurrentIndex(PageDimensions);
}

void frmEnvProp::ReadTableAtOpening()
{
    ModelState& m = Model();
    HourglassGuard hourglass;
    // A failed reread keeps the old list, and the message says whether names from an earlier read
    // are still listed.
    if (!RefillNames()) {
        hourglass.release();
        ReportDatabaseNotOpened(EnvironmentRecordKind, QString::fromStdString(m.DatabasePath), dbL3->LastError(),
                                cboEnvName->count() > 0 ? NamesListed::AsReadBefore : NamesListed::None);
        return;
    }
    if (loadShowedNoRecord_ && !entriesAccepted_) {
        // What the loading would have shown, and Cancel's return to it.
        loadShowedNoRecord_ = false;
        dbL3->MoveFirst();
        ShowRecordUnderCursor();
        m.TakeSnapshot = true;
        SnapshotEnvForm();
        return;
    }
    // From here on the cursor follows the shown name, or goes past the end when that name is not
    // stored, for example a newly typed one.
    loadShowedNoRecord_ = false;
    if (!dbL3->FindName(EnvName(), DataControl::NameMatch::Exact)) {
        MovePastEnd(*dbL3);
    }
}

bool frmEnvProp::RefillNames()
{
    // The typed text and cursor position are taken first because FillNameList clears the list and
    // moves the cursor to the first record.
    const QString typed = EnvName();
    const int position = dbL3->Position();
    const bool read = FillNameList();
    // The typed name is put back even when the read failed and the list was left untouched.
    ShowRecordName(cboEnvName, typed);
    if (!read) {
        namesUnread_ = true;
        return false;
    }
    // Only a successful read moves the cursor back to where it stood.
    MoveBack(*dbL3, position);
    namesUnread_ = false;
    return true;
}

void frmEnvProp::ListNamesIfUnread()
{
    if (namesUnread_) {
        RefillNames();
    }
}

bool frmEnvProp::FillNameList()
{
    // A table that cannot be read leaves the list as it was read before.
    if (!BindEnvironmentTable(*dbL3)) {
        return false;
    }
    cboEnvName->clear();
    QStringList names;
    // Null names are skipped and the rest are sorted without regard to letter case, so the list
    // order need not match the table order.
    for (dbL3->MoveFirst(); !dbL3->Eof(); dbL3->MoveNext()) {
        const QVariant name = dbL3->Field(0);
        if (name.isValid() && !name.isNull()) {
            names << name.toString();
        }
    }
    names.sort(Qt::CaseInsensitive);
    cboEnvName->addItems(names);
    // The cursor is left on the first record after the scan.
    dbL3->MoveFirst();
    return true;
}

QString frmEnvProp::EnvName() const { return cboEnvName->currentText(); }

void frmEnvProp::KeepForCancel(const EnvironmentInputs& found) { atOpening_ = found; }

void frmEnvProp::showEvent(QShowEvent* event)
{
    EnvEntryForm::showEvent(event);
    // Form_Activate runs both on showing and whenever the window becomes active again, so Save and
    // Delete follow the shown name.
    Form_Activate();
}

void frmEnvProp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Form_Activate();
    }
    EnvEntryForm::changeEvent(event);
}

bool frmEnvProp::eventFilter(QObject* watched, QEvent* event)
{
    const bool nameBox = watched == cboEnvName || (cboEnvName && watched == cboEnvName->lineEdit());
    if (nameBox && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing focus to the combo's own popup, or from its line edit to the combo itself, does
        // not count as leaving the name box.
        if (reason != Qt::PopupFocusReason && !cboEnvName->hasFocus()) {
            cboEnvName_LostFocus();
        }
    }
    return EnvEntryForm::eventFilter(watched, event);
}

void frmEnvProp::Form_Activate() { SetSaveDeleteEnabled(); }

void frmEnvProp::SetSaveDeleteEnabled()
{
    // An exact reference name can be neither saved over nor deleted.
    const bool user = !IsExactReferenceName(EnvName());
    cmdSave->setEnabled(user);
    cmdDBDel->setEnabled(user);
}

void frmEnvProp::cboEnvName_Change() { ClearHighlight(cboEnvName); }

void frmEnvProp::cboEnvName_LostFocus() { SetSaveDeleteEnabled(); }

void frmEnvProp::cboEnvName_Click()
{
    ClearHighlight(cboEnvName);
    const QString name = EnvName();
    // An empty pick does nothing beyond clearing the highlight.
    if (name.isEmpty()) {
        return;
    }
    HourglassGuard hourglass;
    if (!BindEnvironmentTable(*dbL3)) {
        hourglass.release();
        ShowNameNotLoaded(name, dbL3->LastError(),
                          cboEnvName->count() > 0 ? NamesListed::AsReadBefore : NamesListed::None);
        return;
    }
    // A list that failed to read earlier is refilled now that the table binds.
    ListNamesIfUnread();
    // The picked name exactly, letter case and blanks included.
    if (!dbL3->FindName(name, DataControl::NameMatch::Exact)) {
        // The name is no longer in the table, so the list is reread before the message, which then
        // speaks of the names as read now.
        RefillNames();
        hourglass.release();
        ShowNameNotLoaded(name, NoRecordNamed(EnvironmentRecordKind, name), NamesListed::AsReadNow);
        return;
    }
    ShowRecordUnderCursor();
}

void frmEnvProp::RefuseEmptyName()
{
    Highlight(cboEnvName);
    CheckMessage(Model().Messages.MsgFieldNotCompleted, Model().Messages.TitleIncompleteField);
    cboEnvName->setFocus(Qt::OtherFocusReason);
    // Signals failure the same way as the page checks.
    Model().InputError = -1;
}

void frmEnvProp::cmdEP_OK_Click()
{
    ModelState& m = Model();
    // Reset so that only failures found in this attempt stop the OK.
    m.InputError = 0;

    // A reference name keeps its name only on the very values stored under
    // it; anything else would pass foreign values off as the reference.
    if (IsExactReferenceName(EnvName()) && !NameReferenceByValues()) {
        return;
    }

    if (EnvName().isEmpty()) {
        RefuseEmptyName();
        return;
    }
    // A whitespace-only name gets the empty-name message after the box is cleared; for example "
    // " is shown as empty and refused.
    if (BlankOnly(EnvName())) {
        ShowRecordName(cboEnvName, QString());
        RefuseEmptyName();
        return;
    }
    // The depths go to the model as the boxes hold them: a stored record
    // without water keeps its water and sediment depths (their volumes are 0
    // all the same); only leaving an area box sets them to 0.
    if (!RunPageChecks()) {
        return;
    }
    // The derived soil and sediment areas are written to the model from the accepted boxes before
    // AssignValues runs.
    AreasFromBoxes();
    hide();
    // Once set, this keeps ReadTableAtOpening from reloading the first record over the accepted
    // entries.
    entriesAccepted_ = true;
    AssignValues();
    WorkflowEvents::Report(WorkflowEvent::EnvironmentAccepted);
}

bool frmEnvProp::NameReferenceByValues()
{
    HourglassGuard hourglass;
    const QString name = EnvName();
    QString unreadable;
    // Stays Unreadable when the table cannot be bound or the name is not found, and unreadable
    // then holds the reason.
    Comparison comparison = Comparison::Unreadable;
    if (!BindEnvironmentTable(*dbL3)) {
        unreadable = dbL3->LastError();
    } else if (!dbL3->FindName(name, DataControl::NameMatch::Exact)) {
        unreadable = NoRecordNamed(EnvironmentRecordKind, name);
    } else {
        comparison = CompareWithStored(unreadable);
    }
    // Without the stored reference neither name is known to be true: the
    // user may try again or rename the environment.
    if (comparison == Comparison::Unreadable || comparison == Comparison::FieldsMissing) {
        hourglass.release();
        ReportReferenceNotCompared(name, unreadable);
        return false;
    }
    // FieldsMatch is -1 when the values equal the stored reference and 0 otherwise.
    Model().FieldsMatch = comparison == Comparison::Same ? -1 : 0;
    if (comparison == Comparison::Differs) {
        // Differing values let OK go on under a new name, for example a reference name X becomes
        // "User defined - X"; the name checks that follow read this new text.
        ShowRecordName(cboEnvName, QString::fromLatin1(UserDefinedPrefix) + name);
    }
    return true;
}

void frmEnvProp::cmdEP_Canc_Click()
{
    ModelState& m = Model();
    // With RestoreSnapshot at -1, SnapshotEnvForm puts the snapshot back into the boxes and labels
    // and resets the flag to 0.
    m.RestoreSnapshot = -1;
    SnapshotEnvForm();
    if (atOpening_) {
        // The model's inputs return to those captured at load or handed over by KeepForCancel.
        RestoreEnvironmentInputs(*atOpening_, m);
    }
    // The cursor goes back to the record of the restored name as the table
    // was last read: Cancel never waits for the file.
    if (!dbL3->FindName(EnvName(), DataControl::NameMatch::Exact)) {
        MovePastEnd(*dbL3);
    }
    SetSaveDeleteEnabled();
    hide();
    WorkflowEvents::Report(WorkflowEvent::EnvironmentCancelled);
}

void frmEnvProp::cmdNewEnvP_Click()
{
    // The title strip stays grey while the modal dialog runs; Save and Delete are then set again
    // for whatever name is shown.
    GreyTitleStrip(lblTitle);
    Form<frmNewEP>().ShowModal();
    RestoreTitleStrip(lblTitle);
    SetSaveDeleteEnabled();
}

void frmEnvProp::cmdEP_Help_Click()
{
    GreyTitleStrip(lblTitle);
    // Focus is put on OK before the modal help window opens.
    cmdEP_OK->setFocus();
    Model().HelpTopic = "ENVPROP";
    Form<frmHelp3>().ShowModal();
}

// A water box that holds no number counts as 0, that is, no water.
bool frmEnvProp::WaterAreaTyped() const { return LeadingNumber(BoxText(txtArea[2])).value_or(0.0) != 0; }

void frmEnvProp::EnableDepthsForWater()
{
    const bool water = WaterAreaTyped();
    // The water and sediment depths, at indexes 2 and 4, are set to 0 and disabled without water,
    // and enabled with their text kept otherwise.
    for (int i : {2, 4}) {
        if (!water) {
            txtDepth[i]->setText(QStringLiteral("0"));
        }
        txtDepth[i]->setEnabled(water);
    }
}

void frmEnvProp::AreasFromBoxes()
{
    ModelState& m = Model();
    m.Area[Air] = static_cast<float>(LeadingNumber(BoxText(txtArea[1])).value_or(0.0));
    m.Area[Water] = static_cast<float>(LeadingNumber(BoxText(txtArea[2])).value_or(0.0));
    // Soil is the air area minus the water area, worked in double, and sediment equals water; for
    // example air 1000 and water 100 give soil 900 and sediment 100.
    m.Area[Soil] = static_cast<float>(double(m.Area[Air]) - double(m.Area[Water]));
    m.Area[Sediment] = m.Area[Water];
    lblArea[3]->setText(QString::fromStdString(FormatNum(m.Area[Soil])));
    lblArea[4]->setText(QString::fromStdString(FormatNum(m.Area[Sediment])));
}

void frmEnvProp::txtArea_LostFocus(int index)
{
    ModelState& m = Model();
    m.InputError = 0;
    // The depths follow the water box before any check, so they change even when the area check
    // then fails.
    EnableDepthsForWater();
    ErrorCheckArea(index);
    if (m.InputError == -1) {
        return;
    }
    // An air area that is no number has had its own message on leaving its
    // box, and OK refuses it again; comparing the water area with it would
    // refuse the water box at every move between the two.
    if (!IsNumericText(BoxText(txtArea[1]))) {
        return;
    }
    ErrorCheckAreaRatio();
    if (m.InputError != 0) {
        return;
    }
    // The model areas and derived labels change only when both the area check and the ratio check
    // passed.
    AreasFromBoxes();
}

void frmEnvProp::ReportIncompleteRecord(const QString& name)
{
    // An OK-only warning asking for the empty boxes to be filled in before the stored record is
    // used.
    MsgBox("The stored environment \"" + name.toStdString() +
               "\" lacks one or more values.\r\nThe empty boxes must be filled in before it can be used.",
           vbOKOnly + vbExclamation, "Incomplete Environment");
}
