// Running a command as the build or a user does, and a scratch folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>
#include <string>

// status holds the result of pclose; it stays -1 until a command has finished.
struct CommandResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Runs the command through the shell without waiting; "2>&1" puts its stderr into the same pipe.
// The handle goes to FinishCommand exactly once.
inline FILE* StartCommand(const std::string& command) { return popen((command + " 2>&1").c_str(), "r"); }

inline CommandResult FinishCommand(FILE* pipe)
{
    CommandResult result;
    char buffer[512];
    size_t read = 0;
    // Reads to the end before pclose, so a command with much output is not left blocked on a full
    // pipe.
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.output.append(buffer, read);
    }
    // pclose waits for the command and returns its wait status, which is 0 only for a normal exit
    // with code 0.
    result.status = pclose(pipe);
    return result;
}

inline CommandResult RunCommand(const std::string& command) { return FinishCommand(StartCommand(command)); }

// Single quotes keep the shell from splitting a path at blanks.
inline std::string Quoted(const std::filesystem::path& path)
{
    std::string quoted;
    quoted += '\'';
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

inline std::string FileText(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are, so tests can compare whole files exactly.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFileText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The number of rows a query's first column counts; -1 when the file cannot
// be read.
inline int CountRows(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    int count = -1;
    // Opened read-only, so counting never creates a missing file; count stays -1 if opening,
    // preparing or stepping fails.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            count = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    // Runs even when opening failed, since sqlite3_open_v2 can still hand back a handle that has
    // to be released.
    sqlite3_close(db);
    return count;
}

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kesmo-tools-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place with a unique name, so tests running at once get
        // separate folders.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};
