// Every window and dialog a user meets before and around a run shows its
// texts whole and its controls apart: the shell's windows, the help viewers,
// the two input windows with every stored record, the new-record dialogs of
// every type, and the database dialogs in every mode, for chemicals and
// environments alike; names and comments as long as a user types them are
// shown whole or as their start and "…". Each sweep checks that it judged
// every window, page and record it names.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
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
#include "platform/database/data_control.h"
#include "reports/frmPrint.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "shell/frmUseID.h"
#include "support/model_gui_test.h"
#include "support/shipped_database.h"
#include "text_fit_screen.h"

namespace {

// A phrase said again until the text has length characters.
QString Repeated(const QString& phrase, qsizetype length)
{
    QString text;
    while (text.size() < length) text += phrase;
    return text.left(length);
}

// Names and comments as long as a user types them, with blanks and without
// (a text without blanks cannot be wrapped).
const QString LongWithBlanks = Repeated(QStringLiteral("Hexabromo-dibenzo test compound of type 1 "), 250);
const QString LongWithoutBlanks = Repeated(QStringLiteral("HEXABROMODIBENZO-P-DIOXIN-WWW-"), 250);
const QString LongEnvironmentWithBlanks =
    Repeated(QStringLiteral("User defined ZRV environment with vegetation "), 250);
const QString LongEnvironmentWithoutBlanks = Repeated(QStringLiteral("USER-DEFINED-ZRV-ENVIRONMENT-"), 250);
const QString LongTexts[] = {LongWithBlanks, LongWithoutBlanks};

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

// The names in order, one a line, as a failure shows them.
std::string Sorted(QStringList names)
{
    names.sort();
    return names.join(QLatin1Char('\n')).toStdString();
}

// Types text into the box key by key, as a user does, then leaves it for next.
void TypeInto(QLineEdit& box, const QString& text, QWidget& next)
{
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    QTest::keyClicks(&box, text);
    next.setFocus(Qt::TabFocusReason);
}

// Every mode the database dialogs are opened in, as the protocol sets it.
const std::string_view ConfirmationModes[] = {DbOp::Add, DbOp::AddRenamed, DbOp::Change,
                                              DbOp::DeleteFromDatabase, DbOp::DeleteFromSimulation};

// The shipped records, and those each test adds.
const QStringList ShippedChemicals{"Benzene",
                                   "Toluene",
                                   "Chlorobenzene",
                                   "Naphthalene",
                                   "Phenanthrene",
                                   "Pyrene",
                                   "Benzo[a]pyrene",
                                   "Hexachlorobenzene",
                                   "Lindane",
                                   "PCB-52",
                                   "PCB-153",
                                   "1,1,1-Trichloroethane",
                                   "Trichloroethylene",
                                   "Tetrachloroethylene",
                                   "p,p'-DDT",
                                   "Atrazine",
                                   "Chlorpyrifos",
                                   "Methanol",
                                   "Lead (Pb2+)",
                                   "Cadmium (Cd2+)",
                                   "Decamethylcyclopentasiloxane (D5)"};
const QStringList ShippedEnvironments{"ZRV - standard environment", "ZRV environment with vegetation added",
                                      "Ostrel Environment"};

class TextFitDialogs : public ModelGuiTest {
protected:
    void SetUp() override
    {
        ModelGuiTest::SetUp();
        Form<frmMain>();  // its loading sets the start-up values
        ASSERT_FALSE(UseCopyOfShippedDatabase(folder).isEmpty());
    }

    // Stores a copy of the record named like, under name.
    void StoreCopy(const char* table, const QString& like, const QString& name)
    {
        DataControl records;
        records.SetDatabaseName(QString::fromStdString(Model().DatabasePath));
        records.SetRecordSource(QString::fromLatin1(table));
        ASSERT_TRUE(records.Refresh() && records.FindName(like, DataControl::NameMatch::Exact)) << like.toStdString();
        ASSERT_TRUE(records.ReadRecord());
        QVariantList values;
        for (int i = 0; i < records.FieldCount(); ++i) values << records.Field(i);
        values[0] = name;
        ASSERT_TRUE(records.AddNew());
        for (int i = 0; i < records.FieldCount(); ++i) ASSERT_TRUE(records.SetField(i, values[i]));
        ASSERT_TRUE(records.Update()) << records.LastError().toStdString();
    }

