// The cursor over a property database table: walking, reading fields, writes
// that touch exactly one row, transactions, and the failures a user's file
// can give (missing, read-only, locked by another program).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "database_fixture.h"
#include "platform/database/data_control.h"
#include "platform/files/file_access.h"
#include "support/as_another_user.h"
#include "support/damaged_record.h"
#include "support/interrupted_change.h"
#include "support/replaced_while_commit_waits.h"

namespace {

// The fixture supplies path, folder and Dump; a test that points path at another file makes Dump
// read that file instead.
class DataControlTest : public DatabaseFixture {
protected:
    // Binds a new control to the fixture's file and a table and loads it; a failed Refresh is
    // recorded as a test failure, but the control is still returned and used.
    std::unique_ptr<DataControl> Bound(const QString& table = QStringLiteral("Chemicals"))
    {
        auto control = std::make_unique<DataControl>();
        control->SetDatabaseName(path);
        control->SetRecordSource(table);
        EXPECT_TRUE(control->Refresh()) << control->LastError().toStdString();
        return control;
    }

    // Walks from the first record to Eof reading field 0, so it leaves the control at Eof; tests
    // that check Eof afterwards rely on that.
    static QStringList Names(DataControl& control)
    {
        QStringList names;
        for (control.MoveFirst(); !control.Eof(); control.MoveNext()) {
            names.append(control.Field(0).toString());
        }
        return names;
    }

