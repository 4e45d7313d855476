// Failures inside the write transaction of Add, Change and Delete, on both
// tables: the record removed or the name taken by another program after the
// window's search, the write itself refused, a commit that cannot finish
// because another program is reading, and one that finishes only once the
// reader has replaced the file. Each time the table stays as the other
// program left it, the message says what became of the changes, the entries
// stay, the file's lock is given back and a later Save goes through.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <optional>
#include <sqlite3.h>

#include "database_ops/frmDbOpEnv.h"
#include "db_test.h"
#include "environment_input/env_test_support.h"
#include "other_program.h"
#include "platform/files/process_start.h"
#include "support/file_size_limit.h"
#include "support/replaced_while_commit_waits.h"
#include "support/shipped_database.h"

namespace {
using chem_fixture::Type1;
using chem_fixture::Type2;

enum class Operation { Add, Change, Delete };
enum class Fault { GoneOrTaken, WriteRefused, CommitBlocked, FileReplacedDuringCommit };

struct FailureCase {
    Operation operation;
    Fault fault;
};

const FailureCase Cases[] = {
    {Operation::Add, Fault::GoneOrTaken},       {Operation::Add, Fault::WriteRefused},
    {Operation::Add, Fault::CommitBlocked},     {Operation::Change, Fault::GoneOrTaken},
    {Operation::Change, Fault::WriteRefused},   {Operation::Change, Fault::CommitBlocked},
    {Operation::Delete, Fault::GoneOrTaken},    {Operation::Delete, Fault::WriteRefused},
    {Operation::Delete, Fault::CommitBlocked},
    {Operation::Add, Fault::FileReplacedDuringCommit},
    {Operation::Change, Fault::FileReplacedDuringCommit},
    {Operation::Delete, Fault::FileReplacedDuringCommit},
};

std::string Describe(const FailureCase& c)
{
    const char* operation = c.operation == Operation::Add ? "Add" : c.operation == Operation::Change ? "Change" : "Delete";
    const char* fault = c.fault == Fault::WriteRefused               ? "the write refused"
                        : c.fault == Fault::CommitBlocked            ? "the commit blocked by a reader"
                        : c.fault == Fault::FileReplacedDuringCommit ? "the file replaced while the commit waits"
                        : c.operation == Operation::Add              ? "the name taken meanwhile"
                                                                     : "the record removed meanwhile";
    return std::string(operation) + ", " + fault;
}

// The stored record that Change and Delete work on, and the name Add stores.
const QString Stored = QStringLiteral("Mine");
const QString Added = QStringLiteral("Newone");

// What the other program does while the confirmation dialog is open.
void Interfere(OtherProgram& other, const FailureCase& c, const QString& table, const QString& nameField,
               const QString& path, std::optional<ReplacedWhileCommitWaits>& restore)
{
    switch (c.fault) {
    case Fault::GoneOrTaken:
        if (c.operation == Operation::Add) {
            EXPECT_TRUE(other.Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, nameField),
                                   {Added.toUpper()}))
                << other.Error();
        } else {
            EXPECT_TRUE(other.Exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, nameField), {Stored}))
                << other.Error();
        }
        break;
    case Fault::WriteRefused: {
        const char* event = c.operation == Operation::Add      ? "INSERT"
                            : c.operation == Operation::Change ? "UPDATE"
                                                               : "DELETE";
        EXPECT_TRUE(other.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN "
                                              "SELECT RAISE(ABORT, 'refused by the test'); END")
                                   .arg(QString::fromLatin1(event), table)))
            << other.Error();
        break;
    }
    case Fault::CommitBlocked:
        // A read inside a transaction keeps a shared lock until it ends.
        EXPECT_TRUE(other.Exec(QStringLiteral("BEGIN"))) << other.Error();
        EXPECT_TRUE(other.Exec(QStringLiteral("SELECT count(*) FROM %1").arg(table))) << other.Error();
        break;
    case Fault::FileReplacedDuringCommit: {
        // A backup of the file as it is now, restored once the commit waits.
        const QString backup = path + QStringLiteral(".backup");
        EXPECT_TRUE(QFile::copy(path, backup));
        restore.emplace(path, backup);
        break;
    }
    }
}

