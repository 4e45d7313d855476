// Every window and dialog a user meets before and around a run shows its
// texts whole and its controls apart: the shell's windows, the help viewers,
// the two input windows with every shipped record, the new-record dialogs of
// every type, and the database dialogs in every mode, for chemicals and
// environments alike.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <string>
#include <string_view>

#include "chemical_input/frmChemProp.h"
#include "chemical_input/frmNewChem.h"
#include "database_ops/db_protocol.h"
#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/frmDbOpEnv.h"
#include "environment_input/frmEnvProp.h"
#include "environment_input/frmNewEP.h"
#include "help/frmCalcs.h"
#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "help/frmHelpMain.h"
#include "platform/data_control.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "shell/frmUseID.h"
#include "support/model_gui_test.h"
#include "support/shipped_database.h"
#include "text_fit_screen.h"

namespace {

const char* const SixtyCharacters = "Regional screening run 2024 - sediment half-life times ten A";

// Picks a name from the list as the user does.
void Pick(QComboBox& names, const QString& name)
{
    const int index = names.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << name.toStdString();
    names.setCurrentIndex(index);
    emit names.activated(index);
}

QStringList Names(const QComboBox& names)
{
    QStringList all;
    for (int i = 0; i < names.count(); ++i) all << names.itemText(i);
    return all;
}

// Every mode the database dialogs are opened in, as the protocol sets it.
const std::string_view ConfirmationModes[] = {DbOp::Add, DbOp::AddRenamed, DbOp::Change,
                                              DbOp::DeleteFromDatabase, DbOp::DeleteFromSimulation};

class TextFitDialogs : public ModelGuiTest {
protected:
    void SetUp() override
    {
        ModelGuiTest::SetUp();
        Form<frmMain>();  // its loading sets the start-up values
        ASSERT_FALSE(UseCopyOfShippedDatabase(folder).isEmpty());
    }

