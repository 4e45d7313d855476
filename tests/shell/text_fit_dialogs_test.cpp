// Every window and dialog a user meets before and around a run shows its
// texts whole and its controls apart: the shell's windows, the help viewers,
// the two input windows with every stored record, the new-record dialogs of
// every type, and the database dialogs in every mode, for chemicals and
// environments alike; names and comments as long as a user types them are
// shown whole or as their start and "…". Each sweep checks that it judged
// every window, page and record it names: one test for each record, mode,
// viewer or text, so that they run side by side, and a test that the
// records are those the window lists.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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
const QString LongWithBlanks = Repeated(QStringLiteral("Hexabromo-dibenzo test compound of type 1 "), 260);
const QString LongWithoutBlanks = Repeated(QStringLiteral("HEXABROMODIBENZO-P-DIOXIN-WWW-"), 260);
const QString LongEnvironmentWithBlanks =
    Repeated(QStringLiteral("User defined ZRV environment with vegetation "), 260);
const QString LongEnvironmentWithoutBlanks = Repeated(QStringLiteral("USER-DEFINED-ZRV-ENVIRONMENT-"), 260);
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

// A record name as a test's name: a long one by its kind, any other by its
// letters and digits.
std::string NameId(const QString& name)
{
    if (name.size() > 100) return name.contains(QLatin1Char(' ')) ? "LongWithBlanks" : "LongWithoutBlanks";
    std::string id;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            id += char(c.unicode());
        } else if (!id.empty() && id.back() != '_') {
            id += '_';
        }
    }
    while (!id.empty() && id.back() == '_') id.pop_back();
    return id;
}

// A record name with its test name.
struct Named {
    std::string id;
    QString name;
};

void PrintTo(const Named& named, std::ostream* out) { *out << named.id; }

std::vector<Named> ByName(const QStringList& names)
{
    std::vector<Named> all;
    for (const QString& name : names) all.push_back({NameId(name), name});
    return all;
}

std::string NameParam(const ::testing::TestParamInfo<Named>& info) { return info.param.id; }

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
    static void StoreCopy(const char* table, const QString& like, const QString& name)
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

TEST_F(TextFitDialogs, ShellWindows)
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

    EXPECT_FALSE(ShowAndLook(Form<frmCalcs>(), "calculations").isEmpty());
    Unload<frmCalcs>();
}

// The three help viewers with one help key.
class TextFitHelp : public TextFitDialogs, public ::testing::WithParamInterface<const char*> {};

TEST_P(TextFitHelp, EveryViewerShowsTheTopic)
{
    const char* const key = GetParam();
    Model().HelpTopic = key;
    Model().RecordKind = "Environment";
    const std::string where = std::string("help viewer \"") + key + "\"";
    EXPECT_FALSE(ShowAndLook(Form<frmHelpMain>(), where).isEmpty()) << where << " (main)";
    Unload<frmHelpMain>();
    EXPECT_FALSE(ShowAndLook(Form<frmHelp2>(), where + " (small)").isEmpty()) << where << " (small)";
    Unload<frmHelp2>();
    EXPECT_FALSE(ShowAndLook(Form<frmHelp3>(), where + " (large)").isEmpty()) << where << " (large)";
    Unload<frmHelp3>();
}

INSTANTIATE_TEST_SUITE_P(Keys, TextFitHelp,
                         ::testing::Values("MAIN", "FEATURES", "CHEMPROP", "NEWENV", "USERID", "DIAG", "CHARTS",
                                           "DB_OP"),
                         [](const auto& info) { return std::string(info.param); });

// The stored chemicals: the shipped ones, a type-1 chemical that degrades
// nowhere and chemicals with the longest names.
const QStringList StoredChemicals =
    ShippedChemicals + QStringList{"Stored without degradation", LongWithBlanks, LongWithoutBlanks};

class TextFitChemicalWindow : public TextFitDialogs, public ::testing::WithParamInterface<Named> {
protected:
    void SetUp() override
    {
        TextFitDialogs::SetUp();
        if (HasFatalFailure()) return;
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
    }
};

TEST_F(TextFitChemicalWindow, TheSweepHasACaseForEveryStoredChemical)
{
    EXPECT_EQ(Sorted(Names(*Form<frmChemProp>().cboChemName)), Sorted(StoredChemicals));
}