    // A connection of another program on the same file.
    sqlite3* OtherConnection()
    {
        // Opens the file read-write without the create flag, so a missing file fails here instead
        // of appearing; the caller must close the handle.
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        return db;
    }
};

TEST_F(DataControlTest, WalksTheTableInRowidOrderBothWays)
{
    // Binding puts the cursor on the first record, so Field reads Toluene with no Move call.
    auto control = Bound();
    EXPECT_EQ(control->RecordCount(), 3);
    EXPECT_EQ(control->Field(0).toString(), QStringLiteral("Toluene"));
    EXPECT_FALSE(control->Bof());
    EXPECT_EQ(Names(*control), (QStringList{"Toluene", "Lead (Pb2+)", "Benzene"}));
    EXPECT_TRUE(control->Eof());
    // Names left the cursor at Eof, so MoveNext has nowhere to go.
    EXPECT_FALSE(control->MoveNext()) << "no step past the end";

    ASSERT_TRUE(control->MoveLast());
    EXPECT_EQ(control->Field(0).toString(), QStringLiteral("Benzene"));
    // From Benzene at position 2, three steps back pass Toluene at 0 and land before the first
    // record, where no field can be read.
    control->MovePrevious();
    control->MovePrevious();
    control->MovePrevious();
    EXPECT_TRUE(control->Bof());
    EXPECT_FALSE(control->HasCurrentRecord());
    EXPECT_FALSE(control->Field(0).isValid());

    // A record added after a deletion still comes last: rowid order, not a
    // reused slot or name order.
    ASSERT_TRUE(control->MoveTo(1));
    // Lead at position 1 goes; Aniline is then added and, read by a fresh control, follows
    // Benzene: Toluene, Benzene, Aniline.
    ASSERT_TRUE(control->Delete()) << control->LastError().toStdString();
    ASSERT_TRUE(control->AddNew());
    ASSERT_TRUE(control->SetField(QStringLiteral("ChemName"), QStringLiteral("Aniline")));
    ASSERT_TRUE(control->Update()) << control->LastError().toStdString();
    auto fresh = Bound();
    EXPECT_EQ(Names(*fresh), (QStringList{"Toluene", "Benzene", "Aniline"}));
}

TEST_F(DataControlTest, RefreshShowsWhatOthersWroteMeanwhile)
{
    auto control = Bound();
    // The cursor stands on Toluene, the first record, whose MW is 92.14 in the fixture's file.
    EXPECT_EQ(control->Field(QStringLiteral("MW")).toDouble(), 92.14);
    ASSERT_TRUE(control->Refresh());
    EXPECT_EQ(control->Field(QStringLiteral("MW")).toDouble(), 92.14);

    sqlite3* other = OtherConnection();
    // The outside write goes to the record the control stands on, so the same position must show
    // the new name and weight after Refresh.
    ASSERT_EQ(sqlite3_exec(other, "UPDATE Chemicals SET MW = 93, ChemName = 'Methylbenzene' WHERE rowid = 1", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(control->Refresh());
    EXPECT_EQ(control->Field(0).toString(), QStringLiteral("Methylbenzene"));
    EXPECT_EQ(control->Field(QStringLiteral("MW")).toDouble(), 93.0);

    // Another cursor of this program is another writer too.
    auto second = Bound();
    // The second control stands on the first record, now Methylbenzene, so its Delete leaves Lead
    // and Benzene for the first control's next Refresh.
    ASSERT_TRUE(second->Delete());
    ASSERT_TRUE(control->Refresh());
    EXPECT_EQ(Names(*control), (QStringList{"Lead (Pb2+)", "Benzene"}));
}

TEST_F(DataControlTest, EmptyTableStartsAtTheEnd)
{
    sqlite3* other = OtherConnection();
    ASSERT_EQ(sqlite3_exec(other, "DELETE FROM Chemicals", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    auto control = Bound();
    // With no rows the cursor is both before the first and after the last record, and Edit and
    // Delete find no record to act on.
    EXPECT_EQ(control->RecordCount(), 0);
    EXPECT_TRUE(control->Eof());
    EXPECT_TRUE(control->Bof());
    EXPECT_FALSE(control->Edit());
    EXPECT_FALSE(control->Delete());
}

TEST_F(DataControlTest, FieldsByPositionAndByNameInAnyLetterCase)
{
    auto control = Bound(QStringLiteral("Environment"));
    // The Environment table has 47 fields, numbered 0 to 46, so Field(47) below is one past the
    // last and yields an invalid value.
    EXPECT_EQ(control->FieldCount(), 47);
    EXPECT_EQ(control->Field(0).toString(), QStringLiteral("Pond"));
    // The environment window asks for three fields in a letter case of its own.
    const struct {
        const char* asked;
        double value;
    } cases[] = {
        {"VolFract_W_susSed", 5E-06}, {"VolFract_W_sussed", 5E-06}, {"Density_W_sussed", 2400},
        {"Density_W_fish", 1000},     {"DENSITY_W_FISH", 1000},     {"envtemp", 12},
    };
    for (const auto& c : cases) {
        // Names match whatever their letter case, and the values come back as doubles, not as
        // text.
        const QVariant value = control->Field(QString::fromLatin1(c.asked));
        EXPECT_EQ(value.typeId(), QMetaType::Double) << c.asked;
        EXPECT_EQ(value.toDouble(), c.value) << c.asked;
    }
    EXPECT_EQ(control->FieldIndex(QStringLiteral("ENVNAME")), 0);

    // An unknown name yields no value and leaves its name in LastError.
    EXPECT_FALSE(control->Field(QStringLiteral("NoSuchField")).isValid());
    EXPECT_TRUE(control->LastError().contains(QStringLiteral("NoSuchField")));
    EXPECT_FALSE(control->Field(47).isValid());
}

TEST_F(DataControlTest, AFieldWithoutValueDiffersFromZeroAndFromText)
{
    auto control = Bound();
    ASSERT_TRUE(control->MoveTo(1));  // Lead: type 2
    // Type is stored as text, so it reads as the string "2", not as a number.
    const QVariant type = control->Field(QStringLiteral("Type"));
    EXPECT_EQ(type.typeId(), QMetaType::QString);
    EXPECT_EQ(type.toString(), QStringLiteral("2"));

    // A stored 0 reads as a valid double, while a field without a value reads as an invalid
    // QVariant, so callers can tell the two apart.
    const QVariant kaw = control->Field(QStringLiteral("Kaw"));
    EXPECT_TRUE(kaw.isValid());
    EXPECT_EQ(kaw.typeId(), QMetaType::Double);
    EXPECT_EQ(kaw.toDouble(), 0.0);

    EXPECT_FALSE(control->Field(QStringLiteral("S")).isValid()) << "a type-2 record has no solubility";
    EXPECT_FALSE(control->Field(QStringLiteral("Kwat_air")).isValid());
    EXPECT_EQ(control->Field(QStringLiteral("HLAir_h")).toDouble(), 1E+11);
}

TEST_F(DataControlTest, AddNewStoresOneRowWithExactlyTheFieldsSet)
{
    const auto before = Dump("Chemicals");
    auto control = Bound();
    ASSERT_TRUE(control->AddNew());
    ASSERT_TRUE(control->SetField(QStringLiteral("ChemName"), QStringLiteral("Atrazine")));
    ASSERT_TRUE(control->SetField(QStringLiteral("Type"), QStringLiteral("1")));
    // SetField finds field names in any letter case too, and the 0.0 set next must later read back
    // as a value.
    ASSERT_TRUE(control->SetField(QStringLiteral("mw"), 215.68));
    ASSERT_TRUE(control->SetField(QStringLiteral("VP"), 3.85E-05));
    ASSERT_TRUE(control->SetField(QStringLiteral("LogKow"), 0.0));
    // An unknown field is refused on its own; the pending record keeps the fields already set, and
    // Update still stores them.
    EXPECT_FALSE(control->SetField(QStringLiteral("NoSuchField"), 1.0));
    ASSERT_TRUE(control->Update()) << control->LastError().toStdString();

    // The cursor stands on the new record.
    EXPECT_EQ(control->Field(0).toString(), QStringLiteral("Atrazine"));
    // Three rows plus the new one.
    EXPECT_EQ(control->RecordCount(), 4);

    const auto after = Dump("Chemicals");
    ASSERT_EQ(after.size(), before.size() + 1);
    // std::equal compares only as many rows as before held, so this checks the old rows come out
    // unchanged and first, with the one new row after them.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));

    auto fresh = Bound();
    ASSERT_TRUE(fresh->MoveLast());
    EXPECT_EQ(fresh->Field(QStringLiteral("Type")).toString(), QStringLiteral("1"));
    EXPECT_EQ(fresh->Field(QStringLiteral("MW")).toDouble(), 215.68);
    EXPECT_EQ(fresh->Field(QStringLiteral("VP")).toDouble(), 3.85E-05);
    EXPECT_TRUE(fresh->Field(QStringLiteral("LogKow")).isValid()) << "0 is a value";
    EXPECT_FALSE(fresh->Field(QStringLiteral("S")).isValid()) << "a field not set stays without value";
}

TEST_F(DataControlTest, EditAndDeleteTouchOnlyTheCurrentRow)
{
    const auto before = Dump("Chemicals");
    auto control = Bound();
    ASSERT_TRUE(control->MoveTo(1));
    ASSERT_TRUE(control->Edit());
    // KAW finds the field Kaw; an empty QVariant stores no value, so Ksoil_wat reads as invalid
    // afterwards.
    ASSERT_TRUE(control->SetField(QStringLiteral("KAW"), 0.5));
    ASSERT_TRUE(control->SetField(QStringLiteral("Ksoil_wat"), QVariant()));
    EXPECT_EQ(control->Field(QStringLiteral("Kaw")).toDouble(), 0.5) << "reads see the edit buffer";
    ASSERT_TRUE(control->Update()) << control->LastError().toStdString();
    // Update leaves the cursor on the edited record.
    EXPECT_EQ(control->Position(), 1);

    auto changed = Dump("Chemicals");
    ASSERT_EQ(changed.size(), before.size());
    // Rows 0 and 2 of the dump are untouched; only row 1, Lead, differs.
    EXPECT_EQ(changed[0], before[0]);
    EXPECT_NE(changed[1], before[1]);
    EXPECT_EQ(changed[2], before[2]);
    auto fresh = Bound();
    ASSERT_TRUE(fresh->MoveTo(1));
    EXPECT_EQ(fresh->Field(QStringLiteral("Kaw")).toDouble(), 0.5);
    EXPECT_FALSE(fresh->Field(QStringLiteral("Ksoil_wat")).isValid());
    EXPECT_EQ(fresh->Field(QStringLiteral("Ksed_wat")).toDouble(), 1.3E+05) << "untouched field kept";

    // CancelUpdate drops the pending change.
    ASSERT_TRUE(control->Edit());
    ASSERT_TRUE(control->SetField(QStringLiteral("MW"), 1.0));
    // CancelUpdate ends the edit, so the next Update has nothing pending and fails without
    // writing; the file still matches changed.
    control->CancelUpdate();
    EXPECT_FALSE(control->Update());
    EXPECT_EQ(Dump("Chemicals"), changed);

    // Delete removes that row alone and moves on to the next record.
    ASSERT_TRUE(control->Delete()) << control->LastError().toStdString();
    // After deleting Lead at position 1, Benzene moves up and becomes the current record.
    EXPECT_EQ(control->Field(0).toString(), QStringLiteral("Benzene"));
    const auto deleted = Dump("Chemicals");
    EXPECT_EQ(deleted, (std::vector<std::string>{changed[0], changed[2]}));
}

TEST_F(DataControlTest, ARecordRemovedBySomeoneElseIsNotSilentlyLost)
{
    auto control = Bound();
    ASSERT_TRUE(control->MoveTo(1));
    // The control now holds all of Lead's fields; the outside delete below then removes both Lead
    // and Benzene from the file.
    ASSERT_TRUE(control->ReadRecord());  // Lead read whole, Benzene not yet
    sqlite3* other = OtherConnection();
    ASSERT_EQ(sqlite3_exec(other, "DELETE FROM Chemicals WHERE ChemName <> 'Toluene'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    const auto before = Dump("Chemicals");

    // Read before it went: the change is refused when stored.
    ASSERT_TRUE(control->Edit());
    ASSERT_TRUE(control->SetField(QStringLiteral("MW"), 1.0));
    // The edit buffer still holds Lead's fields, but the row is gone from the file, so storing it
    // must fail rather than write nothing and report success.
    EXPECT_FALSE(control->Update()) << "a change of a vanished record is a failure";
    EXPECT_FALSE(control->LastError().isEmpty());
    control->CancelUpdate();
    EXPECT_FALSE(control->Delete());

    // Not read yet: reading it says so, rather than showing empty fields.
    ASSERT_TRUE(control->MoveTo(2));
    // The name from the earlier listing is still shown, but reading the whole record fails because
    // the row has gone.
    EXPECT_EQ(control->Field(0).toString(), QStringLiteral("Benzene"));
    EXPECT_FALSE(control->ReadRecord());
    EXPECT_TRUE(control->LastError().contains(QStringLiteral("no longer")));
    EXPECT_FALSE(control->Field(QStringLiteral("MW")).isValid());
    EXPECT_FALSE(control->Edit());
    // None of the refused writes changed the file.
    EXPECT_EQ(Dump("Chemicals"), before);
}

TEST_F(DataControlTest, RollbackLeavesTheTableAsItWasAndCommitKeepsTheWrites)
{
    const auto before = Dump("Chemicals");
    auto control = Bound();
    ASSERT_TRUE(control->BeginTrans()) << control->LastError().toStdString();
    // A second BeginTrans while one is open is refused.
    EXPECT_FALSE(control->BeginTrans()) << "no nested transaction";
    {
        // Nobody else can write between our search and our writes.
        sqlite3* other = OtherConnection();
        // Another connection cannot write right after BeginTrans, before any write of ours, so the
        // transaction holds the write lock from its start.
        EXPECT_EQ(sqlite3_exec(other, "DELETE FROM Chemicals", nullptr, nullptr, nullptr), SQLITE_BUSY);
        sqlite3_close(other);
    }
    ASSERT_TRUE(control->Refresh());  // the search again, inside the transaction
    ASSERT_TRUE(control->Edit());
    ASSERT_TRUE(control->SetField(QStringLiteral("MW"), 1.0));
    ASSERT_TRUE(control->Update());
    ASSERT_TRUE(control->AddNew());
    ASSERT_TRUE(control->SetField(0, QStringLiteral("Ghost")));
    ASSERT_TRUE(control->Update());
    ASSERT_TRUE(control->MoveTo(1));
    ASSERT_TRUE(control->Delete());
    // Three records plus Ghost minus Lead still gives three.
    EXPECT_EQ(control->RecordCount(), 3);
    // Rollback undoes the edit, the addition and the deletion in the file and makes the control
    // re-read the table.
    ASSERT_TRUE(control->Rollback()) << control->LastError().toStdString();

    EXPECT_EQ(Dump("Chemicals"), before);
    EXPECT_EQ(Names(*control), (QStringList{"Toluene", "Lead (Pb2+)", "Benzene"})) << "the cursor re-read the table";
    // After a rollback no transaction is open, so there is nothing to commit.
    EXPECT_FALSE(control->CommitTrans()) << "nothing left to commit";

    ASSERT_TRUE(control->BeginTrans());
    ASSERT_TRUE(control->MoveFirst());
    ASSERT_TRUE(control->Edit());
    ASSERT_TRUE(control->SetField(QStringLiteral("MW"), 92.5));
    ASSERT_TRUE(control->Update());
    // Only a committed change reaches a fresh control.
    ASSERT_TRUE(control->CommitTrans()) << control->LastError().toStdString();
    auto fresh = Bound();
    EXPECT_EQ(fresh->Field(QStringLiteral("MW")).toDouble(), 92.5);
}

TEST_F(DataControlTest, HostileNamesAreStoredAndFoundAsTyped)
{
    // Quotes, SQL fragments, LIKE wildcards, non-ASCII letters differing only by case, and padding
    // blanks; each name must come back verbatim, after the three original records.
    const QStringList names = {
        QStringLiteral("2,2',4,4'-tetrachlorobiphenyl"),
        QStringLiteral("x'); DROP TABLE Chemicals;--"),
        QStringLiteral("%_"),
        QStringLiteral("\"; DELETE FROM Chemicals; --"),
        QStringLiteral("Äthanol"),
        QStringLiteral("äthanol"),
        QStringLiteral("  padded  "),
    };
    auto control = Bound();
    for (const QString& name : names) {
        ASSERT_TRUE(control->AddNew());
        ASSERT_TRUE(control->SetField(QStringLiteral("ChemName"), name));
        ASSERT_TRUE(control->Update()) << name.toStdString() << ": " << control->LastError().toStdString();
    }
    auto fresh = Bound();
    // The two names differing only in the case of their first letter are both kept, as are the
    // blanks around "padded".
    EXPECT_EQ(Names(*fresh), QStringList({"Toluene", "Lead (Pb2+)", "Benzene"}) + names);
}

TEST_F(DataControlTest, FindNameTakesTheFirstMatchInTableOrder)
{
    auto control = Bound();
    // Five names are added after the three records, at positions 3 to 7, followed by a record
    // without a name at position 8.
    for (const char* name : {"äthanol", "Äthanol", "STRASSE", "%_", "Benzene "}) {
        ASSERT_TRUE(control->AddNew());
        ASSERT_TRUE(control->SetField(0, QString::fromUtf8(name)));
        ASSERT_TRUE(control->Update());
    }
    ASSERT_TRUE(control->AddNew());  // a record without a name matches nothing
    ASSERT_TRUE(control->Update());
    using Match = DataControl::NameMatch;
    // Table: Toluene, Lead (Pb2+), Benzene, äthanol, Äthanol, STRASSE, %_, "Benzene ", (no name).
    const struct {
        // Exact finds Äthanol at 4; IgnoringCase stops at the earlier äthanol at 3;
        // ExactElseIgnoringCase prefers the exact match at 4, and for ÄTHANOL, which has no exact
        // match, falls back to 3.
        const char* name;
        Match match;
        int position;  // -1: not found
    } cases[] = {
        {"Äthanol", Match::Exact, 4},
        {"Äthanol", Match::IgnoringCase, 3},
        {"Äthanol", Match::ExactElseIgnoringCase, 4},
        {"ÄTHANOL", Match::ExactElseIgnoringCase, 3},
        {"ÄTHANOL", Match::Exact, -1},
        {"straße", Match::IgnoringCase, 5},
        {"BENZENE", Match::IgnoringCase, 2},
        {"Benzene ", Match::ExactElseIgnoringCase, 7},
        {"%", Match::IgnoringCase, -1},
        {"", Match::IgnoringCase, -1},
        {"Pyrene", Match::ExactElseIgnoringCase, -1},
    };
    // straße matches STRASSE only if case folding turns ß into ss; "Benzene " with its trailing
    // blank is found only at 7; "%" is taken literally, and an empty name does not match the
    // nameless record.
    for (const auto& c : cases) {
        const bool found = control->FindName(QString::fromUtf8(c.name), c.match);
        EXPECT_EQ(found, c.position >= 0) << c.name << " " << int(c.match);
        if (c.position >= 0) {
            EXPECT_EQ(control->Position(), c.position) << c.name << " " << int(c.match);
        } else {
            // A failed search leaves the cursor at Eof, not on the record it stood on before.
            EXPECT_TRUE(control->Eof()) << c.name;
        }
    }
}

TEST_F(DataControlTest, OnlyTablesAndFieldsOfTheFileCanBeNamed)
{
    const auto before = Dump("Chemicals");
    // An unknown table, a table name with SQL appended, and SQLite's schema table are each refused
    // at Refresh, leaving no records and nothing to add to.
    for (const char* table : {"NoSuchTable", "Chemicals\"; DROP TABLE Chemicals; --", "sqlite_master"}) {
        DataControl control;
        control.SetDatabaseName(path);
        control.SetRecordSource(QString::fromLatin1(table));
        EXPECT_FALSE(control.Refresh()) << table;
        EXPECT_FALSE(control.LastError().isEmpty());
        EXPECT_EQ(control.RecordCount(), 0);
        EXPECT_FALSE(control.AddNew()) << "nothing to write into";
    }
    // A table name in another letter case is the same table.
    auto control = Bound(QStringLiteral("chemicals"));
    // "chemicals" in lower case binds the Chemicals table with its three records.
    EXPECT_EQ(control->RecordCount(), 3);
    ASSERT_TRUE(control->AddNew());
    // A field name carrying SQL is refused like any other unknown name, and the file stays as it
    // was.
    EXPECT_FALSE(control->SetField(QStringLiteral("MW\" = 0; --"), 1.0));
    EXPECT_EQ(Dump("Chemicals"), before);

    // A record's fields asked for at once: each one the table lacks is named.
    EXPECT_TRUE(control->HasFields({QStringLiteral("mw"), QStringLiteral("LOGKOW")}));
    // MW is found, so the message names only Remarks and Kow, in the order asked.
    EXPECT_FALSE(control->HasFields({QStringLiteral("MW"), QStringLiteral("Remarks"), QStringLiteral("Kow")}));
    EXPECT_EQ(control->LastError().toStdString(), "The table has no fields \"Remarks\", \"Kow\".");
}

TEST_F(DataControlTest, AMissingFileIsReportedAndNeverCreated)
{
    // An absent file, a file in an absent folder and an empty path; the attempt to open none of
    // them may create it.
    for (const QString& missing : {folder.filePath(QStringLiteral("absent.db")),
                                   folder.filePath(QStringLiteral("no folder/absent.db")), QString()}) {
        DataControl control;
        control.SetDatabaseName(missing);
        control.SetRecordSource(QStringLiteral("Chemicals"));
        EXPECT_FALSE(control.Refresh());
        EXPECT_FALSE(control.LastError().isEmpty());
        // A failed Refresh leaves the cursor at Eof and allows no transaction.
        EXPECT_TRUE(control.Eof());
        EXPECT_FALSE(control.BeginTrans());
        EXPECT_FALSE(QFile::exists(missing)) << missing.toStdString();
    }
    // The file going away after it was opened is reported too.
    auto control = Bound();
    // Rebinding a loaded control to another path takes effect at the next Refresh, which must fail
    // without creating gone.db.
    control->SetDatabaseName(folder.filePath(QStringLiteral("gone.db")));
    EXPECT_FALSE(control->Refresh());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("gone.db"))));
}

// A path that names something other than a database file is reported as
// what it is, not as a file that is not there.
TEST_F(DataControlTest, APathThatNamesNoFileSaysWhatItNamesInstead)
{
    const QString aFolder = folder.filePath(QStringLiteral("DataFile"));
    ASSERT_TRUE(QDir().mkpath(aFolder));
    const QString loop = folder.filePath(QStringLiteral("loop.db"));
    // A link that points at itself, so resolving it loops.
    ASSERT_EQ(::symlink(loop.toUtf8().constData(), loop.toUtf8().constData()), 0);
    const QString dangling = folder.filePath(QStringLiteral("dangling.db"));
    ASSERT_EQ(::symlink(folder.filePath(QStringLiteral("gone.db")).toUtf8().constData(), dangling.toUtf8().constData()),
              0);
    const struct {
        const char* what;
        QString path;
        const char* reason;
    } cases[] = {
        {"a folder", aFolder, "is a folder, not a database file"},
        {"a symbolic link that loops", loop, "Too many levels of symbolic links"},
        {"a symbolic link to nothing", dangling, "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataControl control;
        control.SetDatabaseName(c.path);
        control.SetRecordSource(QStringLiteral("Chemicals"));
        EXPECT_FALSE(control.Refresh());
        const std::string error = control.LastError().toStdString();
        // The message must give both the reason and the path as given, so the user sees which file
        // was meant.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path.toStdString()), std::string::npos) << error;
        EXPECT_FALSE(control.BeginTrans());
    }
    EXPECT_TRUE(QFileInfo(aFolder).isDir()) << "the folder is left as it was";
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("gone.db")))) << "nothing is created";
}

TEST_F(DataControlTest, FolderNamesWithBlanksAndUrlCharactersOpen)
{
    // The folder name holds a blank, '#', '?', a percent escape and a non-ASCII letter, all of
    // which mean something in a URL; the path must still open as a plain file path.
    const QString odd = folder.filePath(QStringLiteral("Kesmo data #1?%20 Ä"));
    ASSERT_TRUE(QDir().mkpath(odd));
    const QString copy = odd + QStringLiteral("/Kesmodata.db");
    ASSERT_TRUE(QFile::copy(path, copy));
    DataControl control;
    control.SetDatabaseName(copy);
    control.SetRecordSource(QStringLiteral("Chemicals"));
    ASSERT_TRUE(control.Refresh()) << control.LastError().toStdString();
    // Deletes the first record; pointing path at the copy lets Dump confirm that two rows are
    // left.
    ASSERT_TRUE(control.Delete()) << control.LastError().toStdString();
    path = copy;
    EXPECT_EQ(Dump("Chemicals").size(), 2u);
}

TEST_F(DataControlTest, AReadOnlyFileReadsButRefusesEveryWrite)
{
    // Read bits only, for owner, group and others.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const auto before = Dump("Chemicals");
    auto control = Bound();
    EXPECT_EQ(control->RecordCount(), 3);

    // Edit and AddNew only fill a buffer and succeed; the refusal comes when Update writes, while
    // Delete and BeginTrans are refused at once.
    ASSERT_TRUE(control->Edit());
    ASSERT_TRUE(control->SetField(QStringLiteral("MW"), 1.0));
    EXPECT_FALSE(control->Update());
    EXPECT_FALSE(control->LastError().isEmpty());
    control->CancelUpdate();
    ASSERT_TRUE(control->AddNew());
    ASSERT_TRUE(control->SetField(0, QStringLiteral("New")));
    EXPECT_FALSE(control->Update());
    control->CancelUpdate();
    EXPECT_FALSE(control->Delete());
    EXPECT_FALSE(control->BeginTrans());
    EXPECT_EQ(Dump("Chemicals"), before);
}

TEST_F(DataControlTest, ATableLockedByAnotherProgramGivesAnErrorNotAHang)
{
    const auto before = Dump("Chemicals");
    auto control = Bound();
    sqlite3* other = OtherConnection();

    // Another program writing: we can still read, but not write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Chemicals SET MW = 1", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The clock spans both lock phases; the bound below checks that the control gives up on a lock
    // instead of waiting indefinitely.
    QElapsedTimer clock;
    clock.start();
    // The other program holds a write lock with its change uncommitted, so a read still works and
    // shows the committed MW of 92.14.
    EXPECT_TRUE(control->Refresh());
    EXPECT_EQ(control->Field(QStringLiteral("MW")).toDouble(), 92.14) << "the other program's write is not ours";
    EXPECT_FALSE(control->BeginTrans());
    EXPECT_FALSE(control->LastError().isEmpty());
    ASSERT_TRUE(control->Edit());
    ASSERT_TRUE(control->SetField(QStringLiteral("MW"), 2.0));
    EXPECT_FALSE(control->Update());
    control->CancelUpdate();
    EXPECT_FALSE(control->Delete());

    // Another program holding the file exclusively: not even a read.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Under the other connection's exclusive lock, even reading is refused.
    EXPECT_FALSE(control->Refresh());
    EXPECT_FALSE(control->LastError().isEmpty());
    EXPECT_LT(clock.elapsed(), 60'000) << "gave up instead of waiting for ever";
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    EXPECT_EQ(Dump("Chemicals"), before);
    // Once the rollback has released the lock, the same control reads again without being rebuilt.
    EXPECT_TRUE(control->Refresh()) << "usable again once the lock is gone";
}

TEST_F(DataControlTest, AFileThatCannotBeReadGivesSQLitesOwnReason)
{
    const QByteArray intact = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The file must be well over 4096 bytes, so that keeping only its first 4096 below really cuts
    // away table data.
    ASSERT_GT(intact.size(), 8192);
    const struct {
        const char* what;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"garbage", QByteArray(20000, 'x'), "file is not a database"},
        // The header and the schema page survive; the tables' pages are gone.
        {"truncated", intact.left(4096), "database disk image is malformed"},
    };
    for (const auto& c : cases) {
        const QString damaged = folder.filePath(QString::fromLatin1(c.what) + QStringLiteral(".db"));
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        DataControl control;
        control.SetDatabaseName(damaged);
        control.SetRecordSource(QStringLiteral("Chemicals"));
        EXPECT_FALSE(control.Refresh()) << c.what;
        // The error must carry SQLite's own reason, not a Qt message about a parameter count, both
        // for a file of garbage and for one cut short.
        EXPECT_TRUE(control.LastError().contains(QLatin1String(c.reason))) << c.what << ": "
                                                                            << control.LastError().toStdString();
        EXPECT_FALSE(control.LastError().contains(QLatin1String("Parameter count"))) << c.what;
        // A file that cannot be read offers no records.
        EXPECT_EQ(control.RecordCount(), 0) << c.what;
    }

    // Another program holding the file exclusively, before our first read.
    sqlite3* other = OtherConnection();
    // The lock is taken before the control's first read, so Refresh fails on the lock itself with
    // SQLite's "database is locked".
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    DataControl control;
    control.SetDatabaseName(path);
    control.SetRecordSource(QStringLiteral("Chemicals"));
    EXPECT_FALSE(control.Refresh());
    EXPECT_TRUE(control.LastError().contains(QLatin1String("database is locked"))) << control.LastError().toStdString();
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Once the lock is released, the same control loads normally.
    EXPECT_TRUE(control.Refresh()) << control.LastError().toStdString();
}

// A failing disk can spoil one record and leave the rest: the names read,
// that record does not, and SQLite's reason reaches the user word for word,
// in a sentence of its own rather than run into Qt's words.
TEST_F(DataControlTest, ADamagedRecordFailsAloneWithSQLitesReasonAsASentence)
{
    // Only the Lead record is spoiled; the names of all three still list, so the damage shows only
    // when the whole record is read.
    ASSERT_TRUE(DamageRecord(path, "Chemicals", "ChemName", "Lead (Pb2+)"));
    auto control = Bound();
    EXPECT_EQ(Names(*control), (QStringList{"Toluene", "Lead (Pb2+)", "Benzene"}));

    ASSERT_TRUE(control->MoveTo(1));
    EXPECT_FALSE(control->ReadRecord());
    const QString reason = control->LastError();
    const std::string shown = reason.toStdString();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("The record \"Lead (Pb2+)\" cannot be read. "))) << shown;
    EXPECT_TRUE(reason.endsWith(QStringLiteral(" SQLite reports: database disk image is malformed."))) << shown;
    // SQLite's reason must end in a full stop of its own; "malformed Unable" would mean it ran
    // straight into the following text.
    EXPECT_FALSE(reason.contains(QStringLiteral("malformed Unable"))) << shown;
    EXPECT_FALSE(control->Field(QStringLiteral("MW")).isValid());

