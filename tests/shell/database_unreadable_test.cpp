// Both property windows while another program holds the database file or
// puts another file in its place: no pick, opening or reload ever shows a
// name beside the values of another record. A record that cannot be read is
// shown as its name beside empty boxes, said every time with the database's
// reason and the list as it is, and OK refuses it; once the file reads again
// a pick loads its record, and Compute runs with that record's values.
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <thread>

#include "input_window_fixture.h"
#include "reference/expect_reference.h"
#include "support/damaged_record.h"
#include "support/interrupted_change.h"

namespace {

enum class Fault { Locked, NotADatabase, WithoutTheName };

struct PickCase {
    int window;
    Fault fault;
};

std::string Describe(const PickCase& c)
{
    const char* fault = c.fault == Fault::Locked         ? "LockedByAnotherProgram"
                        : c.fault == Fault::NotADatabase ? "ReplacedByAFileThatIsNoDatabase"
                                                         : "ReplacedByADatabaseWithoutTheName";
    return Windows(c.window).kind + "_" + fault;
}

class UnreadablePick : public DatabaseUnreadable, public testing::WithParamInterface<PickCase> {};

// Two picks in a row while the file cannot be read, then OK, then a pick and
// OK once it reads again.
TEST_P(UnreadablePick, ShowsThePickedNameWithEmptyBoxesEveryTimeAndOkRefusesIt)
{
    const InputWindow& w = Windows(GetParam().window);
    const Fault fault = GetParam().fault;
    const QString kept = folder.filePath("kept.db");
    ASSERT_TRUE(QFile::copy(path, kept));
    std::optional<ExclusiveLock> lock;
    QStringList gone;  // names the other program's file lacks

    Open(w, [&] {
        ASSERT_EQ(w.names()->currentText(), w.first);
        ASSERT_EQ(w.shows(), w.firstShows);
        const int listed = w.names()->count();
        for (const QString& name : w.picked) {
            SCOPED_TRACE(name.toStdString());
            std::vector<std::string> said = {"\"" + name.toStdString() + "\" could not be read"};
            int listedNow = listed;
            switch (fault) {
            case Fault::Locked:
                if (!lock) {
                    lock.emplace(path);
                }
                said.push_back("SQLite reports: database is locked.");
                said.push_back("The list shows the names as they were read before.");
                break;
            case Fault::NotADatabase: {
                const QString other = folder.filePath("other.db");
                QFile file(other);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(20000, 'x'));
                file.close();
                RenameOver(other, path);
                said.push_back("SQLite reports: file is not a database.");
                said.push_back("The list shows the names as they were read before.");
                break;
            }
            case Fault::WithoutTheName: {
                gone << name;
                const QString other = folder.filePath("other.db");
                QFile::remove(other);
                ASSERT_TRUE(QFile::copy(kept, other));
                for (const QString& lacking : gone) {
                    ASSERT_TRUE(Sql(other, QStringLiteral("DELETE FROM \"%1\" WHERE %2 = '%3'")
                                               .arg(w.table, w.nameField, lacking)
                                               .toUtf8()
                                               .constData()));
                }
                RenameOver(other, path);
                listedNow = listed - int(gone.size());
                said.push_back("no " + QString::fromStdString(w.kind).toLower().toStdString() + " named \"" +
                               name.toStdString() + "\"");
                said.push_back("The list shows the names the database holds now.");
                break;
            }
            }
            boxes.clear();
            answers.push_back(vbOK);
            Pick(w, name);
            ExpectNameWithEmptyBoxes(w, name, said);
            EXPECT_EQ(w.names()->count(), listedNow);
        }
        ExpectOkRefuses(w);

        // The file reads again: a pick loads the record whole, and OK takes it.
        lock.reset();
        if (fault != Fault::Locked) {
            RenameOver(kept, path);
        }
        boxes.clear();
        Pick(w, w.first);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(w.shows(), w.firstShows);
        w.ok()->click();
        EXPECT_FALSE(w.window()->isVisible());
    });
    w.expectFirstAccepted();
}

INSTANTIATE_TEST_SUITE_P(BothWindows, UnreadablePick,
                         testing::Values(PickCase{0, Fault::Locked}, PickCase{0, Fault::NotADatabase},
                                         PickCase{0, Fault::WithoutTheName}, PickCase{1, Fault::Locked},
                                         PickCase{1, Fault::NotADatabase}, PickCase{1, Fault::WithoutTheName}),
                         [](const testing::TestParamInfo<PickCase>& info) { return Describe(info.param); });

