// The window and its table: loading, picking a name, Save and Delete.
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "chemical_input/chem_snapshot.h"
#include "chemical_input/frmChemProp.h"
#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/name_search.h"
#include "model/model.h"
#include "platform/database/data_control.h"
#include "platform/widgets/entry_box.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/record_name_box.h"
#include "records/chem_fields.h"
#include "records/chemical_record.h"

#include "chemical_input/name_list.h"

// Reads field 0 of each record, from the first to the end of the table, and skips invalid or null
// values. It appends the names without clearing the list first, so callers clear it themselves.
// The cursor is left past the records it read.
void FillSortedNames(QComboBox* list, DataControl& cursor)
{
    // The list keeps itself sorted, whatever the table order.
    QStringList names;
    names.reserve(cursor.RecordCount());
    // The loop ends as soon as a move reports failure or the cursor reaches the end.
    for (bool more = cursor.MoveFirst(); more && !cursor.Eof(); more = cursor.MoveNext()) {
        const QVariant name = cursor.Field(0);
        if (name.isValid() && !name.isNull()) {
            names.append(name.toString());
        }
    }
    // A stable sort that ignores letter case, with a case-sensitive tie-break. For example
    // "benzene", "acetone", "Acetone" become "Acetone", "acetone", "benzene", because 'A' sorts
    // before 'a' once the case-blind compare finds the two equal.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int ignoringCase = QString::compare(a, b, Qt::CaseInsensitive);
        return ignoringCase != 0 ? ignoringCase < 0 : a < b;
    });
    list->addItems(names);
}

// Keeps the chemical inputs as the window was opened with them and resets the mode and error
// flags. It then binds the table. If the binding fails, both namesUnread_ and loadShowedNoRecord_
// are set, so that ReadTableAtOpening can later fill the list and show the first record.
void frmChemProp::Form_Load()
{
    ModelState& m = Model();
    openedWith_ = KeepChemicalInputs(m);
    m.DbOpMode.clear();
    m.InputError = 0;
    CentreOnScreen();
    ShowUnitCaptions();
    HourglassGuard hourglass;

    namesUnread_ = !BindChemicalTable(*dbL3);
    loadShowedNoRecord_ = namesUnread_;
    if (namesUnread_) {
        // The pointer goes back to normal before the message box, so the user can answer it.
        hourglass.release();
        ReportDatabaseNotOpened(ChemicalRecordKind, QString::fromStdString(m.DatabasePath), dbL3->LastError(),
                                NamesListed::None);
    } else {
        FillSortedNames(cboChemName, *dbL3);
        // Filling the list moved the cursor to the end, so it goes back to the first record, which
        // is then shown.
        dbL3->MoveFirst();
        ShowRecordUnderCursor();
    }
    // The snapshot is taken on failure too, so it matches whatever the window shows now.
    m.TakeSnapshot = true;
    SnapshotChemForm();
}

// Binds the table again. On failure, the message says whether the list still holds names from an
// earlier read. On success, the names are read again. If loading showed no record and no entries
// have been accepted, the first record is shown and snapshotted. Otherwise the cursor looks for
// the shown name, and moves past the end when that name is absent.
void frmChemProp::ReadTableAtOpening()
{
    ModelState& m = Model();
    HourglassGuard hourglass;
    if (!BindChemicalTable(*dbL3)) {
        namesUnread_ = true;
        hourglass.release();
        ReportDatabaseNotOpened(ChemicalRecordKind, QString::fromStdString(m.DatabasePath), dbL3->LastError(),
                                cboChemName->count() > 0 ? NamesListed::AsReadBefore : NamesListed::None);
        return;
    }
    RefillNames();
    if (loadShowedNoRecord_ && !entriesAccepted_) {
        // What the loading would have shown, and Cancel's return to it.
        loadShowedNoRecord_ = false;
        dbL3->MoveFirst();
        ShowRecordUnderCursor();
        m.TakeSnapshot = true;
        SnapshotChemForm();
        return;
    }
    loadShowedNoRecord_ = false;
    if (!dbL3->FindName(cboChemName->currentText(), DataControl::NameMatch::Exact)) {
        MovePastEnd(*dbL3);
    }
}

