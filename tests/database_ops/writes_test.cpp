// The confirmed operations on "Chemicals": what the table holds afterwards
// (read on a connection of its own), what the chemical window shows, and
// what a failure leaves behind.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSqlQuery>

#include "db_test.h"
#include "model/model_fixtures.h"
#include "platform/widgets/entry_box.h"
#include "support/damaged_record.h"

namespace {
using chem_fixture::Columns;
using chem_fixture::Type1;
using chem_fixture::Type2;
using chem_fixture::Type3;
using Dump = std::vector<QStringList>;

// Tests of the confirmed writes on the Chemicals table, each driven through the chemical window
// and the message and confirmation dialogs it opens. Every test starts from Benzene, Lindane and
// Mercury, one chemical of each type, and most tests compare table dumps taken before and after an
// action. Difference turns two dumps into added and removed rows, and Column turns a field name
// into its index in those rows, or -1 for a name not in Columns. Dialogs are answered inside
// InConfirmation and InMessageDialog callbacks. A vbOK is pushed onto `answers` before each action
// that should raise a message box, and the boxes raised are then read from `boxes`.
int Column(const char* name) { return int(Columns.indexOf(QString::fromLatin1(name))); }

// The rows of `after` that are not in `before`, and the other way round.
std::pair<Dump, Dump> Difference(const Dump& before, const Dump& after)
{
    // Rows are compared whole by value, so a changed record shows up as one removed and one added
    // row. Membership is all that counts, so before {A} and after {A, A} give no added row.
    Dump added, removed;
    // Example: before {Benzene, Lindane} and after {Benzene, Lindane'} give added {Lindane'} and
    // removed {Lindane}.
    for (const QStringList& row : after) {
        if (std::find(before.begin(), before.end(), row) == before.end()) {
            added.push_back(row);
        }
    }
    for (const QStringList& row : before) {
        if (std::find(after.begin(), after.end(), row) == after.end()) {
            removed.push_back(row);
        }
    }
    return {added, removed};
}

class Writes : public DbTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the table is filled after it; tests that need other
        // contents call UseTable again.
        DbTest::SetUp();
        UseTable({Type1("Benzene"), Type2("Lindane"), Type3("Mercury")});
    }

    // Save (or Delete) straight to the confirmation dialog and OK.
    void ConfirmDirectly(QPushButton* button, const std::string& expectedMode)
    {
        // The mode is checked while the dialog is still open, because after OK it must be empty
        // again, as ExpectIdle checks.
        InConfirmation(button, [expectedMode](frmDatabaseOp& d) {
            EXPECT_EQ(Model().DbOpMode, expectedMode);
            d.cmdDB_OK->click();
        });
    }

    // This is the state every operation must leave behind, whether it succeeded, was refused or
    // failed: no pending mode or new name, a title that StripGrey reports false for, and no
    // confirmation dialog left loaded.
    void ExpectIdle(const frmChemProp& w)
    {
        EXPECT_EQ(Model().DbOpMode, "");
        EXPECT_EQ(Model().DbOpNewName, "");
        EXPECT_FALSE(StripGrey(w.lblTitle));
        EXPECT_FALSE(IsLoaded<frmDatabaseOp>());
    }
};

