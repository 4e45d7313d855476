// Comparing the names of database records (chemicals, environments) the way
// a user reads them: letter case does not count, by full Unicode case folding
// ("STRASSE" and "straße" are one name), and blanks around a name do not count
// where the caller trims first.
#pragma once

#include <QString>

// The name in full case folding: every letter in its caseless form, with the
// one-to-many foldings (ß -> ss, ﬁ -> fi, ...) that QString::toCaseFolded
// leaves out.
QString FoldedName(const QString& name);

// Equal ignoring case; blanks count.
bool SameNameIgnoringCase(const QString& a, const QString& b);

// The name without the blanks (and other white space) around it.
QString TrimmedName(const QString& name);

// Equal ignoring case and the blanks around either name.
bool SameTrimmedNameIgnoringCase(const QString& a, const QString& b);
