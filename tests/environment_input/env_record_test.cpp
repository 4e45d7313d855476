// The environment window with the table: what a record puts into the boxes,
// what OK puts into the model, Save and Delete, and the records that must
// never change.
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDbOpEnv.h"
#include "env_test_support.h"
#include "help/frmHelp3.h"
#include "numtext/number_text.h"
#include "platform/widgets/title_strip.h"
#include "support/damaged_record.h"
#include "support/typed_value.h"

namespace {
// 46 values that pass every check, in record order, no two alike (even in
// single precision), so that a box landing in another's cell or field shows.
const EnvTexts Distinct = {"11",      "1.1E+11", "1.2E+10", "0.31",    "1001",    "21",      "0.21",    "0.051",
                           "3.3",     "0.12",    "2.1E-11", "5.1E-06", "1.1E-06", "0.22",    "0.33",    "0.45",
                           "0.81",    "0.19",    "2401",    "2402",    "1001.5",  "2403",    "2404",    "1002",
                           "0.021",   "0.041",   "0.201",   "0.053",   "0.011",   "2.1",     "4.6",     "5.1",
                           "0.052",   "9.8E-05", "10.9",    "0.023",   "1.1E-05", "5.2",     "1.1E-04", "4.7E-08",
                           "1.2E-08", "4E-05",   "2.4E-08", "3.7",     "200001",  "0.23"};

// The model cell each box feeds, in record order.
std::array<double, EnvironmentValueCount> Cells(const ModelState& m)
{
    // The 46 cells in the same order as Distinct and FieldNames, so index i means one value
    // throughout. Indices 4 to 7 are Depth[1..4], 31 to 43 are TransportVelocity[1..13], 44 and 45
    // are the scavenging ratio and the rain interception. Float cells widen to double exactly, so
    // comparing them with double(float(x)) is exact.
    return {m.EnvTempC,
            m.Area[Air],
            m.Area[Water],
            m.VegetationAreaFraction,
            m.Depth[1],
            m.Depth[2],
            m.Depth[3],
            m.Depth[4],
            m.Velocity[Air],
            m.Velocity[Water],
            m.VolumeFraction[Air][PhaseSolid],
            m.VolumeFraction[Water][PhaseSolid],
            m.VolumeFraction[Water][PhaseFish],
            m.VolumeFraction[Soil][PhaseAir],
            m.VolumeFraction[Soil][PhaseWater],
            m.VolumeFraction[Soil][PhaseSolid],
            m.VolumeFraction[Sediment][PhaseWater],
            m.VolumeFraction[Sediment][PhaseSolid],
            m.PhaseDensity[Air][PhaseSolid],
            m.PhaseDensity[Water][PhaseSolid],
            m.PhaseDensity[Water][PhaseFish],
            m.PhaseDensity[Soil][PhaseSolid],
            m.PhaseDensity[Sediment][PhaseSolid],
            m.BulkDensity[Vegetation],
            m.OrganicCarbon[Soil],
            m.OrganicCarbon[Sediment],
            m.OrganicCarbon[SuspendedParticles],
            m.FishLipid,
            m.VegetationLipid,
            m.Biomass,
            m.LeafAreaIndex,
            m.TransportVelocity[1],
            m.TransportVelocity[2],
            m.TransportVelocity[3],
            m.TransportVelocity[4],
            m.TransportVelocity[5],
            m.TransportVelocity[6],
            m.TransportVelocity[7],
            m.TransportVelocity[8],
            m.TransportVelocity[9],
            m.TransportVelocity[10],
            m.TransportVelocity[11],
            m.TransportVelocity[12],
            m.TransportVelocity[13],
            m.ScavengingRatio,
            m.RainInterception};
}

// Compares boxes by value rather than by text, so "1E+11" and "100000000000" count as equal. A
// text from which LeadingNumber yields nothing becomes -1, so two such texts also compare equal.
double Number(const QString& text) { return LeadingNumber(text.toStdString()).value_or(-1); }

// The record's fields in record order, as the table names them.
const std::array<const char*, EnvironmentValueCount> FieldNames = {
    "EnvTemp",           "Area_Air",          "Area_Wat",          "Area_Veg",          "Depth_Air",
    "Depth_Wat",         "Depth_Soil",        "Depth_Sed",         "Velocity_Air",      "Velocity_Water",
    "VolFract_A_aer",    "VolFract_W_susSed", "VolFract_W_fish",   "VolFract_Soi_air",  "VolFract_Soi_wat",
    "VolFract_Soi_solid", "VolFract_Sed_wat", "VolFract_Sed_solid", "Density_A_aer",    "Density_W_susSed",
    "Density_W_Fish",    "Density_Soi_solid", "Density_Sed_solid", "Density_Veg",       "OrgCarb_Soil",
    "OrgCarb_Sed",       "OrgCarb_SusSed",    "FishLipid",         "VegLipid",          "VegBiomass",
    "LeafAreaIndex",     "TransVel_1",        "TransVel_2",        "TransVel_3",        "TransVel_4",
    "TransVel_5",        "TransVel_6",        "TransVel_7",        "TransVel_8",        "TransVel_9",
    "TransVel_10",       "TransVel_11",       "TransVel_12",       "TransVel_13",       "Scavenging",
    "VegRain"};

using EnvRecordTest = EnvWindowTest;

// Loading the window shows the table's first record, but the name list is sorted. An extra record
// whose name sorts first tells the two orders apart.
TEST_F(EnvRecordTest, LoadShowsTheFirstRecordWithASortedList)
{
    // Only the name and the temperature are copied, so 'Alpha' is an incomplete record. It is
    // never loaded here: the test only checks that its name heads the list.
    SqlFile(dbPath).Exec(
        "INSERT INTO Environment (EnvName, EnvTemp) SELECT 'Alpha', EnvTemp FROM Environment LIMIT 1");
    frmEnvProp& window = OpenWindow();
    // The first row of the table, not the first name of the list.
    EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("ZRV - standard environment"));
    // Four names: 'Alpha' plus the three records the test database already holds.
    ASSERT_EQ(window.cboEnvName->count(), 4);
    // Item 0 is 'Alpha' and item 1 is 'Ostrel Environment', while the record shown is the ZRV one.
    // This proves the list order is alphabetical, not the order of the rows.
    EXPECT_EQ(window.cboEnvName->itemText(0), QStringLiteral("Alpha"));
    EXPECT_EQ(window.cboEnvName->itemText(1), QStringLiteral("Ostrel Environment"));
    const EnvTexts shown = BoxTexts(window);
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        // Compared as numbers because a box may format a stored value differently from
        // StandardTexts, for example with or without an exponent.
        EXPECT_EQ(Number(shown[i]), Number(StandardTexts()[i])) << "box " << i;
    }
    // An area box shows the whole number, not the scientific form that the derived labels use.
    EXPECT_EQ(window.txtArea[1]->text(), QStringLiteral("100000000000"));
    // The soil area label is the air area less the water area: 1E+11 - 1E+10 = 9E+10. From 100000
    // up, a label is written with an exponent and two decimals.
    EXPECT_EQ(window.lblArea[3]->text(), QStringLiteral("9.00E+10")) << "1E+11 less 1E+10, scientific";
    EXPECT_EQ(window.lblAirDens[0]->text(), QStringLiteral("1.185"));
    EXPECT_EQ(window.lblWaterDens[2]->text(), QStringLiteral("1000"));
    // The model receives the same soil area as the label, as a float.
    EXPECT_EQ(Model().Area[Soil], 9e10f);
    // A reference environment shown as spelt can be neither saved nor deleted.
    EXPECT_FALSE(window.cmdSave->isEnabled());
    EXPECT_FALSE(window.cmdDBDel->isEnabled());
    EXPECT_EQ(window.SSTab1->currentIndex(), 0);
}

