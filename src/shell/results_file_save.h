// The desktop side of saving the results file: the moment of the save in the
// user's date and time forms.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <string>

#include "writers/results_file.h"

// Now, as the user's short date form and short time form write it.
SaveTimestamp SaveTimestampNow();

// The moment in the locale's short forms; a form that Latin-1 cannot hold
// (other digits, a word for the afternoon) is written as 2025-01-02 or 15:04.
SaveTimestamp SaveTimestampFor(const QDateTime& moment, const QLocale& locale);