    QTemporaryDir folder;
};

TEST_F(TextFitDialogs, ShellWindowsAndHelpViewers)
{
    Model().SimID = LongWithBlanks.toStdString();
    Model().SimComment = LongWithoutBlanks.toStdString();
    Model().ChemName = LongWithoutBlanks.toStdString();
    Model().EnvName = LongEnvironmentWithBlanks.toStdString();
    ExpectJudged("main window", ShowAndLook(Form<frmMain>(), "main window"),
                 {"cmdUseID", "cmdChemP", "cmdEnvP", "cmdRunSm", "cmdChemParam", "cmdEnvParam", "cmdResults",
                  "cmdDiag", "cmdCharts", "cmdCalcs", "cmdNewSm", "cmdPrint", "cmdFile", "cmdAbout", "cmdHelp",
                  "cmdQuit"});
    ExpectJudged("splash", ShowAndLook(Form<frmSplash>(), "splash"), {"Label1", "Label2", "Label3", "Label4"});
    Unload<frmSplash>();
    ExpectJudged("About", ShowAndLook(Form<frmAbout>(), "About"), {"cmdClose"});
    Unload<frmAbout>();

    // The simulation ID and comment typed in, each as long as a user types it.
    frmUseID& id = Form<frmUseID>();
    id.show();
    for (const auto& [name, comment] : {std::pair(LongWithBlanks, LongWithoutBlanks),
                                        std::pair(LongWithoutBlanks, LongWithBlanks)}) {
        TypeInto(*id.txtUserName, name, *id.Text1);
        TypeInto(*id.Text1, comment, *id.cmdUseOK);
        EXPECT_EQ(id.txtUserName->text(), name);
        EXPECT_EQ(id.Text1->text(), comment);
        ExpectJudged("simulation ID", ShowAndLook(id, "simulation ID"), {"txtUserName", "Text1"});
    }
    Unload<frmUseID>();

    // The print dialog as it opens, and with an ID and comment typed in.
    frmPrint& print = Form<frmPrint>();
    print.show();
    const QStringList names{"lblName0", "lblName1", "Text2", "Text1"};
    ExpectJudged("print dialog", ShowAndLook(print, "print dialog"), names);
    TypeInto(*print.Text2, LongWithoutBlanks, *print.Text1);
    TypeInto(*print.Text1, LongWithBlanks, *print.cmdPS_Print);
    ExpectJudged("print dialog, typed in", ShowAndLook(print, "print dialog, typed in"), names);
    Unload<frmPrint>();

    QStringList viewers;
    for (const char* key : {"MAIN", "FEATURES", "CHEMPROP", "NEWENV", "USERID", "DIAG", "CHARTS", "DB_OP"}) {
        Model().HelpTopic = key;
        Model().RecordKind = "Environment";
        const std::string where = std::string("help viewer \"") + key + "\"";
        if (!ShowAndLook(Form<frmHelpMain>(), where).isEmpty()) viewers << "main";
        Unload<frmHelpMain>();
        if (!ShowAndLook(Form<frmHelp2>(), where + " (small)").isEmpty()) viewers << "small";
        Unload<frmHelp2>();
        if (!ShowAndLook(Form<frmHelp3>(), where + " (large)").isEmpty()) viewers << "large";
        Unload<frmHelp3>();
    }
    EXPECT_EQ(viewers.size(), 24);
    Model().HelpTopic.clear();
    EXPECT_FALSE(ShowAndLook(Form<frmCalcs>(), "calculations").isEmpty());
    Unload<frmCalcs>();
}

// Each stored chemical, a stored type-1 chemical that degrades nowhere and
// chemicals with the longest names, each picked twice: the second time a
// negligible half-life is read back as stored into a row whose box is ticked
// already.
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
    StoreCopy("Chemicals", QStringLiteral("Lead (Pb2+)"), LongWithBlanks);
    StoreCopy("Chemicals", QStringLiteral("Decamethylcyclopentasiloxane (D5)"), LongWithoutBlanks);