// The chemical picked twice: the second time a negligible half-life is read
// back as stored into a row whose box is ticked already.
TEST_P(TextFitChemicalWindow, ShowsTheStoredChemical)
{
    frmChemProp& window = Form<frmChemProp>();
    window.show();
    Pick(*window.cboChemName, GetParam().name);
    Pick(*window.cboChemName, GetParam().name);
    const std::string where = "chemical window, " + GetParam().name.toStdString();
    ExpectJudged(where, ShowAndLook(window, where), {"cboChemName"});
}

INSTANTIATE_TEST_SUITE_P(Stored, TextFitChemicalWindow, ::testing::ValuesIn(ByName(StoredChemicals)), NameParam);

// A name as long as a user types it, in the layout of one type.
struct NewChemicalCase {
    const char* id;
    const QString* name;
    int type;
};

void PrintTo(const NewChemicalCase& c, std::ostream* out) { *out << c.id; }

class TextFitNewChemical : public TextFitDialogs, public ::testing::WithParamInterface<NewChemicalCase> {};

// The half-life boxes are judged as typed and once more with every row ticked
// Negligible, as the dialog writes a negligible half-life.
TEST_P(TextFitNewChemical, ShowsTheTypedNameAndTheHalfLives)
{
    const NewChemicalCase& c = GetParam();
    Form<frmChemProp>();
    frmNewChem& dialog = Form<frmNewChem>();
    dialog.show();
    TypeInto(*dialog.Text1, *c.name, *dialog.optType1);
    EXPECT_EQ(dialog.Text1->text(), *c.name);
    QRadioButton* const type = std::array{dialog.optType1, dialog.optType2, dialog.optType3}[std::size_t(c.type - 1)];
    type->setChecked(true);
    const auto& boxes = c.type == 1 ? dialog.txtT1HL : dialog.txtT23HL;
    const auto& negligible = c.type == 1 ? dialog.chkT1HL : dialog.chkT23HL;
    QStringList rows{"Text1"};
    for (int row = 1; row <= 5; ++row) rows << boxes[std::size_t(row)]->objectName();
    const std::string where = "new chemical, " + type->text().toStdString();
    ExpectJudged(where, ShowAndLook(dialog, where), rows);
    for (int row = 1; row <= 5; ++row) negligible[std::size_t(row)]->setChecked(true);
    ExpectJudged(where + ", negligible half-lives", ShowAndLook(dialog, where + ", negligible half-lives"), rows);
}

INSTANTIATE_TEST_SUITE_P(
    Types, TextFitNewChemical,
    ::testing::Values(NewChemicalCase{"LongWithBlanks_Type1", &LongWithBlanks, 1},
                      NewChemicalCase{"LongWithBlanks_Type2", &LongWithBlanks, 2},
                      NewChemicalCase{"LongWithBlanks_Type3", &LongWithBlanks, 3},
                      NewChemicalCase{"LongWithoutBlanks_Type1", &LongWithoutBlanks, 1},
                      NewChemicalCase{"LongWithoutBlanks_Type2", &LongWithoutBlanks, 2},
                      NewChemicalCase{"LongWithoutBlanks_Type3", &LongWithoutBlanks, 3}),
    [](const auto& info) { return std::string(info.param.id); });

// The stored environments: the shipped ones and two with the longest names.
const QStringList StoredEnvironments =
    ShippedEnvironments + QStringList{LongEnvironmentWithBlanks, LongEnvironmentWithoutBlanks};
const std::string EnvironmentPages = "Dimensions|Densities|&Org. Carb. && Lipid|Transport Velocities";

class TextFitEnvironmentWindow : public TextFitDialogs, public ::testing::WithParamInterface<Named> {
protected:
    void SetUp() override
    {
        TextFitDialogs::SetUp();
        if (HasFatalFailure()) return;
        StoreCopy("Environment", QStringLiteral("ZRV - standard environment"), LongEnvironmentWithBlanks);
        StoreCopy("Environment", QStringLiteral("Ostrel Environment"), LongEnvironmentWithoutBlanks);
    }
};

TEST_F(TextFitEnvironmentWindow, TheSweepHasACaseForEveryStoredEnvironment)
{
    EXPECT_EQ(Sorted(Names(*Form<frmEnvProp>().cboEnvName)), Sorted(StoredEnvironments));
}

