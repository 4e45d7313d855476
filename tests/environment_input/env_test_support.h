// The environment window tests: a copy of the shipped database in a
// temporary folder, the main window loaded (it fills the catalogue and the
// program's strings), and the texts of a valid environment.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <array>
#include <string>
#include <vector>

#include "environment_input/env_entry_form.h"
#include "environment_input/frmEnvProp.h"
#include "model/model.h"
#include "platform/widgets/colours.h"
#include "shell/frmMain.h"
#include "support/model_gui_test.h"
#include "support/shipped_database.h"

using EnvTexts = std::array<QString, EnvironmentValueCount>;

// The standard reference environment as the window shows it.
inline EnvTexts StandardTexts()
{
    return {"25",      "1E+11",   "1E+10",   "0",       "1000",    "20",      "0.2",     "0.05",
            "3.162278", "0.1",    "2E-11",   "5E-06",   "1E-06",   "0.2",     "0.3",     "0.5",
            "0.8",     "0.2",     "2400",    "2400",    "1000",    "2400",    "2400",    "1000",
            "0.02",    "0.04",    "0.2",     "0.05",    "0.01",    "2",       "4.5",     "5",
            "0.05",    "9.7E-05", "10.8",    "0.02",    "1E-05",   "5",       "1E-04",   "4.6E-08",
            "1.1E-08", "3.9E-05", "2.3E-08", "3.6",     "200000",  "0.2"};
}

inline void FillBoxes(EnvEntryForm& form, const EnvTexts& texts)
{
    const auto boxes = form.ValueBoxes();
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        boxes[i]->setText(texts[i]);
    }
}

inline EnvTexts BoxTexts(const EnvEntryForm& form)
{
    EnvTexts texts;
    const auto boxes = form.ValueBoxes();
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        texts[i] = boxes[i]->text();
    }
    return texts;
}

// An independent connection on the test database.
class SqlFile {
public:
    explicit SqlFile(const QString& path) : name_(QUuid::createUuid().toString())
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~SqlFile()
    {
        QSqlDatabase::database(name_).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool Exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name_));
        return query.exec(sql);
    }
    // Every row of the environment table, values joined, in table order.
    std::vector<std::string> Dump()
    {
        std::vector<std::string> rows;
        QSqlQuery query(QSqlDatabase::database(name_));
        query.exec(QStringLiteral("SELECT * FROM Environment ORDER BY rowid"));
        while (query.next()) {
            std::string row;
            for (int i = 0; i < query.record().count(); ++i) {
                row += query.value(i).toString().toStdString() + "|";
            }
            rows.push_back(row);
        }
        return rows;
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_); }

private:
    QString name_;
};

class EnvWindowTest : public ModelGuiTest {
protected:
    void SetUp() override
    {
        ModelGuiTest::SetUp();
        Form<frmMain>();  // the catalogue, the glyphs and the program's paths
        ASSERT_TRUE(folder.isValid());
        dbPath = UseCopyOfShippedDatabase(folder);
        ASSERT_FALSE(dbPath.isEmpty());
        Model().PhaseDensity[Air][PhaseAir] = 1.18512f;
    }

    frmEnvProp& OpenWindow()
    {
        frmEnvProp& window = Form<frmEnvProp>();
        window.show();
        return window;
    }

    QTemporaryDir folder;
    QString dbPath;
};