    // The records on either side of the damaged one still read whole.
    for (int other : {0, 2}) {
        ASSERT_TRUE(control->MoveTo(other));
        EXPECT_TRUE(control->ReadRecord()) << control->LastError().toStdString();
        EXPECT_TRUE(control->Field(QStringLiteral("MW")).isValid());
    }
}

// As a backup restore or a sync tool does: a new file renamed over the old.
TEST_F(DataControlTest, AFileReplacedUnderneathIsReadAndWrittenAnew)
{
    auto control = Bound();
    ASSERT_EQ(control->RecordCount(), 3);
    const QString replacement = folder.filePath(QStringLiteral("restored.db"));
    ASSERT_TRUE(QFile::copy(path, replacement));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(replacement.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "INSERT INTO Chemicals (ChemName) VALUES ('Restored')", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Renaming over path puts a different file, holding one extra record, in place of the file the
    // control opened.
    ASSERT_EQ(std::rename(replacement.toUtf8().constData(), path.toUtf8().constData()), 0);

    // Refresh follows the path to the new file, so Restored shows as a fourth name.
    ASSERT_TRUE(control->Refresh()) << control->LastError().toStdString();
    EXPECT_EQ(Names(*control), (QStringList{"Toluene", "Lead (Pb2+)", "Benzene", "Restored"}));
    ASSERT_TRUE(control->BeginTrans()) << control->LastError().toStdString();
    ASSERT_TRUE(control->Refresh());
    ASSERT_TRUE(control->FindName(QStringLiteral("Restored"), DataControl::NameMatch::Exact));
    ASSERT_TRUE(control->Edit());
    ASSERT_TRUE(control->SetField(QStringLiteral("MW"), 12.5));
    ASSERT_TRUE(control->Update()) << control->LastError().toStdString();
    ASSERT_TRUE(control->CommitTrans()) << control->LastError().toStdString();
    auto fresh = Bound();
    ASSERT_TRUE(fresh->FindName(QStringLiteral("Restored"), DataControl::NameMatch::Exact));
    EXPECT_EQ(fresh->Field(QStringLiteral("MW")).toDouble(), 12.5) << "the change is in the new file";

    // A record read from the old file is not written into the new one by its
    // place there.
    ASSERT_TRUE(control->MoveFirst());
    ASSERT_TRUE(control->ReadRecord());
    ASSERT_TRUE(control->Edit());
    ASSERT_TRUE(control->SetField(QStringLiteral("MW"), 1.0));
    // The copy made here holds the same rows as the file at path, so Update's refusal must come
    // from the file having been replaced, not from any change in its rows.
    ASSERT_TRUE(QFile::copy(path, replacement));
    ASSERT_EQ(std::rename(replacement.toUtf8().constData(), path.toUtf8().constData()), 0);
    const auto before = Dump("Chemicals");
    EXPECT_FALSE(control->Update());
    // The message says the file was replaced, and neither Update nor Delete changed the new file.
    EXPECT_TRUE(control->LastError().contains(QLatin1String("replaced"))) << control->LastError().toStdString();
    control->CancelUpdate();
    EXPECT_FALSE(control->Delete());
    EXPECT_EQ(Dump("Chemicals"), before);
}

// A backup restore while another program reads: our COMMIT waits for the
// reader's lock, and the restore renames its file over ours meanwhile.
TEST_F(DataControlTest, ACommitThatWentIntoAFileReplacedWhileItWaitedIsNoSuccess)
{
    const auto before = Dump("Chemicals");
    const QString replacement = folder.filePath(QStringLiteral("restored.db"));
    ASSERT_TRUE(QFile::copy(path, replacement));
    const QString earlier = folder.filePath(QStringLiteral("earlier.db"));  // the replaced file, kept to look into
    // A hard link keeps the file about to be replaced reachable as earlier.db, so its content can
    // be checked after the rename.
    ASSERT_EQ(link(path.toUtf8().constData(), earlier.toUtf8().constData()), 0);

    auto control = Bound();
    ASSERT_TRUE(control->BeginTrans()) << control->LastError().toStdString();
    ASSERT_TRUE(control->Refresh());
    ASSERT_TRUE(control->Delete()) << control->LastError().toStdString();
    {
        ReplacedWhileCommitWaits restore(path, replacement);
        EXPECT_FALSE(control->CommitTrans());
        // Unless the rename happened while the commit waited, the failure above would prove
        // nothing about a replaced file.
        ASSERT_TRUE(restore.Replaced()) << "the commit never waited for the reader";
    }
    // The commit did reach the old file, as earlier.db shows below, yet it counts as a failure;
    // the control ends the transaction and drops the rows it read from that file.
    EXPECT_TRUE(control->CommittedToReplacedFile());
    EXPECT_TRUE(control->LastError().contains(QLatin1String("replaced"))) << control->LastError().toStdString();
    EXPECT_FALSE(control->InTransaction()) << "nothing is left to roll back";
    EXPECT_EQ(control->RecordCount(), 0) << "nothing of the replaced file is offered";
    EXPECT_EQ(Dump("Chemicals"), before) << "the file at the path is as the restore left it";
    path = earlier;
    // Two rows: the deletion landed in the replaced file, which the rename had already taken off
    // the path.
    EXPECT_EQ(Dump("Chemicals").size(), 2u) << "the delete went into the replaced file";
    // Dump reads whatever path names, so path is set back to the fixture's file for the steps that
    // follow.
    path = folder.filePath(QStringLiteral("Kesmodata.db"));

    // The current file is read and written from then on.
    ASSERT_TRUE(control->Refresh()) << control->LastError().toStdString();
    // After Refresh the control reads the file now at path, with all three rows.
    EXPECT_EQ(control->RecordCount(), 3);
    ASSERT_TRUE(control->BeginTrans()) << control->LastError().toStdString();
    ASSERT_TRUE(control->Delete()) << control->LastError().toStdString();
    // A commit into the file still at path counts as a normal success.
    ASSERT_TRUE(control->CommitTrans()) << control->LastError().toStdString();
    EXPECT_FALSE(control->CommittedToReplacedFile());
    EXPECT_EQ(Dump("Chemicals").size(), 2u);
}

TEST_F(DataControlTest, AFileRemovedUnderneathIsReportedGoneAndNeverCreated)
{
    const QString spare = folder.filePath(QStringLiteral("spare.db"));
    ASSERT_TRUE(QFile::copy(path, spare));
    auto control = Bound();
    ASSERT_TRUE(control->MoveTo(1));
    // The file is removed while the control stands on Lead.
    ASSERT_EQ(std::remove(path.toUtf8().constData()), 0);
    EXPECT_FALSE(control->Refresh());
    EXPECT_TRUE(control->LastError().contains(QLatin1String("does not exist"))) << control->LastError().toStdString();
    // Nothing from the removed file stays readable, not even the record the cursor stood on.
    EXPECT_EQ(control->RecordCount(), 0) << "nothing of the removed file is offered";
    EXPECT_FALSE(control->Field(QStringLiteral("MW")).isValid());
    EXPECT_FALSE(control->BeginTrans());
    EXPECT_FALSE(QFile::exists(path));

    // Removed between the search and the write.
    ASSERT_TRUE(QFile::rename(spare, path));
    ASSERT_TRUE(control->Refresh()) << control->LastError().toStdString();
    ASSERT_TRUE(control->AddNew());
    ASSERT_TRUE(control->SetField(0, QStringLiteral("Orphan")));
    // Removed after AddNew and before Update, so the failure comes at the write, and still no file
    // is created.
    ASSERT_EQ(std::remove(path.toUtf8().constData()), 0);
    EXPECT_FALSE(control->Update());
    EXPECT_TRUE(control->LastError().contains(QLatin1String("does not exist"))) << control->LastError().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// Whether a file may be written is the system's judgement for this process's
// user and groups, not the owner's write bit. The judgement is made in a
// child that takes another user's identity, so that it also means something
// when the tests run as an administrator.
TEST_F(DataControlTest, WritePermissionIsTheSystemsJudgementForThisUser)
{
    // Owner read only, group read and write, others read only.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther));  // 0464
    // An administrator may write it: the group's bit is set.
    auto control = Bound();
    ASSERT_TRUE(control->BeginTrans()) << control->LastError().toStdString();
    ASSERT_TRUE(control->Delete()) << control->LastError().toStdString();
    ASSERT_TRUE(control->CommitTrans()) << control->LastError().toStdString();
    // One delete leaves two of the three rows.
    EXPECT_EQ(Dump("Chemicals").size(), 2u);
    // Nobody at all may write a file with no write bit, an administrator neither.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // MayWriteFile is asked directly: with no write bit anywhere it answers no, even for a process
    // running as an administrator.
    EXPECT_FALSE(MayWriteFile(path));

    if (geteuid() != 0) {
        GTEST_SKIP() << "taking another user's identity needs an administrator";
    }
    constexpr uid_t kOwner = 4711;
    constexpr gid_t kGroup = 4712;
    constexpr gid_t kOtherGroup = 4713;
    ASSERT_EQ(chown(path.toUtf8().constData(), kOwner, kGroup), 0);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther));
    // The folder must let the others reach the file.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7755)));
    // POSIX checks the owner class before the group: the owner gets only read although the group
    // may write, while a group member may write.
    const struct {
        const char* who;
        uid_t user;
        gid_t group;
        bool mayWrite;
    } cases[] = {
        {"a member of the file's group", 4720, kGroup, true},
        {"the owner, whose own bit is clear", kOwner, kOtherGroup, false},
        {"anybody else", 4721, kOtherGroup, false},
    };
    for (const auto& c : cases) {
        // AsAnotherUser yields nothing if the identity could not be taken, otherwise the lambda's
        // string, which is empty when MayWriteFile gave the expected answer.
        const std::optional<std::string> fault = AsAnotherUser(c.user, c.group, [&]() -> std::string {
            return MayWriteFile(path) == c.mayWrite ? "" : "judged the other way";
        });
        if (!fault) {
            GTEST_SKIP() << "this system does not let a process take another identity";
        }
        EXPECT_EQ(*fault, "") << c.who;
    }
}

