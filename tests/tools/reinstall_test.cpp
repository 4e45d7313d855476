// Installing the program folder again over an installed one: the user's
// records stay, the help files and pictures are those of the build.
#include <filesystem>

#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

using Reinstall = ScratchFolder;

TEST_F(Reinstall, KeepsTheInstalledDatabaseAndReplacesTheHelpFiles)
{
    std::string install = Quoted(KESMO_CMAKE_COMMAND);
    install += " --install ";
    install += Quoted(KESMO_BUILD_DIR);
    install += " --prefix ";
    install += Quoted(folder);
    CommandResult result = RunCommand(install);
    ASSERT_EQ(result.status, 0) << result.output;
    const fs::path database = folder / "DataFile" / "Kesmodata.db";
    ASSERT_EQ(CountRows(database, "SELECT count(*) FROM Chemicals"), 21);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO Chemicals (ChemName, Type) VALUES ('Mine', '1')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Newer than the build's copy, as after a fresh clone or a rebuilt database.
    fs::last_write_time(fs::path(KESMO_BUILD_DIR) / "bin" / "DataFile" / "Kesmodata.db",
                        fs::file_time_type::clock::now() + std::chrono::hours(1));
    fs::path helpFile;
    for (const auto& entry : fs::directory_iterator(folder / "HelpFile")) {
        if (entry.is_regular_file()) {
            helpFile = entry.path();
            break;
        }
    }
    ASSERT_FALSE(helpFile.empty());
    const std::string shipped = FileText(helpFile);
    WriteFileText(helpFile, "changed");
    fs::last_write_time(helpFile, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));

    result = RunCommand(install);
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(CountRows(database, "SELECT count(*) FROM Chemicals WHERE ChemName = 'Mine'"), 1)
        << "the user's record survives";
    EXPECT_EQ(FileText(helpFile), shipped) << "help files are those of the build";
}

}  // namespace
