// Each reference pair through the real windows: the stored chemical and
// environment picked and accepted, then Compute. (The dry variant cannot be
// typed in instead of stored: a water area of 0 typed into the window sets
// the water and sediment depths to 0 as well, and the reference keeps them.) What the windows put into
// the model, and the run after them, has to give every member of the
// independent implementation's file.
#include <QComboBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include "chemical_input/frmChemProp.h"
#include "environment_input/frmEnvProp.h"
#include "reference/expect_reference.h"
#include "shell_test_support.h"
#include "support/shipped_database.h"

namespace {

// Stores an environment record of a reference file (the dry variant, which
// the shipped database lacks) as a user's Save would have, through a
// connection of its own.
bool StoreEnvironment(const QString& dbPath, const json::Object& record)
{
    const QString connection = QUuid::createUuid().toString();
    bool stored = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QStringList fields;
            QStringList marks;
            for (const auto& entry : record) {
                fields << "\"" + QString::fromStdString(entry.first) + "\"";
                marks << QStringLiteral("?");
            }
            QSqlQuery insert(db);
            insert.prepare("INSERT INTO Environment (" + fields.join(',') + ") VALUES (" + marks.join(',') + ")");
            for (const auto& entry : record) {
                const json::Value& value = entry.second;
                insert.addBindValue(value.isString() ? QVariant(QString::fromStdString(value.string()))
                                                     : QVariant(value.number()));
            }
            stored = insert.exec();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return stored;
}

class ReferenceWalk : public ShellTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Form<frmMain>();  // the catalogue, the glyphs and the program's paths
        ASSERT_TRUE(folder.isValid());
        dbPath = UseCopyOfShippedDatabase(folder);
        ASSERT_FALSE(dbPath.isEmpty());
    }

    QTemporaryDir folder;
    QString dbPath;
};

TEST_P(ReferenceWalk, WindowsThenComputeGiveTheReferenceRun)
{
    const json::Value file = json::ParseFile(GetParam());
    const QString chemical = QString::fromStdString(file["chemical_record"]["ChemName"].string());
    const QString environment = QString::fromStdString(file["environment_record"]["EnvName"].string());
    if (file["environment_record"]["Area_Wat"].number() == 0) {
        ASSERT_TRUE(StoreEnvironment(dbPath, file["environment_record"].object()));
    }

    frmMain& main = Form<frmMain>();
    main.Report(WorkflowEvent::IdAccepted);

    WhenModalOpens([chemical] {
        frmChemProp& window = Form<frmChemProp>();
        window.cboChemName->setEditText(chemical);
        window.cboChemName_Click();
        window.cmdCPOK->click();
    });
    main.cmdChemP->click();
    ASSERT_FALSE(IsLoaded<frmChemProp>() && Form<frmChemProp>().isVisible()) << "the chemical was refused";

    WhenModalOpens([environment] {
        frmEnvProp& window = Form<frmEnvProp>();
        window.cboEnvName->setEditText(environment);
        window.cboEnvName_Click();
        window.cmdEP_OK->click();
    });
    main.cmdEnvP->click();
    ASSERT_FALSE(IsLoaded<frmEnvProp>() && Form<frmEnvProp>().isVisible()) << "the environment was refused";

    ASSERT_TRUE(main.cmdRunSm->isEnabled());
    main.cmdRunSm->click();
    ASSERT_TRUE(main.workflow().outputsEnabled());
    reference::ExpectMatches(Model(), file);
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(ShippedPairs, ReferenceWalk, testing::ValuesIn(reference::ResultFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return reference::ResultName(info.param);
                         });

}  // namespace