// The owner may mark the file read-only, or writable again, while the
// program holds it open. Each step that goes wrong is named.
std::string FollowsWritePermission(const QString& path)
{
    // Switches the file between 0644 and 0444 directly, while the control keeps it open.
    const auto setWritable = [&](bool writable) {
        return ::chmod(path.toUtf8().constData(), writable ? 0644 : 0444) == 0;
    };
    const auto because = [](const char* what, const DataControl& control) {
        return std::string(what) + ": " + control.LastError().toStdString();
    };
    // Returns an empty string when every step went as expected, or else the first step that did
    // not, with the control's error where it has one.
    DataControl control;
    control.SetDatabaseName(path);
    control.SetRecordSource(QStringLiteral("Chemicals"));
    if (!setWritable(false) || !control.Refresh()) {
        return because("a read-only file not read", control);
    }
    if (control.BeginTrans()) {
        return "a read-only file opened for writing";
    }
    // Once the file is writable, a whole transaction with one deletion must go through; this is
    // the first of the two deletes these steps make.
    if (!setWritable(true) || !control.BeginTrans() || !control.Delete() || !control.CommitTrans()) {
        return because("a file made writable not written", control);
    }
    if (!setWritable(false)) {
        return "no chmod";
    }
    if (control.BeginTrans()) {
        return "a file made read-only opened for writing";
    }
    if (control.Delete()) {
        return "a record deleted from a file made read-only";
    }
    // AddNew and SetField only buffer, so the addition counts as made only if Update also
    // succeeds.
    if (control.AddNew() && control.SetField(0, QStringLiteral("New")) && control.Update()) {
        return "a record added to a file made read-only";
    }
    // Clears the buffered addition before the last step.
    control.CancelUpdate();
    // The second and last delete, made outside a transaction once the file may be written again.
    if (!setWritable(true) || !control.Delete()) {
        return because("a record not deleted once the file is writable again", control);
    }
    return {};
}

