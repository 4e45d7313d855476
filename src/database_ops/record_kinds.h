// What the database message dialog needs of the input window of each record
// kind: its cursor and table, its title strip and its confirmation dialog.
// A kind that is neither "Chemical" nor "Environment" has none of them.
#pragma once

#include <QString>
#include <string_view>

class DataControl;

// The input window's cursor (nullptr when the kind has none yet).
DataControl* RecordKindCursor(std::string_view kind);
QString RecordKindTable(std::string_view kind);
// Gives the input window's title strip its colour back.
void RestoreInputTitleStrip(std::string_view kind);
// Shows the confirmation dialog of the kind modally.
void ShowConfirmationDialog(std::string_view kind);