enum class ReferenceFault { Locked, Removed, NotADatabase, WithoutAField, Damaged, WithoutTheRecord };

struct ReferenceCase {
    ReferenceFault fault;
    const char* name;
    const char* reason;  // what the message must give as the reason
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class ReferenceUnreadableAtOk : public DatabaseUnreadable, public testing::WithParamInterface<ReferenceCase> {};

// A reference environment loaded whole; then, at OK, its stored record cannot
// be read. Neither the reference name nor "User defined - " is known to be
// true: OK says why and leaves the window open as it was, changed value or
// not, and takes it once the record reads again.
TEST_P(ReferenceUnreadableAtOk, SaysWhyAndLeavesTheWindowOpenAsItWas)
{
    const InputWindow& w = Windows(1);
    const QString reference = QStringLiteral("Ostrel Environment");
    const QString kept = folder.filePath("kept.db");
    ASSERT_TRUE(QFile::copy(path, kept));
    const ReferenceFault fault = GetParam().fault;
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "a depth changed" : "as loaded");
        Open(w, [&] {
            Pick(w, reference);
            ASSERT_TRUE(boxes.empty());
            if (changed) {
                Form<frmEnvProp>().txtDepth[1]->setText("999");
            }
            const QStringList shown = w.shows();
            const QString depth = Form<frmEnvProp>().txtDepth[1]->text();

            std::optional<ExclusiveLock> lock;
            const QString other = folder.filePath("other.db");
            QFile::remove(other);
            switch (fault) {
            case ReferenceFault::Locked: lock.emplace(path); break;
            case ReferenceFault::Removed: ASSERT_TRUE(QFile::rename(path, other)); break;
            case ReferenceFault::NotADatabase: {
                QFile file(other);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(20000, 'x'));
                file.close();
                RenameOver(other, path);
                break;
            }
            case ReferenceFault::WithoutAField:
                ASSERT_TRUE(QFile::copy(kept, other));
                ASSERT_TRUE(Sql(other, "ALTER TABLE Environment DROP COLUMN LeafAreaIndex"));
                RenameOver(other, path);
                break;
            case ReferenceFault::Damaged:
                ASSERT_TRUE(QFile::copy(kept, other));
                ASSERT_TRUE(DamageRecord(other, "Environment", "EnvName", reference));
                RenameOver(other, path);
                break;
            case ReferenceFault::WithoutTheRecord:
                ASSERT_TRUE(QFile::copy(kept, other));
                ASSERT_TRUE(Sql(other, "DELETE FROM Environment WHERE EnvName = 'Ostrel Environment'"));
                RenameOver(other, path);
                break;
            }

            boxes.clear();
            answers.push_back(vbOK);
            w.ok()->click();
            ASSERT_EQ(boxes.size(), 1u) << "OK must say why it cannot take the environment";
            EXPECT_EQ(boxes[0].title, "Environment Database");
            for (const std::string& part :
                 {std::string("\"Ostrel Environment\" could not be read"), std::string("not accepted"),
                  std::string(GetParam().reason)}) {
                EXPECT_NE(boxes[0].prompt.find(part), std::string::npos) << "no \"" << part << "\" in "
                                                                         << boxes[0].prompt;
            }
            EXPECT_EQ(boxes[0].prompt.find("operation was stopped"), std::string::npos) << boxes[0].prompt;
            EXPECT_TRUE(w.window()->isVisible()) << "closed after a message that it could not take the environment";
            EXPECT_EQ(w.names()->currentText(), reference) << "no name is known to be true";
            EXPECT_EQ(w.shows(), shown);
            EXPECT_EQ(Form<frmEnvProp>().txtDepth[1]->text(), depth);
            w.expectNoneAccepted();

            // The record reads again: OK takes it under the name its values earn.
            lock.reset();
            if (fault != ReferenceFault::Locked) {
                QFile::remove(path);
                ASSERT_TRUE(QFile::copy(kept, path));
            }
            boxes.clear();
            w.ok()->click();
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
            EXPECT_FALSE(w.window()->isVisible());
        });
        EXPECT_EQ(Model().EnvName, (changed ? "User defined - " : "") + reference.toStdString());
        EXPECT_EQ(Model().Depth[Air], changed ? 999.0f : 1000.0f);
        Unload<frmEnvProp>();
        Model().EnvName.clear();
        Model().EnvTempC = 0;
        Model().VegetationAreaFraction = 0;
        Model().Velocity[Air] = 0;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environment, ReferenceUnreadableAtOk,
    testing::Values(ReferenceCase{ReferenceFault::Locked, "Locked", "SQLite reports: database is locked."},
                    ReferenceCase{ReferenceFault::Removed, "Removed", "does not exist"},
                    ReferenceCase{ReferenceFault::NotADatabase, "NotADatabase", "file is not a database"},
                    ReferenceCase{ReferenceFault::WithoutAField, "WithoutAField", "has no field \"LeafAreaIndex\""},
                    ReferenceCase{ReferenceFault::Damaged, "Damaged", "malformed"},
                    ReferenceCase{ReferenceFault::WithoutTheRecord, "WithoutTheRecord",
                                  "holds no environment named \"Ostrel Environment\""}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

// The reload after a database operation shows the record it was asked to
// show, or, when that cannot be read, its name (none after a deletion)
// beside empty boxes, and says why.
TEST_F(DatabaseUnreadable, AReloadThatCannotReadTheRecordShowsNothingOfAnother)
{
    for (int index : {0, 1}) {
        const InputWindow& w = Windows(index);
        SCOPED_TRACE(w.kind);
        Model().MolarMass = -1;
        Model().VapourPressure = -1;
        Model().WaterSolubility = -1;

        // Removed from the simulation only, while another program holds the file.
        Open(w, [&] {
            w.typeName("Not stored");
            std::optional<ExclusiveLock> lock;
            WhenModalOpens([&] {
                lock.emplace(path);
                answers.push_back(vbOK);
                w.confirmationOk()->click();
            });
            boxes.clear();
            w.del()->click();
            ExpectNameWithEmptyBoxes(w, "",
                                     {"\"Not stored\" was removed from the simulation only; the " + w.kind +
                                          " Database was not changed.",
                                      "Database could not be read, so no " +
                                          QString::fromStdString(w.kind).toLower().toStdString() + " is shown",
                                      "The list of names is empty.", "SQLite reports: database is locked."});
            EXPECT_EQ(w.names()->count(), 0);
            lock.reset();
            w.cancel()->click();
        });

        // Added, and renamed by a rule of the file before the reload reads it.
        ASSERT_TRUE(Sql(path, QStringLiteral("CREATE TRIGGER renamed AFTER INSERT ON \"%1\" BEGIN UPDATE \"%1\" SET "
                                             "%2 = NEW.%2 || ' (renamed)' WHERE rowid = NEW.rowid; END")
                                  .arg(w.table, w.nameField)
                                  .toUtf8()
                                  .constData()));
        Open(w, [&] {
            Pick(w, w.first);
            w.typeName("Mine");
            WhenModalOpens([&] {
                answers.push_back(vbOK);
                w.confirmationOk()->click();
            });
            boxes.clear();
            w.save()->click();
            ExpectNameWithEmptyBoxes(w, "Mine",
                                     {"\"Mine\" was added to the " + w.kind + " Database.",
                                      "\"Mine\" could not be read", "named \"Mine\"",
                                      "The list shows the names the database holds now."});
            EXPECT_GE(w.names()->findText("Mine (renamed)"), 0);
            w.cancel()->click();
        });
        ASSERT_TRUE(Sql(path, "DROP TRIGGER renamed"));

        // Deleted from the database; the table's first record, which the
        // reload shows, is damaged.
        ASSERT_TRUE(DamageRecord(path, w.table, w.nameField, w.first));
        Open(w, [&] {
            Pick(w, "Mine (renamed)");
            WhenModalOpens([&] {
                answers.push_back(vbOK);
                w.confirmationOk()->click();
            });
            boxes.clear();
            w.del()->click();
            ExpectNameWithEmptyBoxes(w, w.first,
                                     {"\"Mine (renamed)\" was deleted from the " + w.kind + " Database.",
                                      "\"" + w.first.toStdString() + "\" could not be read", "malformed",
                                      "The list shows the names the database holds now."});
            EXPECT_EQ(w.names()->findText("Mine (renamed)"), -1);
            w.cancel()->click();
        });
        EXPECT_EQ(Model().MolarMass, -1.0f) << "nothing of emptied boxes reaches the model";
        EXPECT_EQ(Model().VapourPressure, -1.0f);
        EXPECT_EQ(Model().WaterSolubility, -1.0f);
    }
}

// Another program's lock while the user picks Chlorpyrifos and an
// environment; once it is gone, Benzene and the standard environment picked
// and accepted compute the reference run of that pair.
TEST_F(DatabaseUnreadable, ComputeAfterTheLockIsGoneRunsThePickedRecords)
{
    frmMain& main = Form<frmMain>();
    main.Report(WorkflowEvent::IdAccepted);
    for (int index : {0, 1}) {
        const InputWindow& w = Windows(index);
        SCOPED_TRACE(w.kind);
        Open(w, [&] {
            std::optional<ExclusiveLock> lock(std::in_place, path);
            boxes.clear();
            answers.push_back(vbOK);
            Pick(w, w.picked[0]);
            ExpectNameWithEmptyBoxes(w, w.picked[0], {"database is locked"});
            ExpectOkRefuses(w);
            lock.reset();
            Pick(w, w.first);
            w.ok()->click();
        });
        w.expectFirstAccepted();
    }
    boxes.clear();
    main.cmdRunSm_Click();
    ASSERT_TRUE(main.workflow().outputsEnabled());
    for (const std::string& file : reference::ResultFiles()) {
        if (reference::ResultName(file) == "01_Benzene__ZRV_standard_environment") {
            reference::ExpectMatches(Model(), json::ParseFile(file));
            return;
        }
    }
    ADD_FAILURE() << "no reference run of Benzene in the standard environment";
}

// A change left interrupted in a file that may not be written is said at
// every opening; once the file may be written, the next opening undoes it and
// fills the list, and shows the table's first record unless the user has
// entered one meanwhile.
TEST_F(DatabaseUnreadable, AnInterruptedChangeIsUndoneAtTheFirstOpeningOnceTheFileMayBeWritten)
{
    const QString journal = path + QStringLiteral("-journal");
    for (int index : {0, 1}) {
        for (bool typed : {false, true}) {
            const InputWindow& w = Windows(index);
            SCOPED_TRACE(w.kind + (typed ? ", a record typed in meanwhile" : ", nothing typed in"));
            Unload<frmChemProp>();
            Unload<frmEnvProp>();
            QFile::remove(path);
            ASSERT_TRUE(QFile::copy(ProgramPath("/DataFile/Kesmodata.db"), path));
            ASSERT_EQ(::chmod(path.toUtf8().constData(), 0644), 0);
            LeaveInterruptedChange(path, w.interruptedChange);
            ASSERT_EQ(::chmod(path.toUtf8().constData(), 0444), 0);

            for (int opening = 1; opening <= 2; ++opening) {
                SCOPED_TRACE("read-only, opening " + std::to_string(opening));
                boxes.clear();
                answers.push_back(vbOK);
                Open(w, [&] {
                    ASSERT_EQ(boxes.size(), 1u);
                    EXPECT_NE(boxes[0].prompt.find("interrupted"), std::string::npos) << boxes[0].prompt;
                    EXPECT_NE(boxes[0].prompt.find("once the file may be written"), std::string::npos)
                        << boxes[0].prompt;
                    EXPECT_EQ(w.names()->count(), 0);
                    if (typed && opening == 1) {
                        w.typeOne();
                        w.ok()->click();
                    } else {
                        w.cancel()->click();
                    }
                });
                EXPECT_TRUE(QFile::exists(journal));
            }

            ASSERT_EQ(::chmod(path.toUtf8().constData(), 0644), 0);
            boxes.clear();
            Open(w, [&] {
                EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
                EXPECT_EQ(w.names()->count(), index == 0 ? 21 : 3);
                if (typed) {
                    EXPECT_EQ(w.names()->currentText(), "Mine") << "what the user entered stays";
                    EXPECT_EQ(w.valueBoxes()[0]->text(), index == 0 ? "1" : "25");
                } else {
                    EXPECT_EQ(w.names()->currentText(), w.first);
                    EXPECT_EQ(w.shows(), w.firstShows) << "the interrupted change is undone, not shown";
                }
                w.cancel()->click();
            });
            EXPECT_FALSE(QFile::exists(journal));
        }
    }
}

}  // namespace