// Picks a name from the list as the user does.
void Pick(frmEnvProp& window, const QString& name)
{
    // Exact and case-sensitive, so Pick("Mine") can never land on "MINE". setCurrentIndex alone
    // does not emit activated, so the emit on the next lines is what runs the window's load of the
    // chosen record.
    const int index = window.cboEnvName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << name.toStdString();
    window.cboEnvName->setCurrentIndex(index);
    emit window.cboEnvName->activated(index);
}

// Each field of the stored record, read on a connection of its own, holds
// its box's value; the reload shows every box its own field.
void ExpectStoredAndShown(const QString& dbPath, const frmEnvProp& window, const QString& name)
{
    {
        // The connection lives in its own scope, so it is closed before the window's own state is
        // checked. Its reads see only what the Save committed to the file.
        SqlFile file(dbPath);
        QSqlQuery stored(file.db());
        stored.prepare(QStringLiteral("SELECT * FROM Environment WHERE EnvName = ?"));
        stored.addBindValue(name);
        ASSERT_TRUE(stored.exec() && stored.next()) << name.toStdString();
        for (int i = 0; i < EnvironmentValueCount; ++i) {
            // Each field must hold exactly the value typed into its own box. Because no two
            // Distinct values are alike, a pair of swapped fields fails at the field's name.
            EXPECT_EQ(stored.value(QString::fromLatin1(FieldNames[i])).toDouble(), Typed(Distinct[i]))
                << FieldNames[i];
        }
    }
    // After Save the window reloads the record under the saved name, so the boxes show what the
    // table now holds.
    EXPECT_EQ(window.cboEnvName->currentText(), name);
    const EnvTexts reloaded = BoxTexts(window);
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        EXPECT_EQ(Number(reloaded[i]), Typed(Distinct[i])) << "box " << i;
    }
    // Once the whole database operation has finished, no operation mode is left behind and the
    // title strip is back to its normal colour.
    EXPECT_EQ(Model().DbOpMode, "");
    EXPECT_EQ(BackColour(window.lblTitle), TitleColour);
}