    QTemporaryDir folder;
};

TEST_F(TextFitDialogs, ShellWindowsAndHelpViewers)
{
    ShowAndLook(Form<frmMain>(), "main window");
    ShowAndLook(Form<frmSplash>(), "splash");
    Unload<frmSplash>();
    ShowAndLook(Form<frmAbout>(), "About");
    Unload<frmAbout>();
    frmUseID& id = Form<frmUseID>();
    for (QLineEdit* box : id.findChildren<QLineEdit*>()) box->setText(QString::fromLatin1(SixtyCharacters));
    ShowAndLook(id, "simulation ID");
    Unload<frmUseID>();

    for (const char* key : {"MAIN", "FEATURES", "CHEMPROP", "NEWENV", "USERID", "DIAG", "CHARTS", "DB_OP"}) {
        Model().HelpTopic = key;
        Model().RecordKind = "Environment";
        const std::string where = std::string("help viewer \"") + key + "\"";
        ShowAndLook(Form<frmHelpMain>(), where);
        Unload<frmHelpMain>();
        ShowAndLook(Form<frmHelp2>(), where + " (small)");
        Unload<frmHelp2>();
        ShowAndLook(Form<frmHelp3>(), where + " (large)");
        Unload<frmHelp3>();
    }
    Model().HelpTopic.clear();
    ShowAndLook(Form<frmCalcs>(), "calculations");
    Unload<frmCalcs>();
}

// Each shipped chemical and a stored type-1 chemical that degrades nowhere,
// each picked twice: the second time a negligible half-life is read back as
// stored into a row whose box is ticked already.
TEST_F(TextFitDialogs, ChemicalWindowWithEveryStoredChemical)
{
    DataControl table;
    table.SetDatabaseName(QString::fromStdString(Model().DatabasePath));
    table.SetRecordSource(QStringLiteral("Chemicals"));
    ASSERT_TRUE(table.Refresh() && table.AddNew());
    const std::pair<const char*, QVariant> fields[] = {
        {"ChemName", QStringLiteral("Stored without degradation")}, {"Type", QStringLiteral("1")}, {"MW", 78.11},
        {"PropertyTemp", 25}, {"S", 1780}, {"VP", 12700}, {"LogKow", 2.13}, {"MP", 5.5}, {"DelHs", 0},
        {"DelHv", 29.1}, {"HLAir_h", 1e11}, {"HLWater_h", 1e11}, {"HLSoil_h", 1e11}, {"HLSed_h", 1e11},
        {"HLVeg_h", 1e11}, {"AeAir", 0}, {"AeWater", 65.4}, {"AeSoil", 65.4}, {"AeSed", 65.4}, {"AeVeg", 65.4}};
    for (const auto& [field, value] : fields) ASSERT_TRUE(table.SetField(QString::fromLatin1(field), value));
    ASSERT_TRUE(table.Update()) << table.LastError().toStdString();

    frmChemProp& window = Form<frmChemProp>();
    window.show();
    for (const QString& name : Names(*window.cboChemName)) {
        Pick(*window.cboChemName, name);
        Pick(*window.cboChemName, name);
        ShowAndLook(window, "chemical window, " + name.toStdString());
    }
}

TEST_F(TextFitDialogs, NewChemicalDialogOfEveryType)
{
    Form<frmChemProp>();
    frmNewChem& dialog = Form<frmNewChem>();
    dialog.Text1->setText(QString::fromLatin1(SixtyCharacters));
    for (QRadioButton* type : {dialog.optType1, dialog.optType2, dialog.optType3}) {
        type->setChecked(true);
        ShowAndLook(dialog, "new chemical, " + type->text().toStdString());
        // Negligible half-lives, as the dialog writes them.
        for (int row = 1; row <= 5; ++row) {
            (type == dialog.optType1 ? dialog.chkT1HL : dialog.chkT23HL)[std::size_t(row)]->setChecked(true);
        }
        ShowAndLook(dialog, "new chemical, " + type->text().toStdString() + ", negligible half-lives");
    }
}

TEST_F(TextFitDialogs, EnvironmentWindowWithEveryShippedEnvironment)
{
    frmEnvProp& window = Form<frmEnvProp>();
    window.show();
    for (const QString& name : Names(*window.cboEnvName)) {
        Pick(*window.cboEnvName, name);
        EveryPage(window, *window.SSTab1, "environment window, " + name.toStdString());
    }
    frmNewEP& dialog = Form<frmNewEP>();
    EveryPage(dialog, *dialog.SSTab1, "new environment");
}

TEST_F(TextFitDialogs, ChemicalDatabaseDialogsInEveryMode)
{
    frmChemProp& window = Form<frmChemProp>();
    Model().RecordKind = "Chemical";
    Model().DbOpNewName = SixtyCharacters;
    // A chemical of each type, picked twice: a negligible half-life shows as stored.
    for (const char* name : {"Benzene", "Lead (Pb2+)", "Decamethylcyclopentasiloxane (D5)"}) {
        Pick(*window.cboChemName, QString::fromLatin1(name));
        Pick(*window.cboChemName, QString::fromLatin1(name));
        for (const std::string_view mode : ConfirmationModes) {
            Model().DbOpMode = mode;
            frmDatabaseOp& dialog = Form<frmDatabaseOp>();
            dialog.SetRecord(window.BoxesRecord(), window.DatabaseDialogLink());
            ShowAndLook(dialog, "chemical confirmation " + std::string(mode) + ", " + name);
            Unload<frmDatabaseOp>();
        }
    }
    for (const std::string_view mode : {DbOp::Save, DbOp::Delete}) {
        Model().DbOpMode = mode;
        frmDBMessage& message = Form<frmDBMessage>();
        message.lblPropType->setText(QStringLiteral("Chemical"));
        message.SetInputWindow(window.DatabaseDialogLink());
        ShowAndLook(message, "chemical database message " + std::string(mode));
        Unload<frmDBMessage>();
    }
    Model().DbOpMode.clear();
}

TEST_F(TextFitDialogs, EnvironmentDatabaseDialogsInEveryMode)
{
    frmEnvProp& window = Form<frmEnvProp>();
    Model().RecordKind = "Environment";
    Model().DbOpNewName = SixtyCharacters;
    for (const QString& name : Names(*window.cboEnvName)) {
        Pick(*window.cboEnvName, name);
        for (const std::string_view mode : ConfirmationModes) {
            Model().DbOpMode = mode;
            frmDbOpEnv& dialog = Form<frmDbOpEnv>();
            dialog.SetRecord(window.BoxesRecord(), window.DatabaseDialogLink());
            EveryPage(dialog, *dialog.SSTab1, "environment confirmation " + std::string(mode) + ", " +
                                                  name.toStdString());
            Unload<frmDbOpEnv>();
        }
    }
    for (const std::string_view mode : {DbOp::Save, DbOp::Delete}) {
        Model().DbOpMode = mode;
        frmDBMessage& message = Form<frmDBMessage>();
        message.lblPropType->setText(QStringLiteral("Environment"));
        message.SetInputWindow(window.DatabaseDialogLink());
        ShowAndLook(message, "environment database message " + std::string(mode));
        Unload<frmDBMessage>();
    }
    Model().DbOpMode.clear();
}

}  // namespace