TEST_F(DataControlTest, WritePermissionChangedWhileTheFileIsOpenCountsAtTheNextWrite)
{
    // Kept for an ordinary user below, before this user's steps change the file.
    const QString owned = folder.filePath(QStringLiteral("owned.db"));
    // The copy is taken before the steps below delete two rows from path, so the owner's run
    // starts from the same three rows.
    ASSERT_TRUE(QFile::copy(path, owned));

    EXPECT_EQ(FollowsWritePermission(path), "");
    // Three rows less the two deletes leaves one.
    EXPECT_EQ(Dump("Chemicals").size(), 1u) << "exactly the two deletes went through";

    // An administrator writes a file with a write bit whatever the bits say
    // of him; an ordinary user, its owner here, is judged by them alone.
    if (geteuid() != 0) {
        GTEST_SKIP() << "taking another user's identity needs an administrator";
    }
    constexpr uid_t kOwner = 4711;
    constexpr gid_t kGroup = 4712;
    ASSERT_EQ(chown(owned.toUtf8().constData(), kOwner, kGroup), 0);
    // SQLite creates its journal in the folder, so the owner must own the folder as well as the
    // file.
    ASSERT_EQ(chown(folder.path().toUtf8().constData(), kOwner, kGroup), 0);  // room for SQLite's journal
    const std::optional<std::string> fault =
        AsAnotherUser(kOwner, kGroup, [&] { return FollowsWritePermission(owned); });
    if (!fault) {
        GTEST_SKIP() << "this system does not let a process take another identity";
    }
    EXPECT_EQ(*fault, "") << "as the file's owner";
    path = owned;
    // The owner's run must also have made exactly two deletes in its copy.
    EXPECT_EQ(Dump("Chemicals").size(), 1u) << "as the file's owner";
}

