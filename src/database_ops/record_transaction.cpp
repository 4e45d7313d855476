/*
 * Handles the failure paths of a write transaction on a DataControl cursor. Each failure rolls
 * back where that is needed, reports the cause and returns false, so callers can return the result
 * directly.
 */
#include "record_transaction.h"

#include "database_ops/db_messages.h"
#include "database_ops/name_search.h"
#include "model/model.h"
#include "platform/database/data_control.h"

bool AbandonTransaction(DataControl& cursor, std::string_view kind, const QString& reason)
{
    if (cursor.InTransaction()) {
        cursor.Rollback();
    }
    ReportDatabaseNotChanged(kind, reason);
    return false;
}

bool AbandonAsDuplicate(DataControl& cursor, std::string_view kind)
{
    // This rolls back without checking, so it belongs only inside an open transaction.
    cursor.Rollback();
    ReportDuplicateName(kind);
    return false;
}

bool FindAgainOrAbandon(DataControl& cursor, std::string_view kind, const QString& name)
{
    if (FindInCursor(cursor, name) != NameSearch::Found) {
        // RecordFound follows SearchByName: -1 when found, 0 when the record is gone.
        Model().RecordFound = 0;
        return AbandonTransaction(cursor, kind, QStringLiteral("\"%1\" is no longer in the table.").arg(name));
    }
    Model().RecordFound = -1;
    return true;
}

bool CommitOrAbandon(DataControl& cursor, std::string_view kind, bool written)
{
    // When `written` is false, no commit is tried and the transaction is abandoned with the
    // cursor's last error.
    if (written && cursor.CommitTrans()) {
        return true;
    }
    // Nothing to roll back there: the commit is done, in the wrong file.
    if (written && cursor.CommittedToReplacedFile()) {
        ReportChangesInReplacedFile(kind, cursor.DatabaseName());
        return false;
    }
    return AbandonTransaction(cursor, kind, cursor.LastError());
}