// Keeps the typed text and the cursor position before clearing, because clearing empties the text
// and filling moves the cursor. Both are put back afterwards.
void frmChemProp::RefillNames()
{
    DataControl& cursor = *dbL3;
    const QString typed = cboChemName->currentText();
    const int position = cursor.Position();
    cboChemName->clear();
    FillSortedNames(cboChemName, cursor);
    ShowRecordName(cboChemName, typed);
    MoveBack(cursor, position);
    namesUnread_ = false;
}

void frmChemProp::ListNamesIfUnread()
{
    if (namesUnread_) {
        RefillNames();
    }
}

// An empty pick does nothing. The table is refreshed before the search, so the search sees current
// data.
void frmChemProp::cboChemName_Click()
{
    SetNormalBack(cboChemName);
    const QString picked = cboChemName->currentText();
    if (picked.isEmpty()) {
        return;
    }
    HourglassGuard hourglass;
    if (!dbL3->Refresh()) {
        hourglass.release();
        ShowNameNotLoaded(picked, dbL3->LastError(),
                          cboChemName->count() > 0 ? NamesListed::AsReadBefore : NamesListed::None);
        return;
    }
    ListNamesIfUnread();
    // The picked name exactly, letter case and blanks included.
    if (!dbL3->FindName(picked, DataControl::NameMatch::Exact)) {
        // Refills the list from the refreshed table, so the message can say the names were read
        // just now.
        RefillNames();
        hourglass.release();
        ShowNameNotLoaded(picked, NoRecordNamed(ChemicalRecordKind, picked), NamesListed::AsReadNow);
        return;
    }
    ShowRecordUnderCursor();
}

// Runs the checks before any database work, and goes on only while InputError stays 0. A search
// that finds no record leads to the Add confirmation. A found record is compared field by field.
// When FieldsMatch comes back as -1, the user gets the MsgChemExists warning and the operation
// mode is cleared. Any other result leads to the Save message dialog.
void frmChemProp::cmdSave_Click()
{
    JudgeTypedHalfLives();
    // The checks run under the default pointer: their messages ask the user
    // to act. The search and the comparison show the hourglass of their own.
    ModelState& m = Model();
    m.InputError = 0;
    CheckFields();
    if (m.InputError != 0) {
        return;
    }
    m.DbOpMode.clear();
    m.RecordKind = ChemicalRecordKind;
    if (!Search_DB()) {
        return;
    }
    if (m.RecordFound == 0) {
        m.DbOpMode = DbOp::Add;
        ShowConfirmationDialog();
        return;
    }
    if (!CompareFields()) {
        return;
    }
    if (m.FieldsMatch == -1) {
        const int answer = MsgBox(m.Messages.MsgChemExists, std::stoi(m.Messages.MsgStyleWarn),
                                  m.Messages.TitleCannotSaveChemical);
        m.MsgAnswer = std::to_string(answer);
        m.DbOpMode.clear();
        return;
    }
    m.DbOpMode = DbOp::Save;
    ShowMessageDialog();
}

// Unlike Save, runs no field checks. A missing record asks to delete from the simulation. A
// FieldsMatch of -1 asks to delete from the database. Any other result leads to the Delete message
// dialog.
void frmChemProp::cmdDBDel_Click()
{
    JudgeTypedHalfLives();
    ModelState& m = Model();
    m.DbOpMode.clear();
    m.RecordKind = ChemicalRecordKind;
    if (!Search_DB()) {
        return;
    }
    if (m.RecordFound == 0) {
        m.DbOpMode = DbOp::DeleteFromSimulation;
        ShowConfirmationDialog();
        return;
    }
    if (!CompareFields()) {
        return;
    }
    if (m.FieldsMatch == -1) {
        m.DbOpMode = DbOp::DeleteFromDatabase;
        ShowConfirmationDialog();
        return;
    }
    m.DbOpMode = DbOp::Delete;
    ShowMessageDialog();
}