// A file its owner keeps to himself: another user may not even open it, and
// SQLite's own reason tells him so.
TEST_F(DataControlTest, AFileThisUserMayNotReadGivesSQLitesReason)
{
    // Only the owner may read or write; the folder is made reachable so the refusal comes from the
    // file's own bits.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7755)));  // the file can be reached
    const std::optional<std::string> fault = AsAnotherUser(4721, 4713, [&]() -> std::string {
        DataControl control;
        control.SetDatabaseName(path);
        control.SetRecordSource(QStringLiteral("Chemicals"));
        if (control.Refresh()) {
            return "a file this user may not read was read";
        }
        const QString error = control.LastError();
        // The error names the file in a sentence of its own, then ends with SQLite's reason.
        if (!error.startsWith(QStringLiteral("The database file \"%1\" cannot be opened.").arg(path)) ||
            !error.endsWith(QStringLiteral(" SQLite reports: unable to open database file."))) {
            return "not SQLite's reason: " + error.toStdString();
        }
        return {};
    });
    if (!fault) {
        GTEST_SKIP() << "taking another user's identity needs an administrator";
    }
    EXPECT_EQ(*fault, "");
}

// SQLite writes a journal beside the file while it changes it: a folder that
// may not be written refuses every change of a file that may be, and the
// message names the folder, not the file.
TEST_F(DataControlTest, AFolderThatMayNotBeWrittenIsNamedAsTheCauseOfARefusedWrite)
{
    constexpr uid_t kOwner = 4711;
    constexpr gid_t kGroup = 4712;
    const auto before = Dump("Chemicals");
    // As administrator the file is given to kOwner, so that user may write it under its 0644 bits,
    // while the folder stays the administrator's.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.toUtf8().constData(), kOwner, kGroup), 0);
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));  // 0644
    // Group and others may list and enter the folder but not write in it, so kOwner can reach the
    // file but create nothing beside it.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7755)));  // the administrator's
    const std::optional<std::string> fault = AsAnotherUser(kOwner, kGroup, [&]() -> std::string {
        DataControl control;
        control.SetDatabaseName(path);
        control.SetRecordSource(QStringLiteral("Chemicals"));
        if (!control.Refresh()) {
            return "not read: " + control.LastError().toStdString();
        }
        const struct {
            const char* write;
            std::function<bool()> made;
        } writes[] = {
            {"a transaction", [&] { return control.BeginTrans(); }},
            {"a deletion", [&] { return control.Delete(); }},
            {"an addition",
             [&] { return control.AddNew() && control.SetField(0, QStringLiteral("New")) && control.Update(); }},
        };
        for (const auto& w : writes) {
            // Each write must be refused, and its message must name the folder by its canonical
            // path and mention the journal.
            if (w.made()) {
                return std::string(w.write) + " was begun in a folder that may not be written";
            }
            const QString error = control.LastError();
            if (!error.contains(QStringLiteral("\"%1\"").arg(QFileInfo(folder.path()).canonicalFilePath())) ||
                !error.contains(QStringLiteral("cannot be written")) || !error.contains(QStringLiteral("journal"))) {
                return std::string(w.write) + " refused, but not for the folder: " + error.toStdString();
            }
            // Clears any buffered addition before the next write is tried.
            control.CancelUpdate();
        }
        return {};
    });
    if (!fault) {
        GTEST_SKIP() << "taking another user's identity needs an administrator";
    }
    EXPECT_EQ(*fault, "");
    // No write made as that user reached the file.
    EXPECT_EQ(Dump("Chemicals"), before);
}