// The other program stops; every step is a write it makes without waiting,
// so each succeeds only once the window has given the lock back. Its last
// write goes to the file now at the path, on a connection of its own.
void StopInterfering(OtherProgram& other, const FailureCase& c, const QString& table, const QString& nameField,
                     const QString& path)
{
    if (c.fault == Fault::CommitBlocked) {
        EXPECT_TRUE(other.Exec(QStringLiteral("ROLLBACK"))) << other.Error();
    }
    if (c.fault == Fault::WriteRefused) {
        EXPECT_TRUE(other.Exec(QStringLiteral("DROP TRIGGER refuse"))) << other.Error();
    }
    OtherProgram writer(path);
    EXPECT_TRUE(writer.Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('Written by another program')")
                                .arg(table, nameField)))
        << writer.Error();
}

// The one message of the failure.
void ExpectReported(const std::vector<MsgBoxCall>& boxes, const FailureCase& c, const std::string& kind)
{
    ASSERT_EQ(boxes.size(), 1u);
    if (c.operation == Operation::Add && c.fault == Fault::GoneOrTaken) {
        EXPECT_EQ(boxes[0].title, "Duplicate " + kind + " Name");
        return;
    }
    EXPECT_EQ(boxes[0].title, kind + " Database");
    if (c.fault == Fault::FileReplacedDuringCommit) {
        const std::string file = kind == "Environment" ? "an Environment Database file" : "a Chemical Database file";
        EXPECT_NE(boxes[0].prompt.find("Your changes went into " + file), std::string::npos) << boxes[0].prompt;
        EXPECT_NE(boxes[0].prompt.find("has since replaced"), std::string::npos) << boxes[0].prompt;
        EXPECT_NE(boxes[0].prompt.find("not in the current file"), std::string::npos) << boxes[0].prompt;
        return;
    }
    EXPECT_NE(boxes[0].prompt.find("Nothing was changed"), std::string::npos) << boxes[0].prompt;
    if (c.fault == Fault::CommitBlocked) {
        EXPECT_NE(boxes[0].prompt.find("could not be saved"), std::string::npos) << "not the commit: " << boxes[0].prompt;
    }
}

class ChemicalTransactionFailures : public DbTest {};

TEST_F(ChemicalTransactionFailures, LeaveTheTableAsTheOtherProgramLeftItAndTheLockFree)
{
    for (const FailureCase& c : Cases) {
        SCOPED_TRACE(Describe(c));
        UseTable({Type1("Benzene"), Type2(Stored)});
        frmChemProp& w = ShownWindow();
        if (c.operation == Operation::Add) {
            w.cboChemName->setEditText(Added);
        } else {
            Pick(w, Stored);
        }
        if (c.operation != Operation::Delete) {
            w.Text1->setText(QStringLiteral("55"));
        }
        const QString name = w.cboChemName->currentText();
        const QString molarMass = w.Text1->text();

        OtherProgram other(table->path());
        std::optional<ReplacedWhileCommitWaits> restore;
        std::vector<QStringList> expected;
        auto confirm = [&](frmDatabaseOp& d) {
            Interfere(other, c, QStringLiteral("Chemicals"), QStringLiteral("ChemName"), table->path(), restore);
            expected = table->Dump();
            answers.push_back(vbOK);
            d.cmdDB_OK->click();
        };
        boxes.clear();
        if (c.operation == Operation::Change) {
            InMessageDialog(w.cmdSave, [](frmDBMessage& m) { m.cmdDBMess1->click(); }, confirm);
        } else {
            InConfirmation(c.operation == Operation::Add ? w.cmdSave : w.cmdDBDel, confirm);
        }

        ExpectReported(boxes, c, "Chemical");
        EXPECT_EQ(restore.has_value(), restore && restore->Replaced()) << "the commit never waited";
        restore.reset();
        EXPECT_EQ(table->Dump(), expected);
        EXPECT_EQ(w.cboChemName->currentText(), name) << "no reload";
        EXPECT_EQ(w.Text1->text(), molarMass);
        EXPECT_EQ(Model().DbOpMode, "");
        EXPECT_FALSE(StripGrey(w.lblTitle));
        StopInterfering(other, c, QStringLiteral("Chemicals"), QStringLiteral("ChemName"), table->path());

        w.cboChemName->setEditText(QStringLiteral("Saved later"));
        InConfirmation(w.cmdSave, [](frmDatabaseOp& d) {
            EXPECT_EQ(Model().DbOpMode, "ADD");
            d.cmdDB_OK->click();
        });
        EXPECT_FALSE(table->Record(QStringLiteral("Saved later")).empty());
        EXPECT_EQ(boxes.size(), 1u) << "the later Save says nothing";
        Unload<frmChemProp>();
    }
}

