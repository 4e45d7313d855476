// OK of the environment confirmation dialog: the operation on "Environment"
// as one transaction (search again, write every field, commit), then the
// environment window reloads itself. A failure rolls back, says so and skips
// the reload; the reference environments are never changed or deleted.
#include <QLabel>

#include "database_ops/confirm_operation.h"
#include "database_ops/db_protocol.h"
#include "database_ops/frmDbOpEnv.h"
#include "database_ops/name_search.h"
#include "database_ops/record_transaction.h"
#include "model/model.h"
#include "platform/database/data_control.h"
#include "platform/widgets/msgbox.h"

namespace {
bool Begin(DataControl& cursor)
{
    return BindEnvironmentTable(cursor) && cursor.BeginTrans() && cursor.Refresh();
}

// The shipped environments stay as shipped, whatever the letter case or
// blanks of the name they are reached by.
bool RefuseReference(DataControl& cursor, const QString& name)
{
    if (cursor.InTransaction()) {
        cursor.Rollback();
    }
    const QString prompt = QStringLiteral("\"%1\" is a reference environment of the program:\r\nit cannot be "
                                          "added, changed or deleted. Save your values under another name.")
                               .arg(name.trimmed());
    MsgBox(prompt.toStdString(), vbOKOnly + vbExclamation, "Reference Environment");
    return false;
}

// Opens the transaction and finds the record again under it, refusing a
// reference environment by the name asked for or by the stored record's own
// spelling; false, after the message, when any of that fails.
bool BeginOnRecord(DataControl& cursor, const QString& name)
{
    if (IsReferenceName(name)) {
        return RefuseReference(cursor, name);
    }
    if (!Begin(cursor)) {
        return AbandonTransaction(cursor, EnvironmentRecordKind, cursor.LastError());
    }
    if (!FindAgainOrAbandon(cursor, EnvironmentRecordKind, name)) {
        return false;
    }
    if (IsReferenceName(cursor.Field(0).toString())) {
        return RefuseReference(cursor, cursor.Field(0).toString());
    }
    return true;
}

bool WriteFields(DataControl& cursor, const frmDbOpEnv& dialog)
{
    // Every field the table lacks is named, not only the first.
    if (!cursor.HasFields(EnvironmentRecordFields())) {
        return false;
    }
    if (!cursor.SetField(QString::fromLatin1(EnvironmentNameField), dialog.lblEnvName->text())) {
        return false;
    }
    const auto& names = EnvironmentFieldNames();
    const auto& values = dialog.valuesToStore();
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        const QVariant value = values[i] ? QVariant(*values[i]) : QVariant();
        if (!cursor.SetField(QString::fromLatin1(names[i]), value)) {
            return false;
        }
    }
    return cursor.Update();
}
}  // namespace

bool frmDbOpEnv::AddRecord()
{
    DataControl& cursor = *window_.cursor;
    const QString name = lblEnvName->text();
    if (IsReferenceName(name)) {
        return RefuseReference(cursor, name);
    }
    if (!Begin(cursor)) {
        return AbandonTransaction(cursor, EnvironmentRecordKind, cursor.LastError());
    }
    if (NameTakenByAnother(cursor, name, -1)) {
        return AbandonAsDuplicate(cursor, EnvironmentRecordKind);
    }
    return CommitOrAbandon(cursor, EnvironmentRecordKind, cursor.AddNew() && WriteFields(cursor, *this));
}

bool frmDbOpEnv::ChangeRecord()
{
    DataControl& cursor = *window_.cursor;
    const QString name = lblEnvName->text();
    if (!BeginOnRecord(cursor, name)) {
        return false;
    }
    if (ChangeTakesAnothersName(cursor, name)) {
        return AbandonAsDuplicate(cursor, EnvironmentRecordKind);
    }
    return CommitOrAbandon(cursor, EnvironmentRecordKind, cursor.Edit() && WriteFields(cursor, *this));
}

bool frmDbOpEnv::DeleteRecord()
{
    DataControl& cursor = *window_.cursor;
    const QString name = lblEnvName->text();
    if (!BeginOnRecord(cursor, name)) {
        return false;
    }
    return CommitOrAbandon(cursor, EnvironmentRecordKind, cursor.Delete());
}

void frmDbOpEnv::cmdDB_OK_Click()
{
    ConfirmPendingOperation(*this, &frmDbOpEnv::UpdateEnvProp);
}

void frmDbOpEnv::UpdateEnvProp()
{
    if (window_.reload) {
        window_.reload({DoneByMode(Model().DbOpMode), lblEnvName->text()});
    }
}
