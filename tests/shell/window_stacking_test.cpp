// Windows opened from a dialog: each belongs to the dialog that opened it,
// natively too (its transient parent, which the desktop keeps it above), and
// that dialog to the window that opened it, down to the main window. Each
// window is opened at once, as a quick user opens it: before the desktop has
// reported the window under it as active.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "chemical_input/frmChemProp.h"
#include "chemical_input/frmNewChem.h"
#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/frmDbOpEnv.h"
#include "environment_input/frmEnvProp.h"
#include "environment_input/frmNewEP.h"
#include "model/model_fixtures.h"
#include "output_views/frmChemPara.h"
#include "output_views/frmEnvParam.h"
#include "output_views/frmResults.h"
#include "reports/frmCharts.h"
#include "reports/frmDiagram.h"
#include "reports/frmPrint.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmUseID.h"
#include "shell_test_support.h"
#include "support/shipped_database.h"

namespace {

// Each press opens one window; it runs once the window that the press
// before it opened is up.
using Press = std::function<void()>;

struct Case {
    const char* name;
    std::vector<Press> presses;
    // The class of each window, from the last one opened down to the main window.
    std::vector<std::string> chain;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

frmMain& Main() { return Form<frmMain>(); }

// A stored user environment, so that Save of other values asks what to do.
void StoreUserEnvironment(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stacking"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'Ostrel Environment'")));
        ASSERT_TRUE(query.exec(QStringLiteral(
            "UPDATE Environment SET EnvName = 'Stored Lake' WHERE rowid = (SELECT max(rowid) FROM Environment)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("stacking"));
}

void PickEnvironment(const QString& name)
{
    frmEnvProp& window = Form<frmEnvProp>();
    const int index = window.cboEnvName->findText(name);
    ASSERT_GE(index, 0);
    window.cboEnvName->setCurrentIndex(index);
    emit window.cboEnvName->activated(index);
}

// The stored first chemical with one value changed: Save asks what to do.
void ChangeTheChemical()
{
    Form<frmChemProp>().Text2->setText(QStringLiteral("21.5"));
    Form<frmChemProp>().cmdSave->click();
}
void ChangeTheEnvironment()
{
    PickEnvironment(QStringLiteral("Stored Lake"));
    Form<frmEnvProp>().txtTemp->setText(QStringLiteral("9"));
    Form<frmEnvProp>().cmdSave_Click();
}
void SaveANewEnvironment()
{
    Form<frmEnvProp>().cboEnvName->setEditText(QStringLiteral("New Lake"));
    Form<frmEnvProp>().cmdSave_Click();
}

const char* const Help = "frmHelp3";
const char* const Help2 = "frmHelp2";
const char* const DbHelp = "frmHelpMain";

const Case Cases[] = {
    {"About_NewFeatures", {[] { Main().cmdAbout_Click(); }, [] { Form<frmAbout>().CmdNFeat->click(); }},
     {Help, "frmAbout", "frmMain"}},
    {"SimulationId_Help", {[] { Main().cmdUseID_Click(); }, [] { Form<frmUseID>().cmdHelp->click(); }},
     {Help2, "frmUseID", "frmMain"}},
    {"Chemical_Help", {[] { Main().cmdChemP_Click(); }, [] { Form<frmChemProp>().cmdCPHelp->click(); }},
     {Help, "frmChemProp", "frmMain"}},
    // Hidden by its Cancel and opened again: its native window is kept.
    {"Chemical_Reopened_Help",
     {[] { Main().cmdChemP_Click(); },
      [] {
          Form<frmChemProp>().cdmCPCanc->click();
          Main().cmdChemP_Click();
      },
      [] { Form<frmChemProp>().cmdCPHelp->click(); }},
     {Help, "frmChemProp", "frmMain"}},
    {"Chemical_NewChemical_Help",
     {[] { Main().cmdChemP_Click(); }, [] { Form<frmChemProp>().cmdNewChem->click(); },
      [] { Form<frmNewChem>().cmdNC_Help->click(); }},
     {Help, "frmNewChem", "frmChemProp", "frmMain"}},
    {"Chemical_SaveNew_Help",
     {[] { Main().cmdChemP_Click(); },
      [] {
          Form<frmChemProp>().cboChemName->setEditText(QStringLiteral("New Chemical"));
          Form<frmChemProp>().cmdSave->click();
      },
      [] { Form<frmDatabaseOp>().cmdDB_Help->click(); }},
     {DbHelp, "frmDatabaseOp", "frmChemProp", "frmMain"}},
    {"Chemical_SaveChanged_Help",
     {[] { Main().cmdChemP_Click(); }, ChangeTheChemical, [] { Form<frmDBMessage>().cmdDBOpHelp->click(); }},
     {DbHelp, "frmDBMessage", "frmChemProp", "frmMain"}},
    // The message dialog goes before it opens the confirmation: the
    // confirmation belongs to the input window.
    {"Chemical_SaveChanged_Change_Help",
     {[] { Main().cmdChemP_Click(); }, ChangeTheChemical, [] { Form<frmDBMessage>().cmdDBMess1->click(); },
      [] { Form<frmDatabaseOp>().cmdDB_Help->click(); }},
     {DbHelp, "frmDatabaseOp", "frmChemProp", "frmMain"}},
    {"Chemical_SaveUnchanged_Message",
     {[] { Main().cmdChemP_Click(); }, [] { Form<frmChemProp>().cmdSave->click(); }},
     {"QMessageBox", "frmChemProp", "frmMain"}},
    {"Environment_Help", {[] { Main().cmdEnvP_Click(); }, [] { Form<frmEnvProp>().cmdEP_Help->click(); }},
     {Help, "frmEnvProp", "frmMain"}},
    {"Environment_NewEnvironment_Help",
     {[] { Main().cmdEnvP_Click(); }, [] { Form<frmEnvProp>().cmdNewEnvP->click(); },
      [] { Form<frmNewEP>().cmdEP_Help->click(); }},
     {Help, "frmNewEP", "frmEnvProp", "frmMain"}},
    {"Environment_SaveNew_Help",
     {[] { Main().cmdEnvP_Click(); }, SaveANewEnvironment, [] { Form<frmDbOpEnv>().cmdDB_Help->click(); }},
     {DbHelp, "frmDbOpEnv", "frmEnvProp", "frmMain"}},
    {"Environment_SaveChanged_Change_Help",
     {[] { Main().cmdEnvP_Click(); }, ChangeTheEnvironment, [] { Form<frmDBMessage>().cmdDBMess1->click(); },
      [] { Form<frmDbOpEnv>().cmdDB_Help->click(); }},
     {DbHelp, "frmDbOpEnv", "frmEnvProp", "frmMain"}},
    {"ChemicalParameters_Help",
     {[] { Main().cmdChemParam_Click(); }, [] { Form<frmChemPara>().cmdCP_Help->click(); }},
     {Help, "frmChemPara", "frmMain"}},
    {"EnvironmentParameters_Help",
     {[] { Main().cmdEnvParam_Click(); }, [] { Form<frmEnvParam>().cmdEP_Help->click(); }},
     {Help2, "frmEnvParam", "frmMain"}},
    {"Results_Help", {[] { Main().cmdResults_Click(); }, [] { Form<frmResults>().cmdRE_Help->click(); }},
     {Help, "frmResults", "frmMain"}},
    {"Diagram_Help", {[] { Main().cmdDiag_Click(); }, [] { Form<frmDiagram>().cmdDiag_Help->click(); }},
     {Help2, "frmDiagram", "frmMain"}},
    {"Charts_Help", {[] { Main().cmdCharts_Click(); }, [] { Form<frmCharts>().cmd_Help->click(); }},
     {Help2, "frmCharts", "frmMain"}},
    {"Print_Help", {[] { Main().cmdPrint_Click(); }, [] { Form<frmPrint>().cmdPS_Help->click(); }},
     {Help, "frmPrint", "frmMain"}},
};

// What a window showed of its place when the last window was up.
struct Seen {
    std::string window;
    std::string owner;
    bool nativeOwner;  // its native window is transient for its owner's
};

std::string ClassOf(const QWidget* w) { return w != nullptr ? w->metaObject()->className() : "(none)"; }

class WindowStacking : public ShellTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        Main();  // the program's strings and the database path
        const QString database = UseCopyOfShippedDatabase(folder);
        ASSERT_FALSE(database.isEmpty());
        StoreUserEnvironment(database);
        // A run to show, as Compute leaves it.
        ModelState& m = Model();
        fixtures::RegionalEnvironment(m);
        fixtures::Type1Chemical(m);
        fixtures::RunAsCompute(m);
        ReportComputed(Main());
        Main().show();
        QApplication::setActiveWindow(&Main());
        // The message box of the unchanged chemical comes up for real.
        ShowRealMessageBoxes();
    }

    // Opens the windows press by press, each as soon as the one before it
    // is up; with the last one up, reads each window's owner from it down;
    // then closes them from the top.
    void Walk(const std::vector<Press>& presses, std::size_t next)
    {
        if (next == presses.size()) {
            for (const QWidget* w = QApplication::activeModalWidget(); w != nullptr; w = w->parentWidget()) {
                w = w->window();
                const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
                const QWindow* native = w->windowHandle();
                const QWindow* transient = native != nullptr ? native->transientParent() : nullptr;
                seen.push_back({ClassOf(w), ClassOf(owner),
                                native != nullptr && transient == (owner ? owner->windowHandle() : nullptr)});
            }
            return;
        }
        WhenModalOpens([this, &presses, next] {
            QPointer<QWidget> opened = QApplication::activeModalWidget();
            Walk(presses, next + 1);
            if (opened && opened->isVisible()) {
                gui_test::CloseModal(*opened);
            }
        });
        presses[next]();
    }

    QTemporaryDir folder;
    std::vector<Seen> seen;
};

TEST_P(WindowStacking, EachWindowStaysAboveTheOneThatOpenedIt)
{
    const Case& c = GetParam();
    Walk(c.presses, 0);
    std::vector<std::string> windows;
    for (const Seen& s : seen) {
        windows.push_back(s.window);
    }
    ASSERT_EQ(windows, c.chain);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const std::string below = i + 1 < seen.size() ? seen[i + 1].window : "(none)";
        EXPECT_EQ(seen[i].owner, below) << seen[i].window;
        EXPECT_TRUE(seen[i].nativeOwner) << seen[i].window << " is not transient for " << below;
    }
    EXPECT_TRUE(Main().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Openings, WindowStacking, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