TEST_F(Writes, AddStoresEachTypeUnderAnyNameAndShowsIt)
{
    // The names hold a quote, SQL text and LIKE wildcards, and each must be stored and found again
    // letter for letter.
    const struct {
        const char* from;
        const char* name;
        const char* type;
        const char* ownField;    // a field of the type, with the edited value
        const char* otherField;  // a field of another type: no value
    } cases[] = {
        {"Benzene", "2,2',4,4'-tetrachlorobiphenyl", "1", "S", "Kaw"},
        {"Lindane", "x'); DROP TABLE Chemicals;--", "2", "BCF_Fish", "S"},
        {"Mercury", "%_", "3", "KFish_air", "AeAir"},
    };
    frmChemProp& w = ShownWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pick(w, c.from);
        w.cboChemName->setEditText(c.name);
        w.Text1->setText("123.456");
        // The box picked here is the one whose column is ownField in the same case, so the stored
        // value can be checked under that field.
        QLineEdit* own = c.type == std::string("1")   ? w.txtChemT1Data[0]
                         : c.type == std::string("2") ? w.txtChemT2Data[4]
                                                      : w.txtChemT3Data[4];
        // The value is typed in exponent form, yet both the stored field and the reloaded box read
        // "450", so the value goes through as a number.
        own->setText("4.5E+02");
        const Dump before = table->Dump();
        ConfirmDirectly(w.cmdSave, "ADD");
        const auto [added, removed] = Difference(before, table->Dump());
        EXPECT_TRUE(removed.empty());
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added[0][0], c.name);
        EXPECT_EQ(added[0][Column("Type")], c.type);
        EXPECT_EQ(added[0][Column("MW")], "123.456");
        EXPECT_EQ(added[0][Column(c.ownField)], "450");
        // Fields of the other types stay empty in the new record and dump as "NULL".
        EXPECT_EQ(added[0][Column(c.otherField)], "NULL");
        EXPECT_EQ(w.cboChemName->currentText(), c.name);
        EXPECT_GE(w.cboChemName->findText(c.name, Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
        EXPECT_EQ(own->text(), "450");
        ExpectIdle(w);
        // The stored record now equals the window: Save says it exists.
        boxes.clear();
        answers.push_back(vbOK);
        w.cmdSave->click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgChemExists);
    }
}

TEST_F(Writes, RenameAddsASecondRecordAndLeavesTheFirst)
{
    frmChemProp& w = ShownWindow();
    w.Text1->setText("80");
    const Dump before = table->Dump();
    // The message dialog's second button with a new name leads to ADD_R, and the confirmation
    // labels show that name and the typed molar mass.
    InMessageDialog(
        w.cmdSave,
        [](frmDBMessage& d) {
            d.txtNewNm->setText("Benzene2");
            d.cmdDBMess2->click();
        },
        [](frmDatabaseOp& d) {
            EXPECT_EQ(Model().DbOpMode, "ADD_R");
            EXPECT_EQ(d.Label5->text(), "Benzene2");
            EXPECT_EQ(d.Label8->text(), "80");
            d.cmdDB_OK->click();
        });
    const auto [added, removed] = Difference(before, table->Dump());
    // Nothing is removed, so the original Benzene stays beside Benzene2.
    EXPECT_TRUE(removed.empty());
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0][0], "Benzene2");
    EXPECT_EQ(added[0][Column("MW")], "80");
    EXPECT_EQ(w.cboChemName->currentText(), "Benzene2");
    ExpectIdle(w);
}

TEST_F(Writes, ChangeOverwritesTheExactNameAndKeepsTheOldTypesFields)
{
    // BENZENE is stored next to the fixture's Benzene, so a lookup that ignores case could land on
    // either one.
    table->Insert(Type1("BENZENE", 99));
    frmChemProp& w = ShownWindow();
    Pick(w, "BENZENE");
    // Now a type-2 chemical under the same name.
    w.Label4->setText("2");
    // The type changes in the window only: the type label and the frames shown switch to type 2.
    w.ShowTypeFrames("2");
    // The seven type-2 boxes get 1 to 7, so the seventh box, Kveg_wat, must come back as "7".
    for (int k = 0; k < 7; ++k) {
        w.txtChemT2Data[k]->setText(QString::number(k + 1));
    }
    // All five half-life rows are filled, so the window holds a full type-2 chemical to write.
    for (int row = 1; row <= 5; ++row) {
        w.txtT23HL[row]->setText("10");
    }
    const Dump before = table->Dump();
    InMessageDialog(
        w.cmdSave, [](frmDBMessage& d) { d.cmdDBMess1->click(); },
        [](frmDatabaseOp& d) {
            EXPECT_EQ(Model().DbOpMode, "CHANGE");
            d.cmdDB_OK->click();
        });
    const auto [added, removed] = Difference(before, table->Dump());
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0][0], "BENZENE") << "the exact name, not the first ignoring case";
    EXPECT_EQ(added[0][0], "BENZENE");
    EXPECT_EQ(added[0][Column("Type")], "2");
    EXPECT_EQ(added[0][Column("Kveg_wat")], "7");
    // The new record keeps the fixture's type-1 solubility, so Change writes only the new type's
    // fields and leaves the others as they were.
    EXPECT_EQ(added[0][Column("S")], "1780") << "the type-1 fields keep their values";
    EXPECT_EQ(w.Label4->text(), "2");
    EXPECT_EQ(w.txtChemT2Data[6]->text(), "7");
    ExpectIdle(w);

    // "benzene" is neither name exactly: the change would give "Benzene" a
    // spelling that "BENZENE" has too, and is refused.
    w.cboChemName->setEditText("benzene");
    const Dump kept = table->Dump();
    InMessageDialog(
        w.cmdSave, [](frmDBMessage& d) { d.cmdDBMess1->click(); },
        [this](frmDatabaseOp& d) {
            // The refusal box appears only after OK, so its answer is queued inside the
            // confirmation callback.
            answers.push_back(vbOK);
            d.cmdDB_OK->click();
        });
    EXPECT_EQ(boxes.back().title, "Duplicate Chemical Name");
    // A refused change leaves the table exactly as dumped and does not reload the window.
    EXPECT_EQ(table->Dump(), kept);
    EXPECT_EQ(w.cboChemName->currentText(), "benzene") << "the entries stay";
}