// The file's owner marks it read-only, or writable again, while the window
// holds it open: each Save goes by what the file allows at that moment.
TEST_F(ChemicalTransactionFailures, EachSaveGoesByTheFilesWritePermissionAtThatMoment)
{
    UseTable({Type1("Benzene")});
    const auto setWritable = [&](bool writable) {
        const QFileDevice::Permissions read = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        ASSERT_TRUE(QFile::setPermissions(table->path(), writable ? read | QFileDevice::WriteOwner : read));
    };
    setWritable(false);
    frmChemProp& w = ShownWindow();
    const struct {
        const char* what;
        bool writable;
        const char* name;
    } steps[] = {
        {"read-only when the window opened", false, "First"},
        {"made writable since", true, "First"},
        {"made read-only again", false, "Second"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        setWritable(step.writable);
        w.cboChemName->setEditText(QString::fromLatin1(step.name));
        w.Text1->setText(QStringLiteral("55"));
        const auto before = table->Dump();
        boxes.clear();
        InConfirmation(w.cmdSave, [&](frmDatabaseOp& d) {
            EXPECT_EQ(Model().DbOpMode, "ADD");
            if (!step.writable) {
                answers.push_back(vbOK);
            }
            d.cmdDB_OK->click();
        });
        EXPECT_EQ(table->Record(QString::fromLatin1(step.name)).empty(), !step.writable);
        if (step.writable) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Chemical Database");
        EXPECT_NE(boxes[0].prompt.find("read-only"), std::string::npos) << boxes[0].prompt;
        EXPECT_EQ(table->Dump(), before);
        EXPECT_EQ(w.cboChemName->currentText(), QString::fromLatin1(step.name)) << "the entries are kept";
    }
}

// Every row of the chemical table and SQLite's own check of the file, read
// on a connection of its own that is closed again.
std::vector<std::string> ChemicalsAndIntegrity(const QString& path)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const char* sql : {"SELECT * FROM Chemicals ORDER BY rowid", "PRAGMA integrity_check"}) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
            while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
                std::string row;
                for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                    row += std::string(text != nullptr ? text : "NULL") + "|";
                }
                rows.push_back(row);
            }
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db);
    return rows;
}

// Under a file size limit (ulimit -f) that the Save of a long-named chemical
// makes the file outgrow: the message gives the system's reason beside
// SQLite's "disk I/O error", and the file stays whole. Only the confirmation
// dialog's OK runs under the limit, in a child that paints nothing: the
// painter's helper threads are the parent's alone.
TEST_F(ChemicalTransactionFailures, AFileSizeLimitIsNamedWithTheSystemsReasonAndTheFileStaysWhole)
{
    // The child would share the parent's connection to a display server.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        GTEST_SKIP() << "runs on the offscreen platform only";
    }
    QTemporaryDir folder;
    const QString path = UseCopyOfShippedDatabase(folder);
    ASSERT_FALSE(path.isEmpty());
    const qint64 size = QFileInfo(path).size();
    const std::vector<std::string> before = ChemicalsAndIntegrity(path);
    ASSERT_EQ(before.back(), "ok|");

    frmChemProp& w = ShownWindow();
    // A name no page holds beside the others: the file must grow.
    w.cboChemName->setEditText(QStringLiteral("Benzene ") + QString(4000, QLatin1Char('X')));
    int status = -1;
    InConfirmation(w.cmdSave, [&](frmDatabaseOp& d) {
        status = RunWithFileSizeLimit(rlim_t(size), [&] {
            PrepareProcess();
            answers.push_back(vbOK);
            d.cmdDB_OK->click();
            if (boxes.size() != 1) {
                return 1;
            }
            int faults = 0;
            if (boxes[0].prompt.find("The system reports: File too large.") == std::string::npos) {
                faults |= 2;
            }
            if (boxes[0].prompt.find("Nothing was changed") == std::string::npos) {
                faults |= 4;
            }
            return faults;
        });
        d.cmdDB_Canc->click();
    });
    ASSERT_NE(status, FileSizeLimitNotSet) << "the file size limit could not be set";
    EXPECT_EQ(status, 0) << "1: not the one message expected, 2: the message lacks the system's reason, "
                            "4: it does not say that nothing changed, negative: a signal ended the program";
    EXPECT_EQ(ChemicalsAndIntegrity(path), before);
    EXPECT_EQ(QFileInfo(path).size(), size);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