TEST_F(EnvRecordTest, EachBoxReachesItsOwnModelCellAndField)
{
    // Checks all 1035 pairs (46 × 45 / 2), also after rounding to float. Two values that meet in
    // single precision could hide a box written into the wrong cell.
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        for (int j = 0; j < i; ++j) {
            // The texts are compared after Typed and a cast to float, the same rounding that a
            // single-precision model cell applies.
            ASSERT_NE(float(Typed(Distinct[i])), float(Typed(Distinct[j]))) << "boxes " << j << " and " << i;
        }
    }
    // A stored user record that differs from the boxes in every field.
    SqlFile sql(dbPath);
    // Copies a shipped record and renames the newest row. This gives a user record that Save may
    // overwrite without touching a reference record.
    ASSERT_TRUE(sql.Exec("INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'Ostrel Environment'"));
    ASSERT_TRUE(sql.Exec("UPDATE Environment SET EnvName = 'Stored Lake' WHERE rowid = (SELECT max(rowid) FROM "
                         "Environment)"));
    {
        // The copy must differ from Distinct in every field. Otherwise a Save that skipped a field
        // could leave an old value that happens to be equal, and the check would pass.
        QSqlQuery stored(sql.db());
        ASSERT_TRUE(stored.exec(QStringLiteral("SELECT * FROM Environment WHERE EnvName = 'Stored Lake'")) &&
                    stored.next());
        for (int i = 0; i < EnvironmentValueCount; ++i) {
            ASSERT_NE(stored.value(QString::fromLatin1(FieldNames[i])).toDouble(), Typed(Distinct[i]))
                << FieldNames[i];
        }
    }

    // OK: each box into its own model cell.
    frmEnvProp& window = OpenWindow();
    // A name that is not in the table, so the later Save takes the ADD path.
    window.cboEnvName->setEditText(QStringLiteral("Mapped Environment"));
    FillBoxes(window, Distinct);
    window.cmdEP_OK->click();
    // OK hides the window only when every check passes. A visible window means that Distinct was
    // refused, and then no cell can be checked.
    ASSERT_FALSE(window.isVisible()) << "the entries were refused";
    const auto cells = Cells(Model());
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        // For example, "0.31" stored in a float cell reads back as double(float(0.31)), not 0.31.
        // Indices 31 to 43 are the transport velocities, which keep the full double.
        const double typed = Typed(Distinct[i]);
        // Transport velocities are kept in double precision, the rest in single.
        const double expected = (i >= 31 && i <= 43) ? typed : double(float(typed));
        EXPECT_EQ(cells[i], expected) << "box " << i;
    }
    EXPECT_EQ(Model().EnvName, "Mapped Environment");
    // The soil area is worked out in double from the two float areas: 1.1E+11 - 1.2E+10 = 9.8E+10,
    // then rounded to float.
    EXPECT_EQ(Model().Area[Soil], float(double(float(1.1e11)) - double(float(1.2e10))));
    // The air density label shows 1.185, but the model takes the full 1.18512.
    EXPECT_EQ(Model().PhaseDensity[Soil][PhaseAir], 1.18512f) << "the air density's value, not its caption";

    // Save of the new name: a new record.
    OpenWindow();
    // The model now holds 'Mapped Environment', which is not stored, so Save is enabled on
    // reopening.
    ASSERT_TRUE(window.cmdSave->isEnabled());
    // WhenModalOpens runs its lambda once the next modal dialog is open. Here it checks that an
    // unknown name leads to ADD, then confirms.
    WhenModalOpens([] {
        EXPECT_EQ(Model().DbOpMode, "ADD");
        Form<frmDbOpEnv>().cmdDB_OK->click();
    });
    window.cmdSave->click();
    ExpectStoredAndShown(dbPath, window, QStringLiteral("Mapped Environment"));
    // The window has reloaded, but the model keeps what OK gave it: the water area is still
    // Distinct[2].
    EXPECT_EQ(Model().Area[Water], 1.2e10f);

    // Save over the stored record: the same entries change it.
    Pick(window, QStringLiteral("Stored Lake"));
    FillBoxes(window, Distinct);
    // The outer lambda answers the message dialog. It registers the inner lambda before clicking
    // cmdDBMess1, because that click opens the second modal dialog, which then runs in CHANGE
    // mode.
    WhenModalOpens([] {
        WhenModalOpens([] {
            EXPECT_EQ(Model().DbOpMode, "CHANGE");
            Form<frmDbOpEnv>().cmdDB_OK->click();
        });
        Form<frmDBMessage>().cmdDBMess1->click();
    });
    window.cmdSave->click();
    ExpectStoredAndShown(dbPath, window, QStringLiteral("Stored Lake"));
    EXPECT_TRUE(boxes.empty());
}

// The confirmation dialog rounds what it shows, but the boxes and the model keep the full typed
// value.
TEST_F(EnvRecordTest, ConfirmationDialogShowsRoundedTextsButStoresFullValues)
{
    frmEnvProp& window = OpenWindow();
    window.cboEnvName->setEditText(QStringLiteral("Precise"));
    EnvTexts texts = StandardTexts();
    // Indices 2, 5 and 7 are the water area, the water depth and the sediment depth. With no
    // water, the soil area equals the air area, 123456.
    texts[1] = "123456";  // air area
    texts[2] = "0";
    texts[5] = "0";
    texts[7] = "0";
    FillBoxes(window, texts);
    WhenModalOpens([] {
        frmDbOpEnv& dialog = Form<frmDbOpEnv>();
        EXPECT_EQ(dialog.lblTitle->text(), QStringLiteral("Database Addition"));
        // 123456 is at least 100000, so the dialog writes 1.23E+05, while the temperature 25 gets
        // one decimal.
        EXPECT_EQ(dialog.lblArea[1]->text(), QStringLiteral("1.23E+05")) << "from 100000 up: scientific";
        EXPECT_EQ(dialog.lblTemp->text(), QStringLiteral("25.0"));
        EXPECT_EQ(dialog.SSTab1->currentIndex(), 0);
        dialog.cmdDB_OK->click();
    });
    // cmdSave_Click is called directly. The test expects the boxes to keep their full texts
    // afterwards and the model to hold the unrounded area.
    window.cmdSave_Click();
    EXPECT_EQ(window.txtArea[1]->text(), QStringLiteral("123456"));
    EXPECT_EQ(window.txtTemp->text(), QStringLiteral("25"));
    EXPECT_EQ(Model().Area[Soil], 123456.0f);
}