    frmChemProp& window = Form<frmChemProp>();
    window.show();
    QStringList judged;
    for (const QString& name : Names(*window.cboChemName)) {
        Pick(*window.cboChemName, name);
        Pick(*window.cboChemName, name);
        if (ShowAndLook(window, "chemical window, " + name.toStdString()).contains(QStringLiteral("cboChemName"))) {
            judged << name;
        }
    }
    EXPECT_EQ(Sorted(judged),
              Sorted(ShippedChemicals + QStringList{"Stored without degradation", LongWithBlanks, LongWithoutBlanks}));
}

TEST_F(TextFitDialogs, NewChemicalDialogOfEveryType)
{
    Form<frmChemProp>();
    frmNewChem& dialog = Form<frmNewChem>();
    dialog.show();
    QStringList judged;
    for (const QString& name : LongTexts) {
        TypeInto(*dialog.Text1, name, *dialog.optType1);
        EXPECT_EQ(dialog.Text1->text(), name);
        for (QRadioButton* type : {dialog.optType1, dialog.optType2, dialog.optType3}) {
            type->setChecked(true);
            const std::string where = "new chemical, " + type->text().toStdString();
            judged += ShowAndLook(dialog, where);
            // Negligible half-lives, as the dialog writes them.
            for (int row = 1; row <= 5; ++row) {
                (type == dialog.optType1 ? dialog.chkT1HL : dialog.chkT23HL)[std::size_t(row)]->setChecked(true);
            }
            ShowAndLook(dialog, where + ", negligible half-lives");
        }
    }
    EXPECT_EQ(judged.count(QStringLiteral("Text1")), 6);
}

TEST_F(TextFitDialogs, EnvironmentWindowWithEveryStoredEnvironment)
{
    StoreCopy("Environment", QStringLiteral("ZRV - standard environment"), LongEnvironmentWithBlanks);
    StoreCopy("Environment", QStringLiteral("Ostrel Environment"), LongEnvironmentWithoutBlanks);
    const std::string pages = "Dimensions|Densities|&Org. Carb. && Lipid|Transport Velocities";
    frmEnvProp& window = Form<frmEnvProp>();
    window.show();
    QStringList judged;
    for (const QString& name : Names(*window.cboEnvName)) {
        Pick(*window.cboEnvName, name);
        const std::string where = "environment window, " + name.toStdString();
        if (EveryPage(window, *window.SSTab1, where, {"cboEnvName"}).join(QLatin1Char('|')).toStdString() == pages) {
            judged << name;
        }
    }
    EXPECT_EQ(Sorted(judged),
              Sorted(ShippedEnvironments + QStringList{LongEnvironmentWithBlanks, LongEnvironmentWithoutBlanks}));

    frmNewEP& dialog = Form<frmNewEP>();
    dialog.show();
    for (const QString& name : {LongEnvironmentWithBlanks, LongEnvironmentWithoutBlanks}) {
        TypeInto(*dialog.txtNewEnv, name, *dialog.SSTab1);
        EXPECT_EQ(dialog.txtNewEnv->text(), name);
        const QStringList shown = EveryPage(dialog, *dialog.SSTab1, "new environment", {"txtNewEnv"});
        EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), pages);
    }
}

