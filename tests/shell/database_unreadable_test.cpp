// Both property windows while another program holds the database file or
// puts another file in its place: no pick, opening or reload ever shows a
// name beside the values of another record. A record that cannot be read is
// shown as its name beside empty boxes, said every time with the database's
// reason and the list as it is, and OK refuses it; once the file reads again
// a pick loads its record, and Compute runs with that record's values.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

#include "chemical_input/frmChemProp.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/frmDbOpEnv.h"
#include "environment_input/frmEnvProp.h"
#include "reference/expect_reference.h"
#include "shell_test_support.h"
#include "support/interrupted_change.h"
#include "support/shipped_database.h"

namespace {

// Another program's transaction that holds the file exclusively: nobody else
// may even read it until it ends.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& path)
    {
        EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    ~ExclusiveLock()
    {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

bool Sql(const QString& path, const char* statement)
{
    sqlite3* db = nullptr;
    bool done = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                sqlite3_exec(db, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
    EXPECT_TRUE(done) << statement << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    return done;
}

// Another file renamed over the database file, as a backup restore or a
// sync tool does it.
void RenameOver(const QString& replacement, const QString& path)
{
    ASSERT_EQ(std::rename(replacement.toUtf8().constData(), path.toUtf8().constData()), 0);
}

// One of the two property windows, as the tests drive it.
struct InputWindow {
    std::string kind;  // "Chemical", "Environment"
    QString table;
    QString nameField;
    QString first;                // the table's first record, shown at loading
    QStringList picked;           // picked while their records cannot be read
    const char* interruptedChange;
    std::function<void()> open;   // the main window's button
    std::function<QWidget*()> window;
    std::function<QComboBox*()> names;
    std::function<std::vector<QLineEdit*>()> valueBoxes;
    std::function<QPushButton*()> ok;
    std::function<QPushButton*()> cancel;
    std::function<QPushButton*()> save;
    std::function<QPushButton*()> del;
    std::function<QPushButton*()> confirmationOk;
    // Types a name into the name box and leaves it.
    std::function<void(const QString&)> typeName;
    // Values that the first record and the first picked one show (reference
    // data), and how they read now.
    QStringList firstShows;
    QStringList pickedShows;
    std::function<QStringList()> shows;
    // What, besides the value boxes, shows no record; "" when all is clear.
    std::function<std::string()> nothingElseShown;
    // Fills the window with a whole record typed in, named "Mine".
    std::function<void()> typeOne;
    // The model holds the first record, accepted by OK (reference data).
    std::function<void()> expectFirstAccepted;
    // The model holds none of the window's records.
    std::function<void()> expectNoneAccepted;
};

std::vector<QLineEdit*> ChemicalValueBoxes()
{
    frmChemProp& w = Form<frmChemProp>();
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : w.findChildren<QLineEdit*>()) {
        if (box != w.cboChemName->lineEdit()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

InputWindow Chemical()
{
    InputWindow c;
    c.kind = "Chemical";
    c.table = "Chemicals";
    c.nameField = "ChemName";
    c.first = "Benzene";
    c.picked = {"Chlorpyrifos", "Atrazine"};
    c.interruptedChange = "UPDATE Chemicals SET MW = 1";
    c.open = [] { Form<frmMain>().cmdChemP_Click(); };
    c.window = [] { return &Form<frmChemProp>(); };
    c.names = [] { return Form<frmChemProp>().cboChemName; };
    c.valueBoxes = ChemicalValueBoxes;
    c.ok = [] { return Form<frmChemProp>().cmdCPOK; };
    c.cancel = [] { return Form<frmChemProp>().cdmCPCanc; };
    c.save = [] { return Form<frmChemProp>().cmdSave; };
    c.del = [] { return Form<frmChemProp>().cmdDBDel; };
    c.confirmationOk = [] { return Form<frmDatabaseOp>().cmdDB_OK; };
    c.typeName = [](const QString& name) { Form<frmChemProp>().cboChemName->setEditText(name); };
    c.firstShows = {"1", "78.11", "25", "1780", "12700", "2.13"};
    c.pickedShows = {"1", "350.57", "25", "1.4", "0.0027", "4.96"};
    c.shows = [] {
        const frmChemProp& w = Form<frmChemProp>();
        return QStringList{w.Label4->text(),           w.Text1->text(),           w.Text2->text(),
                           w.txtChemT1Data[0]->text(), w.txtChemT1Data[1]->text(), w.txtChemT1Data[2]->text()};
    };
    c.nothingElseShown = [] {
        const frmChemProp& w = Form<frmChemProp>();
        if (!w.Label4->text().isEmpty()) {
            return "the type " + w.Label4->text().toStdString();
        }
        for (const QGroupBox* frame : {w.FrameType1, w.FrameType2, w.FrameType3, w.fmHLT1, w.fmHLT23}) {
            if (frame->isVisible()) {
                return "the frame " + frame->objectName().toStdString();
            }
        }
        for (int row = 1; row <= 5; ++row) {
            if (w.chkT1HL[row]->isChecked() || w.chkT23HL[row]->isChecked() || !w.HLText[row].empty()) {
                return "the Negligible box of row " + std::to_string(row) + ", or the text it keeps";
            }
        }
        return std::string();
    };
    c.typeOne = [] {
        frmChemProp& w = Form<frmChemProp>();
        w.cboChemName->setEditText("Mine");
        w.Label4->setText("3");
        w.ShowTypeFrames("3");
        for (QLineEdit* box : ChemicalValueBoxes()) {
            box->setText("1");
        }
    };
    c.expectFirstAccepted = [] {
        const ModelState& m = Model();
        EXPECT_EQ(m.ChemName, "Benzene");
        EXPECT_EQ(m.MolarMass, 78.11f);
        EXPECT_EQ(m.WaterSolubility, 1780.0f);
        EXPECT_EQ(m.VapourPressure, 12700.0f);
        EXPECT_EQ(m.LogKow, 2.13f);
        EXPECT_EQ(m.HalfLife[Air], 210.0f);
    };
    c.expectNoneAccepted = [] {
        const ModelState& m = Model();
        EXPECT_EQ(m.ChemName, "");
        EXPECT_EQ(m.MolarMass, 0.0f);
        EXPECT_EQ(m.VapourPressure, 0.0f);
        EXPECT_EQ(m.WaterSolubility, 0.0f);
    };
    return c;
}

InputWindow Environment()
{
    InputWindow e;
    e.kind = "Environment";
    e.table = "Environment";
    e.nameField = "EnvName";
    e.first = "ZRV - standard environment";
    e.picked = {"ZRV environment with vegetation added", "Ostrel Environment"};
    e.interruptedChange = "UPDATE Environment SET EnvTemp = -99";
    e.open = [] { Form<frmMain>().cmdEnvP_Click(); };
    e.window = [] { return &Form<frmEnvProp>(); };
    e.names = [] { return Form<frmEnvProp>().cboEnvName; };
    e.valueBoxes = [] {
        const auto boxes = Form<frmEnvProp>().ValueBoxes();
        return std::vector<QLineEdit*>(boxes.begin(), boxes.end());
    };
    e.ok = [] { return Form<frmEnvProp>().cmdEP_OK; };
    e.cancel = [] { return Form<frmEnvProp>().cmdEP_Canc; };
    e.save = [] { return Form<frmEnvProp>().cmdSave; };
    e.del = [] { return Form<frmEnvProp>().cmdDBDel; };
    e.confirmationOk = [] { return Form<frmDbOpEnv>().cmdDB_OK; };
    e.typeName = [](const QString& name) {
        Form<frmEnvProp>().cboEnvName->setEditText(name);
        Form<frmEnvProp>().cboEnvName_LostFocus();
    };
    e.firstShows = {"25", "0", "20", "0.05", "3.162278"};
    e.pickedShows = {"25", "1", "20", "0.05", "3.162278"};
    e.shows = [] {
        const frmEnvProp& w = Form<frmEnvProp>();
        return QStringList{w.txtTemp->text(), w.txtArea[3]->text(), w.txtDepth[2]->text(), w.txtDepth[4]->text(),
                           w.txtVelocity[0]->text()};
    };
    e.nothingElseShown = [] {
        const ModelState& m = Model();
        if (m.Area[Air] != 0 || m.Area[Water] != 0 || m.Area[Soil] != 0 || m.Area[Sediment] != 0) {
            return std::string("area cells of another record in the model");
        }
        return std::string();
    };
    e.typeOne = [] {
        frmEnvProp& w = Form<frmEnvProp>();
        w.cboEnvName->setEditText("Mine");
        const QStringList standard = {
            "25",      "1E+11",   "1E+10",   "0",      "1000",    "20",      "0.2",     "0.05",    "3.162278",
            "0.1",     "2E-11",   "5E-06",   "1E-06",  "0.2",     "0.3",     "0.5",     "0.8",     "0.2",
            "2400",    "2400",    "1000",    "2400",   "2400",    "1000",    "0.02",    "0.04",    "0.2",
            "0.05",    "0.01",    "2",       "4.5",    "5",       "0.05",    "9.7E-05", "10.8",    "0.02",
            "1E-05",   "5",       "1E-04",   "4.6E-08", "1.1E-08", "3.9E-05", "2.3E-08", "3.6",    "200000",
            "0.2"};
        const auto boxes = w.ValueBoxes();
        for (int i = 0; i < EnvironmentValueCount; ++i) {
            boxes[i]->setText(standard[i]);
        }
        w.AreasFromBoxes();
    };
    e.expectFirstAccepted = [] {
        const ModelState& m = Model();
        EXPECT_EQ(m.EnvName, "ZRV - standard environment");
        EXPECT_EQ(m.EnvTempC, 25.0f);
        EXPECT_EQ(m.Area[Air], 1e11f);
        EXPECT_EQ(m.Area[Water], 1e10f);
        EXPECT_EQ(m.VegetationAreaFraction, 0.0f);
        EXPECT_EQ(m.Velocity[Air], 3.162278f);
    };
    e.expectNoneAccepted = [] {
        const ModelState& m = Model();
        EXPECT_EQ(m.EnvName, "");
        EXPECT_EQ(m.EnvTempC, 0.0f);
        EXPECT_EQ(m.VegetationAreaFraction, 0.0f);
        EXPECT_EQ(m.Velocity[Air], 0.0f);
    };
    return e;
}

const InputWindow& Windows(int index)
{
    static const InputWindow windows[] = {Chemical(), Environment()};
    return windows[index];
}

class DatabaseUnreadable : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Form<frmMain>();  // the catalogue, the glyphs and the program's paths
        ASSERT_TRUE(folder.isValid());
        path = UseCopyOfShippedDatabase(folder);
        ASSERT_FALSE(path.isEmpty());
    }

    // Opens the window from the main window and runs `inside` while it
    // shows; `inside` ends by hiding it.
    void Open(const InputWindow& w, std::function<void()> inside)
    {
        WhenModalOpens([inside, &w] {
            inside();
            if (w.window()->isVisible()) {
                ADD_FAILURE() << "the window was left open";
                w.cancel()->click();
            }
        });
        w.open();
    }

    // Picks a name from the list as the user does.
    static void Pick(const InputWindow& w, const QString& name)
    {
        QComboBox* list = w.names();
        const int index = list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << name.toStdString() << " is not in the list";
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    static std::string FilledBox(const InputWindow& w)
    {
        for (const QLineEdit* box : w.valueBoxes()) {
            if (!box->text().isEmpty()) {
                return box->objectName().toStdString() + " holds \"" + box->text().toStdString() + "\"";
            }
        }
        return w.nothingElseShown();
    }

    // The name shown beside nothing of any record, the message said once
    // with what it must hold.
    void ExpectNameWithEmptyBoxes(const InputWindow& w, const QString& name, const std::vector<std::string>& said)
    {
        EXPECT_EQ(w.names()->currentText(), name);
        EXPECT_EQ(FilledBox(w), "") << "nothing of another record stays beside \"" << name.toStdString() << "\"";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, w.kind + " Database");
        for (const std::string& part : said) {
            EXPECT_NE(boxes[0].prompt.find(part), std::string::npos) << "no \"" << part << "\" in " << boxes[0].prompt;
        }
        EXPECT_EQ(boxes[0].prompt.find("stays empty"), std::string::npos) << boxes[0].prompt;
    }

    // OK refuses the empty boxes and puts nothing into the model.
    void ExpectOkRefuses(const InputWindow& w)
    {
        boxes.clear();
        answers.push_back(vbOK);
        w.ok()->click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, Model().Messages.TitleIncompleteField);
        EXPECT_TRUE(w.window()->isVisible());
        w.expectNoneAccepted();
    }

    QTemporaryDir folder;
    QString path;
};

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

// A lock that another program gives up within SQLite's own wait is no
// failure: the pick waits for it and loads the record.
TEST_F(DatabaseUnreadable, ALockGivenUpWithinTheWaitDelaysThePickOnly)
{
    for (int index : {0, 1}) {
        const InputWindow& w = Windows(index);
        SCOPED_TRACE(w.kind);
        Open(w, [&] {
            std::promise<void> locked;
            std::thread other([&] {
                ExclusiveLock lock(path);
                locked.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            });
            locked.get_future().wait();
            boxes.clear();
            Pick(w, w.picked[0]);
            other.join();
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
            EXPECT_EQ(w.names()->currentText(), w.picked[0]);
            EXPECT_EQ(w.shows(), w.pickedShows);
            Pick(w, w.first);
            EXPECT_EQ(w.shows(), w.firstShows);
            w.cancel()->click();
        });
    }
}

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
                                     {"Database could not be read, so no " +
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
                                     {"\"Mine\" could not be read", "named \"Mine\"",
                                      "The list shows the names the database holds now."});
            EXPECT_GE(w.names()->findText("Mine (renamed)"), 0);
            w.cancel()->click();
        });
        ASSERT_TRUE(Sql(path, "DROP TRIGGER renamed"));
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