// Whether the water and sediment depth boxes are enabled follows the water area of the record just
// loaded, not the state the boxes were left in.
TEST_F(EnvRecordTest, ALoadedRecordEnablesTheDepthsByItsOwnWaterArea)
{
    SqlFile sql(dbPath);
    ASSERT_TRUE(sql.Exec("INSERT INTO Environment SELECT * FROM Environment "
                         "WHERE EnvName = 'ZRV - standard environment'"));
    // A record with no water and both depths at 0, added after the shipped records.
    ASSERT_TRUE(sql.Exec("UPDATE Environment SET EnvName = 'Dry', Area_Wat = 0, Depth_Wat = 0, Depth_Sed = 0 "
                         "WHERE rowid = (SELECT max(rowid) FROM Environment)"));
    frmEnvProp& window = OpenWindow();
    // Both depth boxes enabled (true) or both disabled (false).
    auto depths = [&window]() -> std::optional<bool> {
        const bool water = window.txtDepth[2]->isEnabled();
        if (window.txtDepth[4]->isEnabled() != water) {
            return std::nullopt;
        }
        return water;
    };
    // The first record, the standard environment, has water, so both boxes start enabled.
    EXPECT_EQ(depths(), true);

    Pick(window, QStringLiteral("Dry"));
    EXPECT_EQ(depths(), false);
    EXPECT_EQ(window.txtDepth[2]->text(), QStringLiteral("0"));
    Pick(window, QStringLiteral("Ostrel Environment"));
    EXPECT_EQ(depths(), true);
    EXPECT_EQ(window.txtDepth[2]->text(), QStringLiteral("86"));

    // Greyed by an area box left without water, then a record with water.
    window.txtArea[2]->setText(QStringLiteral("0"));
    window.txtArea_LostFocus(2);
    ASSERT_EQ(depths(), false);
    Pick(window, QStringLiteral("ZRV environment with vegetation added"));
    EXPECT_EQ(depths(), true);
    EXPECT_EQ(window.txtDepth[4]->text(), QStringLiteral("0.05"));

    // The reload after a database operation: the table's first record.
    Pick(window, QStringLiteral("Dry"));
    ASSERT_EQ(depths(), false);
    window.cboEnvName->setEditText(QStringLiteral("Nowhere"));
    WhenModalOpens([] { Form<frmDbOpEnv>().cmdDB_OK->click(); });
    window.cmdDBDel_Click();
    EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("ZRV - standard environment"));
    EXPECT_EQ(depths(), true);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EnvRecordTest, SaveAndDeleteChooseTheirDialog)
{
    frmEnvProp& window = OpenWindow();
    // Stored with the same values: nothing to save.
    window.cboEnvName->setEditText(QStringLiteral("Copy"));
    // The first Save adds 'Copy' with the standard values. The second finds a stored record equal
    // to the boxes and refuses with a message, without entering any operation mode.
    WhenModalOpens([] { Form<frmDbOpEnv>().cmdDB_OK->click(); });
    window.cmdSave_Click();
    answers.push_back(vbOK);
    window.cmdSave_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, Model().Messages.TitleCannotSaveEnvironment);
    EXPECT_EQ(Model().DbOpMode, "");

    // The same name in other letters with another value: the message dialog.
    window.cboEnvName->setEditText(QStringLiteral("COPY"));
    window.txtDepth[1]->setText(QStringLiteral("999"));
    WhenModalOpens([] {
        EXPECT_EQ(Model().DbOpMode, "SAVE");
        EXPECT_EQ(Model().RecordKind, "Environment");
        EXPECT_EQ(BackColour(Form<frmEnvProp>().lblTitle), TitleGreyColour);
        Form<frmDBMessage>().cmdDBMessCanc->click();
    });
    window.cmdSave_Click();
    // Cancelling the message dialog restores the strip colour.
    EXPECT_EQ(BackColour(window.lblTitle), TitleColour);

    // Delete of a name not stored: removal from the simulation only.
    window.cboEnvName->setEditText(QStringLiteral("Nowhere"));
    const auto before = SqlFile(dbPath).Dump();
    WhenModalOpens([] {
        EXPECT_EQ(Model().DbOpMode, "DELETE_SIM");
        EXPECT_EQ(Form<frmDbOpEnv>().lblTitle->text(), QStringLiteral("Simulation Deletion"));
        Form<frmDbOpEnv>().cmdDB_OK->click();
    });
    window.cmdDBDel_Click();
    EXPECT_EQ(SqlFile(dbPath).Dump(), before);
    EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("ZRV - standard environment"));

    // Delete of a stored name with its own values: straight to the deletion.
    window.cboEnvName->setEditText(QStringLiteral("Copy"));
    window.cboEnvName_Click();
    WhenModalOpens([] {
        EXPECT_EQ(Model().DbOpMode, "DELETE_DB");
        Form<frmDbOpEnv>().cmdDB_OK->click();
    });
    window.cmdDBDel_Click();
    // Assumes Dump lists rows in insertion order, so 'Copy', the newest row, is its last entry.
    auto withoutCopy = before;
    withoutCopy.pop_back();
    EXPECT_EQ(SqlFile(dbPath).Dump(), withoutCopy);
    EXPECT_EQ(window.cboEnvName->findText(QStringLiteral("Copy")), -1);
}

