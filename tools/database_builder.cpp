/*
 * Builds an SQLite file from SQL scripts and checks an existing one for the property tables. The
 * scripts run as one transaction in a fresh temporary file beside the target, and that file is
 * moved or linked into place only when every statement and the commit succeeded. An empty target
 * counts as absent and is replaced; any other existing target stops the build with an error ending
 * in "already exists". The temporary file is removed on every path once it has been made.
 */
#include "database_builder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool RunScript(sqlite3* db, const std::string& sql, std::string& error)
{
    // sqlite3_exec runs every statement in the text, so one script may hold many; the message it
    // allocates must go back through sqlite3_free.
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        error = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool WriteDatabase(const std::string& file, const std::vector<std::string>& scripts, std::string& error)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A null handle means SQLite could not allocate one; otherwise the handle carries the
        // reason and must still be closed.
        error = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return false;
    }
    bool ok = RunScript(db, "BEGIN", error);
    // Stops at the first failing script, so `error` keeps that script's message and COMMIT is
    // never run.
    for (size_t i = 0; ok && i < scripts.size(); ++i) {
        ok = RunScript(db, scripts[i], error);
    }
    ok = ok && RunScript(db, "COMMIT", error);
    // A close failure replaces the result only when everything before succeeded, so an earlier
    // error is not overwritten.
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        error = "the file could not be closed";
        ok = false;
    }
    return ok;
}

}  // namespace

bool IsEmptyFile(const std::string& file)
{
    struct stat status {};
    // lstat does not follow links, so a symlink, even to an empty file, is not reported empty.
    return ::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

namespace {

// A temporary file of this run alone beside the target, so that two builds
// at once never write into one file; with the usual permissions, not
// mkstemp's owner-only ones.
bool MakeTemporaryBeside(const std::string& target, std::string& temporary, std::string& error)
{
    temporary = target + ".XXXXXX";
    // mkstemp replaces the six X's inside the string itself, leaving `temporary` with the real
    // name.
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        error = "cannot make a temporary file beside it: " + std::string(std::strerror(errno));
        return false;
    }
    // umask can only be read by setting it, so it is set to 0 and put back at once; with mask 022
    // the file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
    ::close(descriptor);
    return true;
}

// Puts the finished file in place in one step. A missing target is taken
// only if still missing (another build may have made it meanwhile); an
// empty one is replaced.
bool PutInPlace(const std::string& temporary, const std::string& target, std::string& error)
{
    if (IsEmptyFile(target)) {
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            error = "cannot rename " + temporary + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    // link, unlike rename, fails with EEXIST when the target exists, so a file made meanwhile is
    // never replaced.
    if (::link(temporary.c_str(), target.c_str()) != 0) {
        // This text, like the one at 102, ends with "already exists", which callers test for.
        error = errno == EEXIST ? std::string("already exists") : "cannot rename " + temporary + ": " + std::strerror(errno);
        return false;
    }
    ::unlink(temporary.c_str());
    return true;
}

}  // namespace

bool BuildDatabaseFromScripts(const std::string& target, const std::vector<std::string>& scripts,
                              std::string& error)
{
    std::error_code ec;
    // If the existence check itself fails, the target is treated as absent.
    if (std::filesystem::exists(target, ec) && !IsEmptyFile(target)) {
        error = target + " already exists";
        return false;
    }
    std::string temporary;
    if (!MakeTemporaryBeside(target, temporary, error)) {
        return false;
    }
    const bool built = WriteDatabase(temporary, scripts, error) && PutInPlace(temporary, target, error);
    // After a successful rename or link the temporary name is already gone, so this matters only
    // on failure.
    std::filesystem::remove(temporary, ec);
    return built;
}

bool HoldsPropertyTables(const std::string& file, std::string& why)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int tables = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                           "AND name IN ('Chemicals', 'Environment') COLLATE NOCASE",
                           -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        tables = sqlite3_column_int(statement, 0);
        // Table names in SQLite are case-insensitive, hence the NOCASE match; a count of 2 means
        // both are present.
        why = tables == 2 ? std::string() : std::string("it lacks the table Chemicals or Environment");
    } else {
        why = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return tables == 2;
}

bool BuildDatabaseFromFiles(const std::string& target, const std::vector<std::string>& files,
                            std::string& error)
{
    std::vector<std::string> scripts;
    for (const std::string& file : files) {
        // Every file is read before the target is touched, so an unreadable one leaves no file
        // behind.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "cannot read " + file;
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        scripts.push_back(text.str());
    }
    if (!BuildDatabaseFromScripts(target, scripts, error)) {
        error = target + ": " + error;
        return false;
    }
    return true;
}
