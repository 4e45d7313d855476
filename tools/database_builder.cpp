#include "database_builder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <sstream>

namespace {

bool RunScript(sqlite3* db, const std::string& sql, std::string& error)
{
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
        error = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return false;
    }
    bool ok = RunScript(db, "BEGIN", error);
    for (size_t i = 0; ok && i < scripts.size(); ++i) {
        ok = RunScript(db, scripts[i], error);
    }
    ok = ok && RunScript(db, "COMMIT", error);
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        error = "the file could not be closed";
        ok = false;
    }
    return ok;
}

}  // namespace

bool BuildDatabaseFromScripts(const std::string& target, const std::vector<std::string>& scripts,
                              std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(target, ec)) {
        error = target + " already exists";
        return false;
    }
    const std::string partial = target + ".partial";
    fs::remove(partial, ec);
    if (!WriteDatabase(partial, scripts, error)) {
        fs::remove(partial, ec);
        return false;
    }
    fs::rename(partial, target, ec);
    if (ec) {
        error = "cannot rename " + partial + ": " + ec.message();
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

bool BuildDatabaseFromFiles(const std::string& target, const std::vector<std::string>& files,
                            std::string& error)
{
    std::vector<std::string> scripts;
    for (const std::string& file : files) {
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