// A stored environment without water may keep depths of water and sediment
// (their volumes are 0 all the same): Save compares and stores the boxes as
// they show them; only leaving an area box sets those depths to 0.
TEST_F(EnvRecordTest, SaveOfARecordWithoutWaterTakesItsDepthsAsShown)
{
    SqlFile sql(dbPath);
    ASSERT_TRUE(sql.Exec("INSERT INTO Environment SELECT * FROM Environment "
                         "WHERE EnvName = 'ZRV - standard environment'"));
    ASSERT_TRUE(sql.Exec("UPDATE Environment SET EnvName = 'Dry', Area_Wat = 0, Depth_Wat = 20, Depth_Sed = 0.05 "
                         "WHERE rowid = (SELECT max(rowid) FROM Environment)"));
    auto stored = [&sql] {
        QSqlQuery query(sql.db());
        query.exec(QStringLiteral("SELECT EnvTemp, Depth_Wat, Depth_Sed FROM Environment WHERE EnvName = 'Dry'"));
        std::vector<double> values;
        while (query.next()) {
            for (int i = 0; i < 3; ++i) {
                values.push_back(query.value(i).toDouble());
            }
        }
        return values;
    };
    frmEnvProp& window = OpenWindow();
    Pick(window, QStringLiteral("Dry"));
    ASSERT_EQ(window.txtDepth[2]->text(), QStringLiteral("20"));
    ASSERT_FALSE(window.txtDepth[2]->isEnabled());

    // Unchanged: nothing to save, and the boxes stay as they were.
    answers.push_back(vbOK);
    window.cmdSave->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Cannot Save Current Environment");
    EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgEnvExists);
    EXPECT_EQ(window.txtDepth[2]->text(), QStringLiteral("20"));
    EXPECT_EQ(window.txtDepth[4]->text(), QStringLiteral("0.05"));

    // Another temperature, stored with Change: the depths go in as shown.
    window.txtTemp->setText(QStringLiteral("30"));
    WhenModalOpens([] {
        WhenModalOpens([] { Form<frmDbOpEnv>().cmdDB_OK->click(); });
        Form<frmDBMessage>().cmdDBMess1->click();
    });
    window.cmdSave->click();
    EXPECT_EQ(stored(), (std::vector<double>{30, 20, 0.05}));
    EXPECT_EQ(window.txtDepth[2]->text(), QStringLiteral("20"));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(EnvRecordTest, ReferenceNamesInAnyLettersCannotBeSavedOrDeleted)
{
    frmEnvProp& window = OpenWindow();
    // The window knows a reference environment by its name as spelt.
    for (const char* name : {"ZRV - standard environment", "ZRV environment with vegetation added",
                             "Ostrel Environment"}) {
        window.cboEnvName->setEditText(QString::fromUtf8(name));
        window.cboEnvName_LostFocus();
        EXPECT_FALSE(window.cmdSave->isEnabled()) << name;
        EXPECT_FALSE(window.cmdDBDel->isEnabled()) << name;
    }
    // Other case, extra spaces or a suffix are not a reference name to the window, so both buttons
    // are enabled.
    for (const char* name : {"ostrel environment", " OSTREL ENVIRONMENT  ", "Ostrel Environment 2"}) {
        window.cboEnvName->setEditText(QString::fromUtf8(name));
        window.cboEnvName_LostFocus();
        EXPECT_TRUE(window.cmdSave->isEnabled()) << name;
        EXPECT_TRUE(window.cmdDBDel->isEnabled()) << name;
    }

    // The write layer refuses them in any letters, whatever way they arrive.
    const auto before = SqlFile(dbPath).Dump();
    // The name in the window and, for ADD_R, the new name the record would be stored under.
    struct Attempt {
        const char* mode;
        const char* windowName;
        const char* newName;
    };
    // Each attempt calls SetRecord and cmdDB_OK_Click directly, so the window's own check is not
    // involved. The dialog must still refuse reference names whatever the case and surrounding
    // spaces, including the trailing space in the ADD_R name.
    for (const Attempt& attempt : {Attempt{"CHANGE", "ostrel environment", ""},
                                   Attempt{"DELETE_DB", " Ostrel Environment", ""},
                                   Attempt{"ADD_R", "Mine", "ZRV - Standard Environment "},
                                   Attempt{"ADD", "zrv environment with vegetation added", ""}}) {
        SCOPED_TRACE(attempt.mode);
        window.cboEnvName->setEditText(QString::fromUtf8(attempt.windowName));
        Model().DbOpMode = attempt.mode;
        Model().DbOpNewName = attempt.newName;
        boxes.clear();
        answers.push_back(vbOK);
        Form<frmDbOpEnv>().SetRecord(window.BoxesRecord(), window.DatabaseDialogLink());
        Form<frmDbOpEnv>().cmdDB_OK_Click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Reference Environment");
        // Refused before any write, and the mode is cleared just as after a finished operation.
        EXPECT_EQ(SqlFile(dbPath).Dump(), before);
        EXPECT_EQ(Model().DbOpMode, "");
    }
}

// OK under a reference name with values that are not that record's own renames the simulated
// environment with the "User defined - " prefix.
TEST_F(EnvRecordTest, AReferenceNameOnOtherValuesBecomesUserDefined)
{
    frmEnvProp& window = OpenWindow();
    // The standard environment's values under the Ostrel name.
    window.cboEnvName->setEditText(QStringLiteral("Ostrel Environment"));
    window.cmdEP_OK_Click();
    EXPECT_EQ(Model().EnvName, "User defined - Ostrel Environment");

    // The record itself keeps its name; one changed depth does not.
    Form<frmMain>();
    frmEnvProp& again = OpenWindow();
    again.cboEnvName->setEditText(QStringLiteral("Ostrel Environment"));
    // Loading the Ostrel record first makes the boxes equal to it, so OK keeps the bare name.
    again.cboEnvName_Click();
    again.cmdEP_OK_Click();
    EXPECT_EQ(Model().EnvName, "Ostrel Environment");
    // OK has hidden the window, so it is shown again before a box is edited.
    again.show();
    again.txtDepth[3]->setText(QStringLiteral("0.3"));
    again.cmdEP_OK_Click();
    EXPECT_EQ(Model().EnvName, "User defined - Ostrel Environment");
}

TEST_F(EnvRecordTest, AnIncompleteRecordShowsEmptyBoxesAndSaysSo)
{
    SqlFile(dbPath).Exec(
        "INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'Ostrel Environment'");
    // A copy of the Ostrel record with one field set to NULL.
    SqlFile(dbPath).Exec("UPDATE Environment SET EnvName = 'Gappy', Depth_Sed = NULL WHERE rowid = "
                         "(SELECT MAX(rowid) FROM Environment)");
    frmEnvProp& window = OpenWindow();
    // A stale 7 in the sediment depth box must not survive the load.
    window.txtDepth[4]->setText(QStringLiteral("7"));
    window.cboEnvName->setEditText(QStringLiteral("Gappy"));
    answers.push_back(vbOK);
    window.cboEnvName_Click();
    ASSERT_EQ(boxes.size(), 1u);
    // The message names the incomplete record, the empty field's box is cleared, and the other
    // fields are still loaded, for example the record's temperature of 8.
    EXPECT_NE(boxes[0].prompt.find("Gappy"), std::string::npos);
    EXPECT_EQ(window.txtDepth[4]->text(), QString());
    EXPECT_EQ(window.txtTemp->text(), QStringLiteral("8"));
    window.txtDepth[4]->setText(QStringLiteral("0"));
    // The test expects a 0 typed against a NULL field not to count as a match.
    window.CompareFields();
    EXPECT_EQ(Model().FieldsMatch, 0) << "a missing stored value is a difference";
}

