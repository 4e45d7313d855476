// The one name search of every window that looks a record up by its name:
// the record whose name equals the key exactly, else the first whose name
// equals it ignoring case (full Unicode case folding, done here and not by
// the database). Blanks count.
#pragma once

#include <QString>
#include <string_view>

class DataControl;

enum class NameSearch { Found, NotFound, Unreadable };

// Binds the cursor to DatabasePath and the table, reads it anew and leaves
// the cursor on the record found, or past the last record. Sets RecordFound
// (-1 found, 0 otherwise). Unreadable: the table could not be read; the
// reason is in the cursor's LastError().
NameSearch SearchByName(DataControl& cursor, const QString& table, const QString& key);

// SearchByName on the table of the record kind, under the hourglass; a table
// that cannot be read is said (ReportDatabaseNotRead) and gives false.
bool SearchOrSayUnreadable(DataControl& cursor, std::string_view kind, const QString& key);

// The same scan on the table as the cursor last read it, without binding.
NameSearch FindInCursor(DataControl& cursor, const QString& key);

// True when a record other than the one at position `except` (-1: none) has
// the name once both are trimmed of blanks and folded. Leaves the cursor
// where it was.
bool NameTakenByAnother(DataControl& cursor, const QString& key, int except);

// The Change rule of both kinds of record, for the record under the cursor:
// it may keep its own name; true when `name` would give it a spelling that
// another record has. Leaves the cursor where it was.
bool ChangeTakesAnothersName(DataControl& cursor, const QString& name);

// Leaves the cursor past the last record.
void MovePastEnd(DataControl& cursor);
// Puts the cursor back at a position it held, or past the last record when
// the table has no record there now.
void MoveBack(DataControl& cursor, int position);

// The form of a name that duplicate tests compare.
QString ComparableName(const QString& name);