// Change may keep its record's own name; it is refused only when it would
// give the record a spelling that another record has, ignoring case.
TEST_F(Writes, ChangeKeepsItsRecordsOwnNameBesideAnotherInOtherLetters)
{
    // Two records differ only in case, so Change must tell apart "its own name" from "another
    // record's name ignoring case".
    table->Insert(Type1("Lake", 50));
    table->Insert(Type1("lake", 51));
    const struct {
        const char* picked;
        const char* typed;
        const char* molarMass;  // another at each step, so that Save has something to change
        bool refused;
    } cases[] = {{"Lake", "Lake", "77", false}, {"lake", "lake", "78", false}, {"Lake", "LAKE", "79", true}};
    frmChemProp& w = ShownWindow();
    for (const auto& c : cases) {
        boxes.clear();
        Pick(w, QString::fromLatin1(c.picked));
        w.cboChemName->setEditText(QString::fromLatin1(c.typed));
        w.Text1->setText(QString::fromLatin1(c.molarMass));
        const Dump before = table->Dump();
        InMessageDialog(
            w.cmdSave, [](frmDBMessage& d) { d.cmdDBMess1->click(); },
            [&](frmDatabaseOp& d) {
                // The answer is queued only when one refusal box is expected; otherwise boxes must
                // stay empty.
                if (c.refused) {
                    answers.push_back(vbOK);
                }
                d.cmdDB_OK->click();
            });
        const auto [added, removed] = Difference(before, table->Dump());
        if (c.refused) {
            ASSERT_EQ(boxes.size(), 1u) << c.typed;
            EXPECT_EQ(boxes[0].title, "Duplicate Chemical Name") << c.typed;
            EXPECT_TRUE(added.empty()) << c.typed;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.typed;
            ASSERT_EQ(added.size(), 1u) << c.typed;
            // The stored name is the typed spelling, not the spelling of the record that was
            // picked.
            EXPECT_EQ(added[0][0], c.typed);
            EXPECT_EQ(added[0][Column("MW")], c.molarMass);
        }
    }
}

TEST_F(Writes, NamesCompareByFullCaseFolding)
{
    table->Insert(Type1("Straße", 60));
    frmChemProp& w = ShownWindow();
    // "STRASSE" is "Straße" ignoring case: Save offers to change that record.
    w.cboChemName->setEditText("STRASSE");
    w.Text1->setText("61");
    std::string mode;
    InMessageDialog(w.cmdSave, [&](frmDBMessage& d) {
        mode = Model().DbOpMode;
        // The mode is read before Cancel, so that the test proves Save offered to change the
        // existing record, and Cancel then leaves the table alone.
        d.cmdDBMessCanc->click();
    });
    EXPECT_EQ(mode, "SAVE");

    // A rename onto a stored name in other letters is refused.
    table->Insert(Type1("Äthanol", 46));
    // Picking again reloads the name list, so Äthanol, inserted after the window opened, is in it.
    Pick(w, "Benzene");  // refresh the list
    w.cboChemName->setEditText("äthanol");
    w.Text1->setText("47");
    const Dump before = table->Dump();
    InMessageDialog(w.cmdSave, [&](frmDBMessage& d) {
        // "ÄTHANOL" matches the stored "Äthanol" ignoring case, so the rename is refused while the
        // message dialog stays open, and that dialog is then cancelled.
        d.txtNewNm->setText("ÄTHANOL");
        answers.push_back(vbOK);
        d.cmdDBMess2->click();
        EXPECT_EQ(boxes.back().title, "Duplicate Chemical Name");
        d.cmdDBMessCanc->click();
    });
    EXPECT_EQ(table->Dump(), before);
}