TEST_F(TextFitDialogs, ChemicalDatabaseDialogsInEveryMode)
{
    StoreCopy("Chemicals", QStringLiteral("Benzene"), LongWithoutBlanks);
    frmChemProp& window = Form<frmChemProp>();
    Model().RecordKind = "Chemical";
    QStringList judged;
    // A chemical of each type, picked twice: a negligible half-life shows as
    // stored; and a chemical with the longest name.
    for (const QString& name : {QStringLiteral("Benzene"), QStringLiteral("Lead (Pb2+)"),
                                QStringLiteral("Decamethylcyclopentasiloxane (D5)"), LongWithoutBlanks}) {
        Pick(*window.cboChemName, name);
        Pick(*window.cboChemName, name);
        for (const QString& newName : LongTexts) {
            Model().DbOpNewName = newName.toStdString();
            for (const std::string_view mode : ConfirmationModes) {
                Model().DbOpMode = mode;
                frmDatabaseOp& dialog = Form<frmDatabaseOp>();
                dialog.SetRecord(window.BoxesRecord(), window.DatabaseDialogLink());
                const std::string where = "chemical confirmation " + std::string(mode) + ", " + name.toStdString();
                if (ShowAndLook(dialog, where).contains(QStringLiteral("Label5"))) judged << name;
                Unload<frmDatabaseOp>();
            }
        }
    }
    EXPECT_EQ(judged.size(), 4 * 2 * 5);
    judged.removeDuplicates();
    EXPECT_EQ(Sorted(judged),
              Sorted({"Benzene", "Lead (Pb2+)", "Decamethylcyclopentasiloxane (D5)", LongWithoutBlanks}));
    for (const std::string_view mode : {DbOp::Save, DbOp::Delete}) {
        Model().DbOpMode = mode;
        frmDBMessage& message = Form<frmDBMessage>();
        message.lblPropType->setText(QStringLiteral("Chemical"));
        message.SetInputWindow(window.DatabaseDialogLink());
        message.show();
        ShowAndLook(message, "chemical database message " + std::string(mode));
        if (message.txtNewNm->isVisible()) {
            TypeInto(*message.txtNewNm, LongWithBlanks, *message.cmdDBMess2);
            ShowAndLook(message, "chemical database message " + std::string(mode) + ", typed in", {"txtNewNm"});
        }
        Unload<frmDBMessage>();
    }
    Model().DbOpMode.clear();
}

TEST_F(TextFitDialogs, EnvironmentDatabaseDialogsInEveryMode)
{
    StoreCopy("Environment", QStringLiteral("ZRV - standard environment"), LongEnvironmentWithoutBlanks);
    frmEnvProp& window = Form<frmEnvProp>();
    Model().RecordKind = "Environment";
    const std::string pages = "Volumes|Densities|Org. Carb. |Transport Velocities";
    QStringList judged;
    for (const QString& name : Names(*window.cboEnvName)) {
        Pick(*window.cboEnvName, name);
        for (const QString& newName : {LongEnvironmentWithBlanks, LongEnvironmentWithoutBlanks}) {
            Model().DbOpNewName = newName.toStdString();
            for (const std::string_view mode : ConfirmationModes) {
                Model().DbOpMode = mode;
                frmDbOpEnv& dialog = Form<frmDbOpEnv>();
                dialog.SetRecord(window.BoxesRecord(), window.DatabaseDialogLink());
                const std::string where = "environment confirmation " + std::string(mode) + ", " + name.toStdString();
                if (EveryPage(dialog, *dialog.SSTab1, where, {"lblEnvName"}).join(QLatin1Char('|')).toStdString() ==
                    pages) {
                    judged << name;
                }
                Unload<frmDbOpEnv>();
            }
        }
    }
    EXPECT_EQ(judged.size(), 4 * 2 * 5);
    judged.removeDuplicates();
    EXPECT_EQ(Sorted(judged), Sorted(ShippedEnvironments + QStringList{LongEnvironmentWithoutBlanks}));
    for (const std::string_view mode : {DbOp::Save, DbOp::Delete}) {
        Model().DbOpMode = mode;
        frmDBMessage& message = Form<frmDBMessage>();
        message.lblPropType->setText(QStringLiteral("Environment"));
        message.SetInputWindow(window.DatabaseDialogLink());
        message.show();
        ShowAndLook(message, "environment database message " + std::string(mode));
        if (message.txtNewNm->isVisible()) {
            TypeInto(*message.txtNewNm, LongEnvironmentWithoutBlanks, *message.cmdDBMess2);
            ShowAndLook(message, "environment database message " + std::string(mode) + ", typed in", {"txtNewNm"});
        }
        Unload<frmDBMessage>();
    }
    Model().DbOpMode.clear();
}

}  // namespace