// A record the file cannot give back is a damaged database, not an
// environment lacking values: SQLite's reason, every box empty, and Save and
// Delete stop rather than compare with values never read.
TEST_F(EnvRecordTest, ADamagedRecordIsADatabaseErrorNotAnIncompleteEnvironment)
{
    ASSERT_TRUE(SqlFile(dbPath).Exec(
        "INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'Ostrel Environment'"));
    ASSERT_TRUE(SqlFile(dbPath).Exec("UPDATE Environment SET EnvName = 'Spoilt' WHERE rowid = "
                                     "(SELECT MAX(rowid) FROM Environment)"));
    // DamageRecord corrupts the row on disk, so SQLite itself reports the file as malformed when
    // the row is read.
    ASSERT_TRUE(DamageRecord(dbPath, "Environment", "EnvName", "Spoilt"));
    frmEnvProp& window = OpenWindow();
    ASSERT_TRUE(boxes.empty());
    window.cboEnvName->setEditText(QStringLiteral("Spoilt"));
    answers.push_back(vbOK);
    window.cboEnvName_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Environment Database");
    // The message quotes the name, passes on SQLite's reason and offers no advice to fill in
    // boxes, because nothing is missing from the environment.
    EXPECT_NE(boxes[0].prompt.find("\"Spoilt\""), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("SQLite reports: database disk image is malformed."), std::string::npos)
        << boxes[0].prompt;
    EXPECT_EQ(boxes[0].prompt.find("filled in"), std::string::npos) << "no advice to fill in boxes";
    for (const QString& text : BoxTexts(window)) {
        EXPECT_EQ(text, QString()) << "nothing of the standard environment is left";
    }

    FillBoxes(window, StandardTexts());
    const auto before = SqlFile(dbPath).Dump();
    // Delete and Save each meet the same damaged row when they compare. Each must stop with one
    // message, before either database dialog is loaded.
    for (QPushButton* button : {window.cmdDBDel, window.cmdSave}) {
        SCOPED_TRACE(button->objectName().toStdString());
        boxes.clear();
        answers.push_back(vbOK);
        button->click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Environment Database");
        EXPECT_NE(boxes[0].prompt.find("operation was stopped"), std::string::npos) << boxes[0].prompt;
        EXPECT_NE(boxes[0].prompt.find("database disk image is malformed"), std::string::npos) << boxes[0].prompt;
        EXPECT_FALSE(IsLoaded<frmDbOpEnv>() || IsLoaded<frmDBMessage>());
        EXPECT_EQ(Model().DbOpMode, "");
    }
    EXPECT_EQ(SqlFile(dbPath).Dump(), before);
}

// The stored record spoilt on disk after the window compared it: the
// deletion dialog cannot show it, says so and stops, as Save and Delete do,
// rather than offer to delete a record nobody has seen.
TEST_F(EnvRecordTest, TheDeletionDialogStopsOnAStoredRecordItCannotRead)
{
    // Reads the names in rowid order on a connection of its own, to show that nothing was deleted.
    const auto names = [this] {
        std::vector<std::string> stored;
        SqlFile file(dbPath);
        QSqlQuery query(file.db());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT EnvName FROM Environment ORDER BY rowid")));
        while (query.next()) {
            stored.push_back(query.value(0).toString().toStdString());
        }
        return stored;
    };
    ASSERT_TRUE(SqlFile(dbPath).Exec(
        "INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'Ostrel Environment'"));
    ASSERT_TRUE(SqlFile(dbPath).Exec("UPDATE Environment SET EnvName = 'Spoilt' WHERE rowid = "
                                     "(SELECT MAX(rowid) FROM Environment)"));
    const std::vector<std::string> before = names();
    frmEnvProp& window = OpenWindow();
    window.cboEnvName->setEditText(QStringLiteral("Spoilt"));
    window.cboEnvName_Click();
    // Values other than the stored ones, so Delete first asks through the message dialog in DELETE
    // mode.
    window.txtDepth[1]->setText(QStringLiteral("1234"));  // other values than stored: Delete asks first
    ASSERT_TRUE(boxes.empty());
    WhenModalOpens([this] {
        EXPECT_EQ(Model().DbOpMode, "DELETE");
        // The row is damaged only after the window has read it and while the message dialog is
        // open. The deletion dialog is the first to meet the damage.
        ASSERT_TRUE(DamageRecord(dbPath, "Environment", "EnvName", "Spoilt"));
        answers.push_back(vbOK);
        // The "from the database" choice makes the deletion dialog read the stored row, which now
        // fails.
        Form<frmDBMessage>().cmdDBMess1->click();  // from the database
    });
    window.cmdDBDel_Click();
    EXPECT_FALSE(IsLoaded<frmDbOpEnv>()) << "the deletion dialog opened on a record it could not read";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Environment Database");
    EXPECT_NE(boxes[0].prompt.find("operation was stopped"), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("\"Spoilt\""), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("SQLite reports: database disk image is malformed."), std::string::npos)
        << boxes[0].prompt;
    // The test expects nothing to be deleted, the name and the edited box to stay, and the mode
    // and strip colour to be restored.
    EXPECT_EQ(names(), before) << "nothing deleted";
    EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("Spoilt")) << "no reload";
    EXPECT_EQ(window.txtDepth[1]->text(), QStringLiteral("1234"));
    EXPECT_EQ(Model().DbOpMode, "");
    EXPECT_EQ(BackColour(window.lblTitle), TitleColour);
}