TEST_F(Writes, DeleteRemovesOneRecordAndShowsTheTablesFirst)
{
    // The table's first record is not the first of the sorted list.
    UseTable({Type3("Mercury"), Type1("Benzene"), Type2("Lindane")});
    frmChemProp& w = ShownWindow();
    Pick(w, "Lindane");
    const Dump before = table->Dump();
    ConfirmDirectly(w.cmdDBDel, "DELETE_DB");
    const auto [added, removed] = Difference(before, table->Dump());
    EXPECT_TRUE(added.empty());
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0][0], "Lindane");
    // After the delete, the window shows the table's first stored record, Mercury, with its type-3
    // fixture values, not the first name in the list.
    EXPECT_EQ(w.cboChemName->currentText(), "Mercury");
    EXPECT_EQ(w.Label4->text(), "3");
    EXPECT_EQ(w.txtChemT3Data[0]->text(), "3.1");
    EXPECT_EQ(w.cboChemName->findText("Lindane"), -1);
    ExpectIdle(w);

    // From the simulation only: the table stays, the window shows its first record.
    Pick(w, "Benzene");
    // A name that is not stored makes Delete remove the chemical only from the simulation
    // (DELETE_SIM).
    w.cboChemName->setEditText("Unstored");
    const Dump kept = table->Dump();
    ConfirmDirectly(w.cmdDBDel, "DELETE_SIM");
    EXPECT_EQ(table->Dump(), kept);
    EXPECT_EQ(w.cboChemName->currentText(), "Mercury");
    EXPECT_EQ(w.Label4->text(), "3");
    // The window shows the table's first record again, here Mercury's molar mass.
    EXPECT_EQ(w.Text1->text(), "200.6");
}

