// The failure paths both confirmation dialogs take inside their write
// transaction: each rolls back, says why and reports the operation undone.
#pragma once

#include <QString>
#include <string_view>

class DataControl;

// Gives up the transaction (if one is open) and says why nothing changed.
bool AbandonTransaction(DataControl& cursor, std::string_view kind, const QString& reason);
// Gives up the transaction because another record has the name.
bool AbandonAsDuplicate(DataControl& cursor, std::string_view kind);
// Finds the record again under the transaction and sets RecordFound; when it
// is gone, gives up the transaction with a message naming it.
bool FindAgainOrAbandon(DataControl& cursor, std::string_view kind, const QString& name);
// Commits when the writes succeeded, else (or when the commit fails) gives up.
// A commit that went into a file replaced meanwhile is reported as such.
bool CommitOrAbandon(DataControl& cursor, std::string_view kind, bool written);
