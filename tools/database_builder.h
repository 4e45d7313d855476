// Builds an SQLite database file from SQL scripts (the text form of the
// property database in data/). No Qt: it runs at build time.
#pragma once

#include <string>
#include <vector>

// Runs the scripts, in order and as one transaction, into a new file at
// `target`. The file appears only when every statement succeeded: the work
// is done in a temporary file beside it that is renamed at the end. An
// existing `target` is an error (it is never overwritten).
bool BuildDatabaseFromScripts(const std::string& target, const std::vector<std::string>& scripts,
                              std::string& error);

// The same from script files.
bool BuildDatabaseFromFiles(const std::string& target, const std::vector<std::string>& files,
                            std::string& error);
