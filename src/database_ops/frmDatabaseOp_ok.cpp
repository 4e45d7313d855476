// OK of the chemical confirmation dialog: the operation on "Chemicals" as one
// transaction (search again, write every field, commit), then the chemical
// window reloads itself. A failure rolls back, says so and skips the reload.
#include <QLabel>

#include "database_ops/confirm_operation.h"
#include "database_ops/db_protocol.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/name_search.h"
#include "database_ops/record_transaction.h"
#include "model/model.h"
#include "platform/database/data_control.h"
#include "records/chem_fields.h"
#include "records/chemical_record.h"

namespace {
// Binds the cursor, takes the write lock and reads the table under it.
bool Begin(DataControl& cursor)
{
    return BindChemicalTable(cursor) && cursor.BeginTrans() && cursor.Refresh();
}

// Opens the transaction and finds the record again under it; false, after
// the message, when either fails.
bool BeginOnRecord(DataControl& cursor, const QString& name)
{
    if (!Begin(cursor)) {
        return AbandonTransaction(cursor, ChemicalRecordKind, cursor.LastError());
    }
    return FindAgainOrAbandon(cursor, ChemicalRecordKind, name);
}

bool WriteFields(DataControl& cursor, const frmDatabaseOp& dialog)
{
    const auto fields = StoredChemicalFields(dialog.recordToStore());
    // Every field the table lacks is named, not only the first.
    QStringList names;
    for (const auto& field : fields) {
        names.append(field.first);
    }
    if (!cursor.HasFields(names)) {
        return false;
    }
    for (const auto& [name, value] : fields) {
        if (!cursor.SetField(name, value)) {
            return false;
        }
    }
    return cursor.Update();
}
}  // namespace

bool frmDatabaseOp::AddRecord()
{
    DataControl& cursor = *window_.cursor;
    if (!Begin(cursor)) {
        return AbandonTransaction(cursor, ChemicalRecordKind, cursor.LastError());
    }
    if (NameTakenByAnother(cursor, Label5->text(), -1)) {
        return AbandonAsDuplicate(cursor, ChemicalRecordKind);
    }
    return CommitOrAbandon(cursor, ChemicalRecordKind, cursor.AddNew() && WriteFields(cursor, *this));
}

bool frmDatabaseOp::ChangeRecord()
{
    DataControl& cursor = *window_.cursor;
    if (!BeginOnRecord(cursor, Label5->text())) {
        return false;
    }
    if (ChangeTakesAnothersName(cursor, Label5->text())) {
        return AbandonAsDuplicate(cursor, ChemicalRecordKind);
    }
    return CommitOrAbandon(cursor, ChemicalRecordKind, cursor.Edit() && WriteFields(cursor, *this));
}

bool frmDatabaseOp::DeleteRecord()
{
    DataControl& cursor = *window_.cursor;
    if (!BeginOnRecord(cursor, Label5->text())) {
        return false;
    }
    return CommitOrAbandon(cursor, ChemicalRecordKind, cursor.Delete());
}

void frmDatabaseOp::cmdDB_OK_Click()
{
    // Anything but a write removes the chemical from the simulation only.
    std::string& mode = Model().DbOpMode;
    if (mode != DbOp::AddRenamed && mode != DbOp::Add && mode != DbOp::Change && mode != DbOp::DeleteFromDatabase) {
        mode = DbOp::DeleteFromSimulation;
    }
    ConfirmPendingOperation(*this, &frmDatabaseOp::UpdateChemProp);
}

void frmDatabaseOp::UpdateChemProp()
{
    if (window_.reload) {
        window_.reload({DoneByMode(Model().DbOpMode), Label5->text()});
    }
}