class EnvironmentTransactionFailures : public EnvWindowTest {
protected:
    // A fresh copy of the shipped file with a user record under Stored.
    void FreshFile(int number)
    {
        dbPath = UseCopyOfShippedDatabase(folder, QStringLiteral("case%1.db").arg(number));
        ASSERT_FALSE(dbPath.isEmpty());
        SqlFile file(dbPath);
        ASSERT_TRUE(file.Exec(
            "INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'Ostrel Environment'"));
        ASSERT_TRUE(file.Exec("UPDATE Environment SET EnvName = 'Mine' WHERE rowid = (SELECT MAX(rowid) FROM "
                              "Environment)"));
    }

    bool Stores(const QString& name)
    {
        SqlFile file(dbPath);
        QSqlQuery query(file.db());
        query.prepare(QStringLiteral("SELECT count(*) FROM Environment WHERE EnvName = ?"));
        query.addBindValue(name);
        return query.exec() && query.next() && query.value(0).toInt() == 1;
    }
};

TEST_F(EnvironmentTransactionFailures, LeaveTheTableAsTheOtherProgramLeftItAndTheLockFree)
{
    int number = 0;
    for (const FailureCase& c : Cases) {
        SCOPED_TRACE(Describe(c));
        FreshFile(++number);
        frmEnvProp& window = OpenWindow();
        window.cboEnvName->setEditText(c.operation == Operation::Add ? Added : Stored);
        if (c.operation != Operation::Add) {
            window.cboEnvName_Click();
        }
        if (c.operation != Operation::Delete) {
            window.txtDepth[1]->setText(QStringLiteral("1234"));
        }
        const QString name = window.cboEnvName->currentText();
        const QString depth = window.txtDepth[1]->text();

        OtherProgram other(dbPath);
        std::optional<ReplacedWhileCommitWaits> restore;
        std::vector<std::string> expected;
        auto confirm = [&] {
            Interfere(other, c, QStringLiteral("Environment"), QStringLiteral("EnvName"), dbPath, restore);
            expected = SqlFile(dbPath).Dump();
            answers.push_back(vbOK);
            Form<frmDbOpEnv>().cmdDB_OK->click();
        };
        boxes.clear();
        if (c.operation == Operation::Change) {
            WhenModalOpens([&] {
                EXPECT_EQ(Model().DbOpMode, "SAVE");
                WhenModalOpens(confirm);
                Form<frmDBMessage>().cmdDBMess1->click();
            });
        } else {
            WhenModalOpens(confirm);
        }
        if (c.operation == Operation::Delete) {
            window.cmdDBDel_Click();
        } else {
            window.cmdSave_Click();
        }

        ExpectReported(boxes, c, "Environment");
        EXPECT_EQ(restore.has_value(), restore && restore->Replaced()) << "the commit never waited";
        restore.reset();
        EXPECT_EQ(SqlFile(dbPath).Dump(), expected);
        EXPECT_EQ(window.cboEnvName->currentText(), name) << "no reload";
        EXPECT_EQ(window.txtDepth[1]->text(), depth);
        EXPECT_EQ(Model().DbOpMode, "");
        EXPECT_EQ(BackColour(window.lblTitle), TitleColour);
        StopInterfering(other, c, QStringLiteral("Environment"), QStringLiteral("EnvName"), dbPath);

        window.cboEnvName->setEditText(QStringLiteral("Saved later"));
        WhenModalOpens([] {
            EXPECT_EQ(Model().DbOpMode, "ADD");
            Form<frmDbOpEnv>().cmdDB_OK->click();
        });
        window.cmdSave_Click();
        EXPECT_TRUE(Stores(QStringLiteral("Saved later")));
        EXPECT_EQ(boxes.size(), 1u) << "the later Save says nothing";
        Unload<frmEnvProp>();
    }
}

}  // namespace
