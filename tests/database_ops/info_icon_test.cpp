// The confirmation dialogs' information icon: loaded from the program's
// Images folder into its place in every mode. The same tests run a second
// time from a program folder without the picture: the place stays empty and
// the dialog still does its work.
#include <QPixmap>

#include "database_ops/frmDbOpEnv.h"
#include "db_test.h"
#include "environment_input/env_test_support.h"

#ifndef KESMO_INFO_ICON_SHIPS
#error "KESMO_INFO_ICON_SHIPS must say whether the program folder holds the picture"
#endif

namespace {

constexpr bool IconShips = KESMO_INFO_ICON_SHIPS;
#if KESMO_INFO_ICON_SHIPS
#define ICON_TEST(name) name
#else
#define ICON_TEST(name) name##WithoutThePicture
#endif
const char* const Modes[] = {"ADD", "ADD_R", "CHANGE", "DELETE_DB", "DELETE_SIM"};

// Twips at 15 a pixel: the chemical dialog's icon at 255, 360, the
// environment dialog's at 30, 345, both 480 x 480.
const QRect ChemicalIconPlace(17, 24, 32, 32);
const QRect EnvironmentIconPlace(2, 23, 32, 32);

void ExpectIcon(const QLabel* image, const QRect& place)
{
    EXPECT_EQ(image->geometry(), place);
    EXPECT_TRUE(image->isVisibleTo(image->window()));
    if (IconShips) {
        EXPECT_EQ(image->pixmap().size(), QSize(32, 32));
    } else {
        EXPECT_TRUE(image->pixmap().isNull());
    }
}

class ICON_TEST(ChemicalDialogIcon) : public DbTest {};

TEST_F(ICON_TEST(ChemicalDialogIcon), SitsInItsPlaceInEveryModeAndTheDialogWorks)
{
    UseTable({chem_fixture::Type1("Benzene")});
    frmChemProp& w = ShownWindow();
    Pick(w, "Benzene");
    for (const char* mode : Modes) {
        SCOPED_TRACE(mode);
        Model().DbOpMode = mode;
        Model().DbOpNewName = "Renamed";
        frmDatabaseOp& dialog = Form<frmDatabaseOp>();
        dialog.show();
        ExpectIcon(dialog.Image1, ChemicalIconPlace);
        Unload<frmDatabaseOp>();
    }
    Model().DbOpMode.clear();
    Model().DbOpNewName.clear();

    w.cboChemName->setEditText(QStringLiteral("Newone"));
    InConfirmation(w.cmdSave, [](frmDatabaseOp& d) {
        ExpectIcon(d.Image1, ChemicalIconPlace);
        d.cmdDB_OK->click();
    });
    EXPECT_GE(w.cboChemName->findText(QStringLiteral("Newone"), Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
}

class ICON_TEST(EnvironmentDialogIcon) : public EnvWindowTest {};

TEST_F(ICON_TEST(EnvironmentDialogIcon), SitsInItsPlaceInEveryModeAndTheDialogWorks)
{
    frmEnvProp& window = OpenWindow();
    for (const char* mode : Modes) {
        SCOPED_TRACE(mode);
        Model().DbOpMode = mode;
        Model().DbOpNewName = "Renamed";
        frmDbOpEnv& dialog = Form<frmDbOpEnv>();
        dialog.show();
        ExpectIcon(dialog.Image1, EnvironmentIconPlace);
        Unload<frmDbOpEnv>();
    }
    Model().DbOpMode.clear();
    Model().DbOpNewName.clear();

    window.cboEnvName->setEditText(QStringLiteral("Newplace"));
    WhenModalOpens([] {
        frmDbOpEnv& dialog = Form<frmDbOpEnv>();
        ExpectIcon(dialog.Image1, EnvironmentIconPlace);
        dialog.cmdDB_OK->click();
    });
    window.cmdSave_Click();
    EXPECT_GE(window.cboEnvName->findText(QStringLiteral("Newplace"), Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
}

}  // namespace