// A table made without a field of the record can neither compare it with
// the boxes nor store it: every path that compares or writes names the
// field, and none takes the gap for a difference.
TEST_F(EnvRecordTest, ATableWithoutAFieldTheRecordNeedsNamesItOnEveryPath)
{
    // One "Environment Database" message that names the missing field and says that nothing
    // changed. The file, the entries and the mode must be as before, with neither database dialog
    // loaded.
    const auto expectFieldNamed = [this](const frmEnvProp& window, const std::vector<std::string>& before) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Environment Database");
        EXPECT_NE(boxes[0].prompt.find("The table has no field \"Scavenging\"."), std::string::npos)
            << boxes[0].prompt;
        EXPECT_NE(boxes[0].prompt.find("Nothing was changed"), std::string::npos) << boxes[0].prompt;
        EXPECT_EQ(SqlFile(dbPath).Dump(), before);
        EXPECT_EQ(window.txtScavenging->text(), QStringLiteral("200000")) << "the entries stay";
        EXPECT_EQ(Model().DbOpMode, "");
        EXPECT_FALSE(IsLoaded<frmDbOpEnv>() || IsLoaded<frmDBMessage>());
        EXPECT_EQ(BackColour(window.lblTitle), TitleColour);
    };
    // Adds a user record 'Mine' with the standard values, so Save and Delete of it are allowed.
    const auto storeMine = [this] {
        ASSERT_TRUE(SqlFile(dbPath).Exec(
            "INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'ZRV - standard environment'"));
        ASSERT_TRUE(SqlFile(dbPath).Exec("UPDATE Environment SET EnvName = 'Mine' WHERE rowid = "
                                         "(SELECT MAX(rowid) FROM Environment)"));
    };
    const char* drop = "ALTER TABLE Environment DROP COLUMN Scavenging";

    storeMine();
    ASSERT_TRUE(SqlFile(dbPath).Exec(drop));
    // The queued answer is for the message that loading the first record gives once the column is
    // gone.
    answers.push_back(vbOK);
    frmEnvProp& window = OpenWindow();
    ASSERT_EQ(boxes.size(), 1u) << "the first record loads without its scavenging ratio";
    window.cboEnvName->setEditText(QStringLiteral("Mine"));
    // Loading 'Mine' gives its own message about the missing field, answered by this queued vbOK.
    answers.push_back(vbOK);
    window.cboEnvName_Click();
    ASSERT_EQ(window.txtScavenging->text(), QString());
    // A value the table cannot hold, so Save has a real difference to store.
    window.txtScavenging->setText(QStringLiteral("200000"));
    const auto before = SqlFile(dbPath).Dump();
    const struct {
        const char* what;
        bool remove;
        const char* name;
    } paths[] = {
        {"Save of the stored environment", false, "Mine"},
        {"Delete of the stored environment", true, "Mine"},
        {"Save under a new name", false, "Mine 2"},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.what);
        window.cboEnvName->setEditText(QString::fromLatin1(path.name));
        boxes.clear();
        answers.push_back(vbOK);
        // Only under a new name does the Add dialog open before the write. For 'Mine', the
        // comparison itself meets the missing field.
        if (QString::fromLatin1(path.name) != QStringLiteral("Mine")) {
            WhenModalOpens([] { Form<frmDbOpEnv>().cmdDB_OK->click(); });
        }
        if (path.remove) {
            window.cmdDBDel_Click();
        } else {
            window.cmdSave_Click();
        }
        expectFieldNamed(window, before);
    }
    Unload<frmEnvProp>();

    // The field dropped by another program while the message dialog is open:
    // Change names it.
    SCOPED_TRACE("Change");
    // A fresh copy of the database, with the column still present, for the CHANGE path.
    dbPath = UseCopyOfShippedDatabase(folder, QStringLiteral("change.db"));
    ASSERT_FALSE(dbPath.isEmpty());
    storeMine();
    frmEnvProp& again = OpenWindow();
    again.cboEnvName->setEditText(QStringLiteral("Mine"));
    again.cboEnvName_Click();
    again.txtDepth[1]->setText(QStringLiteral("1234"));
    std::vector<std::string> dropped;
    boxes.clear();
    WhenModalOpens([&] {
        EXPECT_EQ(Model().DbOpMode, "SAVE");
        // The column is dropped while the message dialog is open, after the window has compared.
        // The file as it stands then is the expected state after the refused Change.
        EXPECT_TRUE(SqlFile(dbPath).Exec(drop));
        dropped = SqlFile(dbPath).Dump();
        WhenModalOpens([this] {
            EXPECT_EQ(Model().DbOpMode, "CHANGE");
            answers.push_back(vbOK);
            Form<frmDbOpEnv>().cmdDB_OK->click();
        });
        Form<frmDBMessage>().cmdDBMess1->click();
    });
    again.cmdSave_Click();
    expectFieldNamed(again, dropped);
    EXPECT_EQ(again.txtDepth[1]->text(), QStringLiteral("1234"));
}

TEST_F(EnvRecordTest, ATableThatCannotBeReadOpensAnEmptyWindowOnce)
{
    // A path with no database file, so the table cannot be read when the window opens.
    Model().DatabasePath = folder.filePath(QStringLiteral("missing.db")).toStdString();
    answers.push_back(vbOK);
    frmEnvProp& window = OpenWindow();
    ASSERT_EQ(boxes.size(), 1u);
    // The window opens, with an empty list, after one message.
    EXPECT_EQ(window.cboEnvName->count(), 0);
    EXPECT_TRUE(window.isVisible());
    // Delete now says the table cannot be read instead of going on.
    answers.push_back(vbOK);
    window.cboEnvName->setEditText(QStringLiteral("Any"));
    // Delete reports the unreadable table with a second message and leaves no mode set.
    window.cmdDBDel_Click();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(Model().DbOpMode, "");
}

TEST_F(EnvRecordTest, AFailedWriteSaysSoAndKeepsTheEntries)
{
    // The trigger aborts every INSERT, so the Add that Save confirms fails inside SQLite.
    SqlFile(dbPath).Exec("CREATE TRIGGER refuse BEFORE INSERT ON Environment BEGIN SELECT RAISE(ABORT, 'disk full'); "
                         "END");
    frmEnvProp& window = OpenWindow();
    window.cboEnvName->setEditText(QStringLiteral("Unsaved"));
    window.txtDepth[1]->setText(QStringLiteral("1234"));
    const auto before = SqlFile(dbPath).Dump();
    WhenModalOpens([this] {
        answers.push_back(vbOK);
        Form<frmDbOpEnv>().cmdDB_OK->click();
    });
    window.cmdSave_Click();
    // One message, the file unchanged, and the name, entries and strip as they were before Save.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(SqlFile(dbPath).Dump(), before);
    EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("Unsaved"));
    EXPECT_EQ(window.txtDepth[1]->text(), QStringLiteral("1234"));
    EXPECT_EQ(BackColour(window.lblTitle), TitleColour);
    EXPECT_EQ(Model().DbOpMode, "");
}
}  // namespace

