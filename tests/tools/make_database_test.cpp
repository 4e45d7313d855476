// The tool that makes the program folder's database from data/ at build time:
// it makes a missing or empty file, and leaves every other file alone.
#include <filesystem>
#include <vector>

#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

// Fixture whose target is Kesmodata.db inside a fresh scratch folder; each test runs the tool on
// that one path and reads the result back with CountRows.
class MakeDatabase : public ScratchFolder {
protected:
    std::string Command() const
    {
        // The tool gets the target first, then the three SQL scripts in the order schema,
        // chemicals, environments, each single-quoted so paths with blanks reach it whole.
        std::string command = Quoted(KESMO_MAKE_DATABASE);
        command += ' ';
        command += Quoted(target);
        for (const char* script : {"schema.sql", "chemicals.sql", "environments.sql"}) {
            command += ' ';
            command += Quoted(fs::path(KESMO_DATA_DIR) / script);
        }
        return command;
    }
    int Chemicals() const { return CountRows(target, "SELECT count(*) FROM Chemicals"); }
    int FilesInFolder() const
    {
        // Counts every entry of the scratch folder, so a temporary file left beside the target
        // makes this 2 instead of 1.
        return int(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path target;
    void SetUp() override
    {
        // The base SetUp creates the folder; target is built from it and would be empty if set
        // first.
        ScratchFolder::SetUp();
        target = folder / "Kesmodata.db";
    }
};

TEST_F(MakeDatabase, BuildsRunningAtOnceAllEndWithOneWholeDatabase)
{
    // Each round removes the target so all six runs find it missing, and starts all six before
    // reading any, so that they overlap.
    for (int round = 0; round < 4; ++round) {
        fs::remove(target);
        std::vector<FILE*> runs;
        for (int i = 0; i < 6; ++i) {
            runs.push_back(StartCommand(Command()));
        }
        for (FILE* run : runs) {
            const CommandResult result = FinishCommand(run);
            EXPECT_EQ(result.status, 0) << result.output;
        }
        // The same 21 chemicals each round show that, however the runs interleave, the target ends
        // as one complete database.
        EXPECT_EQ(Chemicals(), 21) << "round " << round;
        EXPECT_EQ(FilesInFolder(), 1) << "no temporary file is left behind";
    }
}

TEST_F(MakeDatabase, AnEmptyFileIsMadeAfresh)
{
    // An empty target counts as missing and is built afresh, with all its tables.
    WriteFileText(target, "");
    const CommandResult result = RunCommand(Command());
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(Chemicals(), 21);
    EXPECT_EQ(CountRows(target, "SELECT count(*) FROM Environment"), 3);
}

TEST_F(MakeDatabase, AnyOtherFileIsLeftAloneAndOneThatIsNoDatabaseIsWarnedOf)
{
    // 5000 bytes of 'x' are no SQLite database: the tool must leave them byte for byte and still
    // exit 0.
    const std::string garbage(5000, 'x');
    WriteFileText(target, garbage);
    CommandResult result = RunCommand(Command());
    EXPECT_EQ(result.status, 0) << "the build goes on";
    EXPECT_EQ(FileText(target), garbage);
    EXPECT_NE(result.output.find("warning"), std::string::npos) << result.output;

    // A database, but without the property tables.
    fs::remove(target);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(target.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Chemicals (ChemName TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string partial = FileText(target);
    result = RunCommand(Command());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(FileText(target), partial);
    EXPECT_NE(result.output.find("warning"), std::string::npos) << result.output;

    // The user's records: kept, and nothing to warn of.
    fs::remove(target);
    ASSERT_EQ(RunCommand(Command()).status, 0);
    ASSERT_EQ(sqlite3_open(target.c_str(), &db), SQLITE_OK);
    // Deleting every chemical but the first stands for records the user changed; the tool must
    // keep them and print no warning.
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM Chemicals WHERE rowid > 1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string users = FileText(target);
    result = RunCommand(Command());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(FileText(target), users);
    EXPECT_EQ(result.output.find("warning"), std::string::npos) << result.output;
}

}  // namespace
