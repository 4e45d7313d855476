// Both property windows as the tests that probe them with another program
// drive them: the window's controls, the records it shows, and a fixture on a
// fresh copy of the shipped database. Another program locks the file through
// SQLite itself, or puts another file in its place.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "chemical_input/frmChemProp.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/frmDbOpEnv.h"
#include "environment_input/frmEnvProp.h"
#include "shell_test_support.h"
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

inline bool Sql(const QString& path, const char* statement)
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
inline void RenameOver(const QString& replacement, const QString& path)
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
    // What OK says of a picked name beside empty boxes: the environments
    // picked are reference names, which OK cannot compare with their record.
    std::string okRefusal;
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

inline std::vector<QLineEdit*> ChemicalValueBoxes()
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

inline InputWindow Chemical()
{
    InputWindow c;
    c.kind = "Chemical";
    c.table = "Chemicals";
    c.nameField = "ChemName";
    c.first = "Benzene";
    c.picked = {"Chlorpyrifos", "Atrazine"};
    c.okRefusal = "Incomplete Field";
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

inline InputWindow Environment()
{
    InputWindow e;
    e.kind = "Environment";
    e.table = "Environment";
    e.nameField = "EnvName";
    e.first = "ZRV - standard environment";
    e.picked = {"ZRV environment with vegetation added", "Ostrel Environment"};
    e.okRefusal = "Environment Database";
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

inline const InputWindow& Windows(int index)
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
        EXPECT_EQ(boxes[0].title, w.okRefusal);
        EXPECT_TRUE(w.window()->isVisible());
        w.expectNoneAccepted();
    }

    QTemporaryDir folder;
    QString path;
};
}  // namespace
