// Builds an SQLite database file from SQL scripts (the text form of the
// property database in data/). No Qt: it runs at build time.
#pragma once

#include <string>
#include <vector>

// Runs the scripts, in order and as one transaction, into a new file at
// `target`. The file appears only when every statement succeeded: the work
// is done in a temporary file of its own beside it that is put in place at
// the end. An empty `target` holds nothing and is replaced; any other
// existing `target` is an error (it is never overwritten).
bool BuildDatabaseFromScripts(const std::string& target, const std::vector<std::string>& scripts,
                              std::string& error);

// The same from script files.
bool BuildDatabaseFromFiles(const std::string& target, const std::vector<std::string>& files,
                            std::string& error);

// True for a file of length 0.
bool IsEmptyFile(const std::string& file);

// True when `file` is an SQLite database with the tables Chemicals and
// Environment; otherwise `why` says what is wrong. Reads only.
bool HoldsPropertyTables(const std::string& file, std::string& why);