TEST_F(DataControlTest, AnInterruptedChangeInAReadOnlyFileIsNamedAndUndoneOnceItMayBeWritten)
{
    // Leaves a change half made, with its journal beside the file.
    LeaveInterruptedChange(path, "UPDATE Chemicals SET MW = 1");
    const QString journal = path + QStringLiteral("-journal");
    ASSERT_EQ(::chmod(path.toUtf8().constData(), 0444), 0);
    DataControl control;
    control.SetDatabaseName(path);
    control.SetRecordSource(QStringLiteral("Chemicals"));
    // Reading a file with a pending journal first needs the change rolled back, which a read-only
    // file does not allow, so the read fails and says why.
    EXPECT_FALSE(control.Refresh());
    const std::string error = control.LastError().toStdString();
    EXPECT_NE(error.find("interrupted"), std::string::npos) << error;
    EXPECT_NE(error.find("once the file may be written"), std::string::npos) << error;
    EXPECT_NE(error.find("SQLite reports: attempt to write a readonly database."), std::string::npos) << error;
    // The file itself is not damaged, so the message must not claim it cannot be read.
    EXPECT_EQ(error.find("cannot be read"), std::string::npos) << "the file is not unreadable: " << error;
    EXPECT_TRUE(QFile::exists(journal)) << "nothing was undone in a file that may not be written";

    // The owner allows writing; the next read undoes the change first.
    ASSERT_EQ(::chmod(path.toUtf8().constData(), 0644), 0);
    // With write permission back, Refresh rolls the change back first: MW returns to 92.14 and the
    // journal is removed.
    ASSERT_TRUE(control.Refresh()) << control.LastError().toStdString();
    EXPECT_EQ(control.Field(QStringLiteral("MW")).toDouble(), 92.14) << "the change is undone, not kept";
    EXPECT_FALSE(QFile::exists(journal));
}

