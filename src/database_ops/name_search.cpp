/*
 * Looks records up by name through a DataControl cursor and tests names for duplicates.
 * SearchByName binds the cursor to the model's database path and the table, refreshes it and runs
 * FindInCursor, and records the outcome in the shared Model().RecordFound. SearchOrSayUnreadable
 * wraps that search in an hourglass and reports a table that cannot be read. The duplicate tests
 * compare trimmed, folded names and put the cursor back with MoveBack once they are done.
 */
#include "database_ops/name_search.h"

#include "database_ops/db_messages.h"
#include "database_ops/record_kinds.h"
#include "model/model.h"
#include "platform/database/data_control.h"
#include "platform/widgets/hourglass.h"
#include "platform/database/record_names.h"

void MovePastEnd(DataControl& cursor)
{
    // The cursor steps forward only when MoveLast has not already left it at the end.
    cursor.MoveLast();
    if (!cursor.Eof()) {
        cursor.MoveNext();
    }
}

void MoveBack(DataControl& cursor, int position)
{
    // A position the table no longer has falls back to past the end. For example, position 5 in a
    // table now holding 5 records fails 5 < 5.
    if (position >= 0 && position < cursor.RecordCount()) {
        cursor.MoveTo(position);
    } else {
        MovePastEnd(cursor);
    }
}

NameSearch FindInCursor(DataControl& cursor, const QString& key)
{
    return cursor.FindName(key, DataControl::NameMatch::ExactElseIgnoringCase) ? NameSearch::Found
                                                                                : NameSearch::NotFound;
}

NameSearch SearchByName(DataControl& cursor, const QString& table, const QString& key)
{
    // This is cleared first, so a search that fails or cannot read the table leaves RecordFound at
    // 0.
    Model().RecordFound = 0;
    cursor.SetDatabaseName(QString::fromStdString(Model().DatabasePath));
    cursor.SetRecordSource(table);
    if (!cursor.Refresh()) {
        return NameSearch::Unreadable;
    }
    const NameSearch result = FindInCursor(cursor, key);
    if (result == NameSearch::Found) {
        Model().RecordFound = -1;
    }
    return result;
}

QString ComparableName(const QString& name) { return FoldedName(TrimmedName(name)); }

bool NameTakenByAnother(DataControl& cursor, const QString& key, int except)
{
    const int kept = cursor.Position();
    const QString wanted = ComparableName(key);
    bool taken = false;
    // The loop stops at the first match. The record at `except` is skipped, and a record whose
    // name field is invalid never matches.
    for (int position = 0; position < cursor.RecordCount() && !taken; ++position) {
        if (position == except) {
            continue;
        }
        cursor.MoveTo(position);
        const QVariant stored = cursor.Field(0);
        taken = stored.isValid() && ComparableName(stored.toString()) == wanted;
    }
    MoveBack(cursor, kept);
    return taken;
}

bool ChangeTakesAnothersName(DataControl& cursor, const QString& name)
{
    // Keeping the exact stored spelling is never a duplicate. Any other spelling, including the
    // same name in different case, is compared only against the other records, because the
    // record's own position is passed as `except`.
    return cursor.Field(0).toString() != name && NameTakenByAnother(cursor, name, cursor.Position());
}

bool SearchOrSayUnreadable(DataControl& cursor, std::string_view kind, const QString& key)
{
    HourglassGuard hourglass;
    if (SearchByName(cursor, RecordKindTable(kind), key) == NameSearch::Unreadable) {
        // The hourglass is released before ReportDatabaseNotRead shows its message.
        hourglass.release();
        ReportDatabaseNotRead(kind, cursor.LastError());
        return false;
    }
    return true;
}