TEST_P(TextFitEnvironmentWindow, ShowsTheStoredEnvironmentOnEveryPage)
{
    frmEnvProp& window = Form<frmEnvProp>();
    window.show();
    Pick(*window.cboEnvName, GetParam().name);
    const std::string where = "environment window, " + GetParam().name.toStdString();
    EXPECT_EQ(EveryPage(window, *window.SSTab1, where, {"cboEnvName"}).join(QLatin1Char('|')).toStdString(),
              EnvironmentPages);
}

INSTANTIATE_TEST_SUITE_P(Stored, TextFitEnvironmentWindow, ::testing::ValuesIn(ByName(StoredEnvironments)), NameParam);

class TextFitNewEnvironment : public TextFitDialogs, public ::testing::WithParamInterface<Named> {};

TEST_P(TextFitNewEnvironment, ShowsTheTypedNameOnEveryPage)
{
    frmNewEP& dialog = Form<frmNewEP>();
    dialog.show();
    TypeInto(*dialog.txtNewEnv, GetParam().name, *dialog.SSTab1);
    EXPECT_EQ(dialog.txtNewEnv->text(), GetParam().name);
    const QStringList shown = EveryPage(dialog, *dialog.SSTab1, "new environment", {"txtNewEnv"});
    EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), EnvironmentPages);
}

INSTANTIATE_TEST_SUITE_P(Names, TextFitNewEnvironment,
                         ::testing::ValuesIn(ByName({LongEnvironmentWithBlanks, LongEnvironmentWithoutBlanks})),
                         NameParam);

// A chemical of each type, picked twice (a negligible half-life shows as
// stored), and a chemical with the longest name, in the confirmation dialog
// of every mode under either long new name.
class TextFitChemicalConfirmation : public TextFitDialogs, public ::testing::WithParamInterface<Named> {};

TEST_P(TextFitChemicalConfirmation, InEveryMode)
{
    StoreCopy("Chemicals", QStringLiteral("Benzene"), LongWithoutBlanks);
    frmChemProp& window = Form<frmChemProp>();
    Model().RecordKind = "Chemical";
    Pick(*window.cboChemName, GetParam().name);
    Pick(*window.cboChemName, GetParam().name);
    for (const QString& newName : LongTexts) {
        Model().DbOpNewName = newName.toStdString();
        for (const std::string_view mode : ConfirmationModes) {
            Model().DbOpMode = mode;
            frmDatabaseOp& dialog = Form<frmDatabaseOp>();
            dialog.SetRecord(window.BoxesRecord(), window.DatabaseDialogLink());
            const std::string where = "chemical confirmation " + std::string(mode) + ", " + GetParam().name.toStdString();
            ExpectJudged(where, ShowAndLook(dialog, where), {"Label5"});
            Unload<frmDatabaseOp>();
        }
    }
    Model().DbOpMode.clear();
}

INSTANTIATE_TEST_SUITE_P(Chemicals, TextFitChemicalConfirmation,
                         ::testing::ValuesIn(ByName({"Benzene", "Lead (Pb2+)", "Decamethylcyclopentasiloxane (D5)",
                                                     LongWithoutBlanks})),
                         NameParam);

// Every stored environment in the confirmation dialog of every mode, on
// every page, under either long new name.
const QStringList ConfirmedEnvironments = ShippedEnvironments + QStringList{LongEnvironmentWithoutBlanks};

class TextFitEnvironmentConfirmation : public TextFitDialogs, public ::testing::WithParamInterface<Named> {
protected:
    void SetUp() override
    {
        TextFitDialogs::SetUp();
        if (HasFatalFailure()) return;
        StoreCopy("Environment", QStringLiteral("ZRV - standard environment"), LongEnvironmentWithoutBlanks);
    }
};

TEST_F(TextFitEnvironmentConfirmation, TheSweepHasACaseForEveryStoredEnvironment)
{
    EXPECT_EQ(Sorted(Names(*Form<frmEnvProp>().cboEnvName)), Sorted(ConfirmedEnvironments));
}