TEST_F(DataControlTest, EachControlHasItsOwnConnectionAndGivesItBack)
{
    // Every named Qt connection opened by the controls below must be removed once they are
    // destroyed.
    const QStringList connectionsBefore = QSqlDatabase::connectionNames();
    {
        auto chemicals = Bound();
        auto environments = Bound(QStringLiteral("Environment"));
        // Three controls on one file at once: one holds a write transaction while the others still
        // read.
        ASSERT_TRUE(chemicals->BeginTrans());
        {
            auto other = Bound();
            // A control created and destroyed inside another control's transaction can still read
            // the three rows.
            EXPECT_EQ(other->RecordCount(), 3);
        }
        ASSERT_TRUE(chemicals->AddNew());
        ASSERT_TRUE(chemicals->SetField(0, QStringLiteral("Kept")));
        ASSERT_TRUE(chemicals->Update()) << chemicals->LastError().toStdString();
        ASSERT_TRUE(chemicals->CommitTrans());
        EXPECT_EQ(environments->RecordCount(), 1);
    }
    // Every connection these controls opened is gone.
    EXPECT_EQ(QSqlDatabase::connectionNames(), connectionsBefore);
    auto fresh = Bound();
    EXPECT_EQ(fresh->RecordCount(), 4);

    // A control destroyed in the middle of a transaction leaves nothing behind.
    {
        // Destroyed with its transaction open and its delete pending; the count stays at four, so
        // the delete was not kept.
        auto abandoned = Bound();
        ASSERT_TRUE(abandoned->BeginTrans());
        ASSERT_TRUE(abandoned->Delete());
    }
    EXPECT_EQ(Bound()->RecordCount(), 4);
}

}  // namespace