// The reload shows a record as loading and picking do: one of no type the
// program knows is named once and shows no box of the record before it.
TEST_F(Writes, AReloadOntoARecordOfNoKnownTypeSaysSoAndLeavesNothingStale)
{
    const struct {
        const char* what;
        // A pointer to a member selects which of the window's buttons each case presses, through
        // w.*c.button.
        QPushButton* frmChemProp::*button;
        const char* mode;
        const char* shown;  // the record the reload lands on
        const char* typeSaid;
    } cases[] = {
        // Deleted: the table's first record, whose Type holds no value.
        {"delete", &frmChemProp::cmdDBDel, "DELETE_DB", "Untyped", "holds no type"},
        // Added: a rule of the database file stores it as type 4.
        {"save", &frmChemProp::cmdSave, "ADD", "Benzene 4", "is of type \"4\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Unload<frmChemProp>();
        // The first row's Type holds no value and it has only two fields.
        UseTable({{"Untyped", "", {{"MW", 10}, {"PropertyTemp", 20}}}, Type1("Benzene")});
        // The trigger is created after the rows are stored, so only rows added later, such as the
        // one Save adds, are rewritten to type '4'.
        table->Run([](QSqlDatabase& db) {
            EXPECT_TRUE(QSqlQuery(db).exec("CREATE TRIGGER fourth AFTER INSERT ON Chemicals BEGIN "
                                           "UPDATE Chemicals SET Type = '4' WHERE rowid = NEW.rowid; END"));
        });
        // Opening the window loads the first row, "Untyped", which raises the unknown-type box
        // that this answer closes.
        answers.push_back(vbOK);  // loading shows the untyped record
        frmChemProp& w = ShownWindow();
        // Picking Benzene fills the type-1 boxes (half-life row 1 reads "17"), and the checks
        // after the reload prove none of them is left.
        Pick(w, "Benzene");
        ASSERT_EQ(w.txtT1HL[1]->text(), "17");
        if (std::string(c.what) == "save") {
            w.cboChemName->setEditText("Benzene 4");
        }
        // -1 marks the molar mass, so any write to the model by the reload shows.
        Model().MolarMass = -1;
        boxes.clear();
        answers.push_back(vbOK);
        ConfirmDirectly(w.*c.button, c.mode);

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Unknown Chemical Type");
        EXPECT_NE(boxes[0].prompt.find(std::string("\"") + c.shown + "\" " + c.typeSaid), std::string::npos)
            << boxes[0].prompt;
        EXPECT_EQ(w.cboChemName->currentText(), c.shown);
        EXPECT_EQ(w.Label4->text(), "");
        EXPECT_FALSE(w.FrameType1->isVisible() || w.fmHLT1->isVisible()) << "no frame of Benzene's type";
        // The saved "Benzene 4" was stored with Benzene's molar mass, while the deleted case lands
        // on Untyped with 10.
        EXPECT_EQ(w.Text1->text(), std::string(c.what) == "save" ? "78.11" : "10");
        // The list gathers every box that belongs to a chemical type, so each can be checked as
        // empty.
        std::vector<const QLineEdit*> typeBoxes(w.txtChemT1Data.begin(), w.txtChemT1Data.end());
        typeBoxes.insert(typeBoxes.end(), w.txtDeltaH.begin(), w.txtDeltaH.end());
        typeBoxes.insert(typeBoxes.end(), w.txtChemT2Data.begin(), w.txtChemT2Data.end());
        typeBoxes.insert(typeBoxes.end(), w.txtChemT3Data.begin(), w.txtChemT3Data.end());
        for (int row = 1; row <= 5; ++row) {
            typeBoxes.insert(typeBoxes.end(), {w.txtT1HL[row], w.txtEnergy[row], w.txtT23HL[row]});
            EXPECT_FALSE(w.chkT1HL[row]->isChecked()) << row;
        }
        for (const QLineEdit* box : typeBoxes) {
            EXPECT_EQ(box->text(), "") << box->objectName().toStdString() << ": nothing of Benzene is left";
        }
        EXPECT_EQ(Model().MolarMass, -1.0f) << "a record of no type puts nothing into the model";
        ExpectIdle(w);
    }
}

// The reload of a type-1 chemical puts its molar mass, vapour pressure and
// solubility into the model at once, but only from a record shown whole,
// never from boxes left empty for values the stored record lacks.
TEST_F(Writes, TheReloadPutsOnlyARecordShownWholeIntoTheModel)
{
    const struct {
        const char* what;
        // The trigger clears VP on the record Save inserts, so the reload meets a type-1 record
        // that lacks its vapour pressure.
        const char* rule;  // of the database file, run on the stored record
        const char* vapourPressureShown;
        float molarMass, vapourPressure, solubility;
    } cases[] = {
        {"stored whole", nullptr, "5", 300, 5, 1780},
        {"stored without its vapour pressure",
         "CREATE TRIGGER gap AFTER INSERT ON Chemicals BEGIN UPDATE Chemicals SET VP = NULL WHERE rowid = "
         "NEW.rowid; END",
         "", -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Unload<frmChemProp>();
        UseTable({Type1("Benzene")});
        if (c.rule != nullptr) {
            table->Run([&](QSqlDatabase& db) { EXPECT_TRUE(QSqlQuery(db).exec(QString::fromLatin1(c.rule))); });
        }
        frmChemProp& w = ShownWindow();
        w.cboChemName->setEditText("Benzene heavy");
        w.Text1->setText("300");
        w.txtChemT1Data[1]->setText("5");
        // All three model values are set to -1, so the case with the missing value can prove that
        // none of the three was written, not only the vapour pressure.
        Model().MolarMass = -1;
        Model().VapourPressure = -1;
        Model().WaterSolubility = -1;
        boxes.clear();
        if (c.rule != nullptr) {
            // The reload warns once about the missing value.
            answers.push_back(vbOK);  // the record lacks a value
        }
        ConfirmDirectly(w.cmdSave, "ADD");
        EXPECT_EQ(w.cboChemName->currentText(), "Benzene heavy");
        EXPECT_EQ(w.txtChemT1Data[1]->text(), c.vapourPressureShown);
        // Example: stored whole gives 300, 5 and 1780 in the model; the record without VP leaves
        // all three at -1.
        EXPECT_EQ(Model().MolarMass, c.molarMass);
        EXPECT_EQ(Model().VapourPressure, c.vapourPressure);
        EXPECT_EQ(Model().WaterSolubility, c.solubility);
        ExpectIdle(w);
    }
}

TEST_F(Writes, AFailedWriteChangesNothingSaysSoAndKeepsTheEntries)
{
    const struct {
        const char* what;
        std::function<void(chem_fixture::TableFile&)> breakIt;
        std::function<void()> mendIt;
    } failures[] = {
        {"read-only file",
         [](chem_fixture::TableFile& t) {
             QFile::setPermissions(t.path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         },
         [this] { QFile::setPermissions(table->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner); }},
        {"table locked by another connection", nullptr, nullptr},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        UseTable({Type1("Benzene")});
        const Dump before = table->Dump();
        if (f.breakIt) {
            f.breakIt(*table);
        }
        frmChemProp& w = ShownWindow();
        w.cboChemName->setEditText("Newone");
        w.Text1->setText("55");
        // The handle stays invalid unless the lock case opens it, so the isOpen check below skips
        // the clean-up for the read-only case.
        QSqlDatabase locker;
        if (!f.breakIt) {
            locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            locker.setDatabaseName(table->path());
            ASSERT_TRUE(locker.open());
            // BEGIN IMMEDIATE takes the write lock at once and keeps it until the rollback below,
            // so the window's insert cannot get it.
            ASSERT_TRUE(QSqlQuery(locker).exec(QStringLiteral("BEGIN IMMEDIATE")));
        }
        boxes.clear();
        InConfirmation(w.cmdSave, [this](frmDatabaseOp& d) {
            answers.push_back(vbOK);
            d.cmdDB_OK->click();
        });
        // The lock is released and the handle cleared before removeDatabase, because Qt warns when
        // a named connection is removed while a handle to it still exists.
        if (locker.isOpen()) {
            QSqlQuery(locker).exec(QStringLiteral("ROLLBACK"));
            locker.close();
        }
        locker = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        // The file is mended before the assertions, so an ASSERT that fails and returns cannot
        // leave it read-only.
        if (f.mendIt) {
            f.mendIt();
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Chemical Database");
        EXPECT_NE(boxes[0].prompt.find("Nothing was changed"), std::string::npos) << boxes[0].prompt;
        EXPECT_EQ(table->Dump(), before);
        // The typed entries stay and no reload happens, so the user can retry.
        EXPECT_EQ(w.cboChemName->currentText(), "Newone") << "no reload";
        EXPECT_EQ(w.Text1->text(), "55");
        ExpectIdle(w);
        // Each case then starts with a freshly shown window on its own table.
        Unload<frmChemProp>();
    }
}

// A table made without a field that a chemical of the type needs can neither
// compare it with the boxes nor store it: every path that compares or writes
// names the field, and none says that the chemical already exists.
TEST_F(Writes, ATableWithoutAFieldTheChemicalNeedsNamesItOnEveryPath)
{
    // These checks are shared by every path: one box naming the missing field and saying nothing
    // changed, never "already exists", no message dialog left, and the entries kept.
    const auto expectFieldNamed = [this](const frmChemProp& w, const Dump& before) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Chemical Database");
        EXPECT_NE(boxes[0].prompt.find("The table has no field \"LogKow\"."), std::string::npos) << boxes[0].prompt;
        EXPECT_NE(boxes[0].prompt.find("Nothing was changed"), std::string::npos) << boxes[0].prompt;
        EXPECT_EQ(boxes[0].prompt.find("already exists"), std::string::npos) << boxes[0].prompt;
        EXPECT_FALSE(waitingAtBox.back()) << "said under the ordinary pointer";
        EXPECT_EQ(table->Dump(), before);
        EXPECT_EQ(w.txtChemT1Data[2]->text(), "2.13") << "the entries stay";
        ExpectIdle(w);
        EXPECT_FALSE(IsLoaded<frmDBMessage>());
    };

    // The second argument leaves LogKow out of the table, so type-1 chemicals lack a field they
    // need.
    UseTable({Type1("Benzene"), Type2("Lindane")}, {"LogKow"});
    answers.push_back(vbOK);
    frmChemProp& w = ShownWindow();
    ASSERT_EQ(boxes.size(), 1u) << "Benzene loads without its Log Kow";
    ASSERT_EQ(w.txtChemT1Data[2]->text(), "");
    // With the box filled, the window holds a full type-1 chemical that the table cannot hold.
    w.txtChemT1Data[2]->setText("2.13");
    const Dump before = table->Dump();
    const struct {
        const char* what;
        QPushButton* button;
        const char* name;
        bool confirmed;  // the confirmation dialog opens and its OK is pressed
    } paths[] = {
        {"Save of the stored chemical", w.cmdSave, "Benzene", false},
        {"Delete of the stored chemical", w.cmdDBDel, "Benzene", false},
        {"Save under a new name", w.cmdSave, "Benzene 2", true},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.what);
        w.cboChemName->setEditText(QString::fromLatin1(path.name));
        boxes.clear();
        answers.push_back(vbOK);
        if (path.confirmed) {
            InConfirmation(path.button, [](frmDatabaseOp& d) { d.cmdDB_OK->click(); });
        } else {
            path.button->click();
        }
        expectFieldNamed(w, before);
    }

    // A type-2 chemical needs no Log Kow: it compares as ever.
    Pick(w, "Lindane");
    boxes.clear();
    answers.push_back(vbOK);
    w.cmdSave->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, Model().Messages.TitleCannotSaveChemical);
    Unload<frmChemProp>();

    // The field dropped by another program while the message dialog is open:
    // Change names it.
    SCOPED_TRACE("Change");
    UseTable({Type1("Benzene")});
    frmChemProp& again = ShownWindow();
    again.txtChemT1Data[2]->setText("2.13");
    again.Text1->setText("55");
    Dump dropped;
    boxes.clear();
    InMessageDialog(
        again.cmdSave,
        [&](frmDBMessage& d) {
            // The column is dropped after Save has compared the record, while the message dialog
            // is open, so only the Change write meets the missing field.
            table->Run([](QSqlDatabase& db) {
                EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE Chemicals DROP COLUMN LogKow")));
            });
            // The dump taken after the drop is the baseline, since the drop itself changes the
            // table.
            dropped = table->Dump();
            d.cmdDBMess1->click();
        },
        [this](frmDatabaseOp& d) {
            EXPECT_EQ(Model().DbOpMode, "CHANGE");
            answers.push_back(vbOK);
            d.cmdDB_OK->click();
        });
    expectFieldNamed(again, dropped);
    EXPECT_EQ(again.Text1->text(), "55");
}

// The stored record spoilt on disk after the window compared it: the
// deletion dialog cannot show it, says so and stops, as Save and Delete do,
// rather than offer to delete a record nobody has seen.
TEST_F(Writes, TheDeletionDialogStopsOnAStoredRecordItCannotRead)
{
    // This reads only the names in the order they are stored.
    const auto names = [this] {
        QStringList stored;
        table->Run([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("SELECT ChemName FROM Chemicals ORDER BY rowid")));
            while (query.next()) {
                stored << query.value(0).toString();
            }
        });
        return stored;
    };
    frmChemProp& w = ShownWindow();
    Pick(w, "Lindane");
    // A molar mass that differs from the stored one makes Delete open the message dialog first,
    // which leaves a point between the comparison and the deletion dialog.
    w.Text1->setText("55");  // other values than stored: Delete asks first
    boxes.clear();
    InMessageDialog(w.cmdDBDel, [this](frmDBMessage& d) {
        // The record is damaged after the comparison, so only the deletion dialog's own read of it
        // meets the damage.
        ASSERT_TRUE(DamageRecord(table->path(), "Chemicals", "ChemName", "Lindane"));
        answers.push_back(vbOK);
        d.cmdDBMess1->click();  // from the database
    });
    // ADD_FAILURE reports what the dialog showed and lets the checks below still run.
    if (IsLoaded<frmDatabaseOp>()) {
        ADD_FAILURE() << "the deletion dialog opened on a record it could not read, showing molar mass \""
                      << Form<frmDatabaseOp>().Label8->text().toStdString() << "\"";
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Chemical Database");
    EXPECT_NE(boxes[0].prompt.find("operation was stopped"), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("\"Lindane\""), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("SQLite reports: database disk image is malformed."), std::string::npos)
        << boxes[0].prompt;
    EXPECT_FALSE(waitingAtBox.back()) << "said under the ordinary pointer";
    // The names are read one by one and compared against the three fixture names to show nothing
    // was deleted.
    EXPECT_EQ(names(), (QStringList{"Benzene", "Lindane", "Mercury"})) << "nothing deleted";
    EXPECT_EQ(w.cboChemName->currentText(), "Lindane") << "no reload";
    EXPECT_EQ(w.Text1->text(), "55");
    ExpectIdle(w);
}