namespace {
TEST_F(EnvRecordTest, RenameAndChangeGoThroughTheMessageDialog)
{
    frmEnvProp& window = OpenWindow();
    window.cboEnvName->setEditText(QStringLiteral("Mine"));
    WhenModalOpens([] { Form<frmDbOpEnv>().cmdDB_OK->click(); });
    // Stores 'Mine' with the standard values, so that later edits are differences under a stored
    // name.
    window.cmdSave_Click();

    // Other values under the stored name, stored under a new one.
    window.txtDepth[1]->setText(QStringLiteral("1500"));
    // The message dialog asks for a new name. cmdDBMess2 stores the edited values as 'Mine 2' in
    // ADD_R mode, and the original 'Mine' stays listed.
    WhenModalOpens([] {
        frmDBMessage& message = Form<frmDBMessage>();
        EXPECT_EQ(message.lblNewNmPrompt->text(), QStringLiteral("New Environment Name"));
        message.txtNewNm->setText(QStringLiteral("Mine 2"));
        WhenModalOpens([] {
            EXPECT_EQ(Model().DbOpMode, "ADD_R");
            EXPECT_EQ(Form<frmDbOpEnv>().lblEnvName->text(), QStringLiteral("Mine 2"));
            Form<frmDbOpEnv>().cmdDB_OK->click();
        });
        message.cmdDBMess2->click();
    });
    window.cmdSave_Click();
    EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("Mine 2"));
    EXPECT_EQ(window.txtDepth[1]->text(), QStringLiteral("1500"));
    EXPECT_NE(window.cboEnvName->findText(QStringLiteral("Mine")), -1);

    // Change overwrites the stored record of the name, in the letters shown.
    window.cboEnvName->setEditText(QStringLiteral("MINE"));
    window.txtDepth[1]->setText(QStringLiteral("1700"));
    WhenModalOpens([] {
        WhenModalOpens([] {
            EXPECT_EQ(Form<frmDbOpEnv>().lblTitle->text(), QStringLiteral("Database Change"));
            Form<frmDbOpEnv>().cmdDB_OK->click();
        });
        Form<frmDBMessage>().cmdDBMess1->click();
    });
    window.cmdSave_Click();
    EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("MINE"));
    EXPECT_EQ(window.cboEnvName->findText(QStringLiteral("Mine"), Qt::MatchCaseSensitive), -1);
    EXPECT_EQ(window.txtDepth[1]->text(), QStringLiteral("1700"));
    // Five rows, since Change rewrote 'Mine' in place. A Change that added a row would give six.
    EXPECT_EQ(SqlFile(dbPath).Dump().size(), 5u);
    EXPECT_EQ(BackColour(window.lblTitle), TitleColour);
    EXPECT_TRUE(boxes.empty());
}

// Change may keep its record's own name; it is refused only when it would
// give the record a spelling that another record has, ignoring case.
TEST_F(EnvRecordTest, ChangeKeepsItsRecordsOwnNameBesideAnotherInOtherLetters)
{
    // Two user records whose names differ only in case.
    for (const char* name : {"Lake", "lake"}) {
        ASSERT_TRUE(SqlFile(dbPath).Exec(
            "INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'Ostrel Environment'"));
        ASSERT_TRUE(SqlFile(dbPath).Exec(QStringLiteral("UPDATE Environment SET EnvName = '%1' WHERE rowid = "
                                                        "(SELECT MAX(rowid) FROM Environment)")
                                             .arg(QLatin1String(name))));
    }
    const struct {
        const char* typed;
        const char* airDepth;  // another at each step, so that Save has something to change
        bool refused;
    } cases[] = {{"Lake", "1234", false}, {"lake", "1235", false}, {"LAKE", "1236", true}};
    frmEnvProp& window = OpenWindow();
    for (const auto& c : cases) {
        boxes.clear();
        // The record "Lake" shown, then the name typed over it.
        const QString typed = QString::fromLatin1(c.typed);
        // Each step starts from the record 'Lake' shown, and then the typed name replaces it.
        window.cboEnvName->setEditText(QStringLiteral("Lake"));
        window.cboEnvName_Click();
        window.cboEnvName->setEditText(typed);
        window.txtDepth[1]->setText(QString::fromLatin1(c.airDepth));
        const auto before = SqlFile(dbPath).Dump();
        WhenModalOpens([&] {
            WhenModalOpens([&] {
                // A refusal shows one message box, which needs a queued answer. The accepted cases
                // show none.
                if (c.refused) {
                    answers.push_back(vbOK);
                }
                Form<frmDbOpEnv>().cmdDB_OK->click();
            });
            Form<frmDBMessage>().cmdDBMess1->click();
        });
        window.cmdSave_Click();
        const auto after = SqlFile(dbPath).Dump();
        if (c.refused) {
            ASSERT_EQ(boxes.size(), 1u) << c.typed;
            EXPECT_EQ(boxes[0].title, "Duplicate Environment Name") << c.typed;
            // A refused Change leaves the file untouched. An accepted one changes it and keeps the
            // typed name and depth in the window.
            EXPECT_EQ(after, before) << c.typed;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.typed << ": " << (boxes.empty() ? "" : boxes[0].prompt);
            EXPECT_NE(after, before) << c.typed;
            EXPECT_EQ(window.cboEnvName->currentText(), typed);
            EXPECT_EQ(window.txtDepth[1]->text(), QString::fromLatin1(c.airDepth)) << c.typed;
        }
    }
}

TEST_F(EnvRecordTest, HelpGreysTheStripUntilTheViewerCloses)
{
    frmEnvProp& window = OpenWindow();
    WhenModalOpens([] {
        // While the help viewer is open, the model holds the window's help topic and the window's
        // strip is grey.
        EXPECT_EQ(Model().HelpTopic, "ENVPROP");
        EXPECT_EQ(BackColour(Form<frmEnvProp>().lblTitle), TitleGreyColour);
        Form<frmHelp3>().cmdClose->click();
    });
    window.cmdEP_Help_Click();
    // Closing the viewer restores the strip colour and clears the topic.
    EXPECT_EQ(BackColour(window.lblTitle), TitleColour);
    EXPECT_EQ(Model().HelpTopic, "");
}
}  // namespace