TEST_P(TextFitEnvironmentConfirmation, InEveryModeOnEveryPage)
{
    frmEnvProp& window = Form<frmEnvProp>();
    Model().RecordKind = "Environment";
    Pick(*window.cboEnvName, GetParam().name);
    for (const QString& newName : {LongEnvironmentWithBlanks, LongEnvironmentWithoutBlanks}) {
        Model().DbOpNewName = newName.toStdString();
        for (const std::string_view mode : ConfirmationModes) {
            Model().DbOpMode = mode;
            frmDbOpEnv& dialog = Form<frmDbOpEnv>();
            dialog.SetRecord(window.BoxesRecord(), window.DatabaseDialogLink());
            const std::string where = "environment confirmation " + std::string(mode) + ", " + GetParam().name.toStdString();
            EXPECT_EQ(EveryPage(dialog, *dialog.SSTab1, where, {"lblEnvName"}).join(QLatin1Char('|')).toStdString(),
                      "Volumes|Densities|Org. Carb. |Transport Velocities");
            Unload<frmDbOpEnv>();
        }
    }
    Model().DbOpMode.clear();
}

INSTANTIATE_TEST_SUITE_P(Stored, TextFitEnvironmentConfirmation, ::testing::ValuesIn(ByName(ConfirmedEnvironments)),
                         NameParam);

// The database message dialog of each record kind and mode: every part the
// mode shows is judged, none it hides, and in Save the new name as long as a
// user types it.
struct MessageCase {
    const char* id;
    std::string_view kind;
    std::string_view mode;
    QStringList shown;
    QStringList hidden;
    QString typed;  // into the new-name box; none where the mode hides it
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.id; }

const QStringList SaveShows{"Label2", "Frame1", "Label3",     "Frame4",        "Label6",     "lblNewNmPrompt", "txtNewNm",
                            "Frame3", "Label4", "cmdDBMess1", "cmdDBMess2", "cmdDBMessCanc", "cmdDBOpHelp"};
const QStringList SaveHides{"Frame2", "Label5", "cmdDBMess3"};
const QStringList DeleteShows{"Label2", "Frame1", "Label3",     "Frame2",        "Label5",     "Frame3",
                              "Label4", "cmdDBMess1", "cmdDBMess3", "cmdDBMessCanc", "cmdDBOpHelp"};
const QStringList DeleteHides{"Frame4", "Label6", "lblNewNmPrompt", "txtNewNm", "cmdDBMess2"};

class TextFitDatabaseMessage : public TextFitDialogs, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(TextFitDatabaseMessage, ShowsWhatTheModeAsks)
{
    const MessageCase& c = GetParam();
    const bool chemical = c.kind == ChemicalRecordKind;
    const InputWindowLink link =
        chemical ? Form<frmChemProp>().DatabaseDialogLink() : Form<frmEnvProp>().DatabaseDialogLink();
    Model().DbOpMode = c.mode;
    frmDBMessage& message = Form<frmDBMessage>();
    message.lblPropType->setText(QString::fromLatin1(c.kind.data(), qsizetype(c.kind.size())));
    message.SetInputWindow(link);
    message.show();
    const std::string where = std::string(chemical ? "chemical" : "environment") + " database message " +
                              std::string(c.mode);
    const QStringList judged = ShowAndLook(message, where);
    ExpectJudged(where, judged, c.shown);
    for (const QString& name : c.hidden) EXPECT_FALSE(judged.contains(name)) << where << ": " << name.toStdString();
    if (!c.typed.isEmpty()) {
        TypeInto(*message.txtNewNm, c.typed, *message.cmdDBMess2);
        EXPECT_EQ(message.txtNewNm->text(), c.typed);
        ExpectJudged(where + ", typed in", ShowAndLook(message, where + ", typed in", {"txtNewNm"}), {"txtNewNm"});
    }
    Unload<frmDBMessage>();
    Model().DbOpMode.clear();
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndModes, TextFitDatabaseMessage,
    ::testing::Values(
        MessageCase{"ChemicalSave", ChemicalRecordKind, DbOp::Save, SaveShows, SaveHides, LongWithBlanks},
        MessageCase{"ChemicalDelete", ChemicalRecordKind, DbOp::Delete, DeleteShows, DeleteHides, {}},
        MessageCase{"EnvironmentSave", EnvironmentRecordKind, DbOp::Save, SaveShows, SaveHides,
                    LongEnvironmentWithoutBlanks},
        MessageCase{"EnvironmentDelete", EnvironmentRecordKind, DbOp::Delete, DeleteShows, DeleteHides, {}}),
    [](const auto& info) { return std::string(info.param.id); });

}  // namespace