TEST_F(Writes, AMissingFileIsReportedOnceAndNeverCreated)
{
    // The path is in the table's folder, so the folder exists while the file does not.
    const QString missing = QDir(QFileInfo(table->path()).path()).filePath(QStringLiteral("gone.db"));
    Model().DatabasePath = missing.toStdString();
    answers.push_back(vbOK);
    frmChemProp& w = ShownWindow();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].prompt.find("could not be opened"), std::string::npos);
    // Nothing loads: the list is empty and no type is shown.
    EXPECT_EQ(w.cboChemName->count(), 0);
    EXPECT_EQ(w.Label4->text(), "");

    // Save of a typed chemical: the search cannot read the table and stops.
    w.cboChemName->setEditText("Typed");
    w.Label4->setText("3");
    w.ShowTypeFrames("3");
    // Every named, empty box gets "1", so the type-3 chemical is full and Save goes on to search
    // the table.
    for (QLineEdit* box : w.findChildren<QLineEdit*>()) {
        if (!box->objectName().isEmpty() && box->text().isEmpty()) {
            box->setText("1");
        }
    }
    answers.push_back(vbOK);
    w.cmdSave->click();
    // The search adds a second box, and no confirmation dialog or mode follows it.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].prompt.find("could not be read"), std::string::npos);
    EXPECT_FALSE(IsLoaded<frmDatabaseOp>());
    EXPECT_EQ(Model().DbOpMode, "");
    // Neither loading nor Save creates the missing file.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(Writes, CancelAfterAReloadGivesBackTheModelOfTheOpening)
{
    frmMain& main = Form<frmMain>();
    // The ID is accepted, a regional environment is set and the chemical is confirmed, so the
    // model can run and computedA holds its results from before the window reopens.
    main.Report(WorkflowEvent::IdAccepted);
    fixtures::RegionalEnvironment(Model());
    frmChemProp& w = ShownWindow();
    w.cmdCPOK->click();
    ASSERT_TRUE(main.workflow().chemicalChecked());
    RunModel(Model());
    const ModelState computedA = Model();

    // This runs while the chemical window is open as a modal. The reload writes the new values
    // into the model, and Cancel must then undo that.
    WhenModalOpens([this, &w] {
        Pick(w, "Benzene");
        w.cboChemName->setEditText("Benzene heavy");
        w.Text1->setText("300");
        w.txtChemT1Data[1]->setText("5");
        ConfirmDirectly(w.cmdSave, "ADD");
        EXPECT_EQ(Model().MolarMass, 300.0f) << "the reload writes the model";
        EXPECT_EQ(Model().VapourPressure, 5.0f);
        w.cdmCPCanc->click();
    });
    main.cmdChemP->click();

    // After Cancel, the model holds the values from when the window opened, and a new run gives
    // the same results as computedA.
    EXPECT_EQ(Model().MolarMass, computedA.MolarMass);
    EXPECT_EQ(Model().VapourPressure, computedA.VapourPressure);
    RunModel(Model());
    EXPECT_EQ(Model().Fugacity, computedA.Fugacity);
    EXPECT_EQ(Model().AmountKg, computedA.AmountKg);
    EXPECT_EQ(Model().Persistence, computedA.Persistence);
    EXPECT_EQ(Model().TravelDistance, computedA.TravelDistance);
}

}  // namespace
