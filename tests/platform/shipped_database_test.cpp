// The property database shipped with the program: made from data/, holding
// every record of the reference list with a value in each field of its kind.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "database_fixture.h"
#include "platform/database/data_control.h"
#include "platform/files/program_folder.h"

namespace {

// Fields every chemical holds, whatever its type: 9 here, plus 11, 7 and 7 for types 1, 2 and 3,
// which makes the 34 columns the Chemicals test expects.
const QStringList kCommonFields = {"ChemName", "Type", "MW", "PropertyTemp",
                                   "HLAir_h",  "HLWater_h", "HLSoil_h", "HLSed_h", "HLVeg_h"};
const QStringList kType1Fields = {"S", "VP", "LogKow", "MP", "DelHs", "DelHv",
                                  "AeAir", "AeWater", "AeSoil", "AeSed", "AeVeg"};
const QStringList kType2Fields = {"Kaw", "Ksoil_wat", "Ksed_wat", "Kpart_wat", "BCF_Fish", "Kaer_wat", "Kveg_wat"};
const QStringList kType3Fields = {"Kwat_air", "Ksoil_air", "Ksed_air", "Kpart_air",
                                  "KFish_air", "Kaer_air", "Kveg_air"};

// Builds a fresh database from the data scripts in a temporary folder before each test, so no test
// sees another test's changes.
class ShippedDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("Kesmodata.db"));
        std::string error;
        const std::string data = KESMO_DATA_DIR;
        // schema.sql runs first so the tables exist when the chemical and environment scripts fill
        // them; the builder's message is shown if it fails.
        ASSERT_TRUE(BuildDatabaseFromFiles(
            path.toStdString(), {data + "/schema.sql", data + "/chemicals.sql", data + "/environments.sql"}, error))
            << error;
    }

    // Points the control at this test's database and one table; Refresh must succeed before any
    // record is read, and its error text is shown if not.
    void Bind(DataControl& control, const char* table)
    {
        control.SetDatabaseName(path);
        control.SetRecordSource(QString::fromLatin1(table));
        ASSERT_TRUE(control.Refresh()) << control.LastError().toStdString();
    }

    QTemporaryDir folder;
    QString path;
};

TEST_F(ShippedDatabase, HoldsTheTwentyOneChemicalsWithEveryFieldOfTheirType)
{
    const QStringList expected = {
        "Benzene", "Toluene", "Chlorobenzene", "Naphthalene", "Phenanthrene", "Pyrene", "Benzo[a]pyrene",
        "Hexachlorobenzene", "Lindane", "PCB-52", "PCB-153", "1,1,1-Trichloroethane", "Trichloroethylene",
        "Tetrachloroethylene", "p,p'-DDT", "Atrazine", "Chlorpyrifos", "Methanol", "Lead (Pb2+)",
        "Cadmium (Cd2+)", "Decamethylcyclopentasiloxane (D5)"};
    DataControl control;
    Bind(control, "Chemicals");
    EXPECT_EQ(control.FieldCount(), 34);
    QStringList names;
    QMap<QString, int> typeCount;
    for (control.MoveFirst(); !control.Eof(); control.MoveNext()) {
        const QString name = control.Field(0).toString();
        names.append(name);
        const QString type = control.Field(QStringLiteral("Type")).toString();
        typeCount[type]++;
        // Any type other than "1" or "2" is checked against the type-3 fields.
        const QStringList& own = type == "1" ? kType1Fields : type == "2" ? kType2Fields : kType3Fields;
        for (const QString& field : kCommonFields + own) {
            EXPECT_TRUE(control.Field(field).isValid()) << name.toStdString() << " " << field.toStdString();
        }
        // own refers to one of the three lists, so comparing addresses picks out the other two,
        // whose fields must all be absent from this record.
        for (const QStringList* other : {&kType1Fields, &kType2Fields, &kType3Fields}) {
            if (other == &own) {
                continue;
            }
            for (const QString& field : *other) {
                EXPECT_FALSE(control.Field(field).isValid())
                    << name.toStdString() << " holds a field of another type: " << field.toStdString();
            }
        }
        // From index 2 on, a value is either absent or a double; the first two fields are left out
        // of this check.
        for (int i = 2; i < control.FieldCount(); ++i) {
            const QVariant value = control.Field(i);
            EXPECT_TRUE(!value.isValid() || value.typeId() == QMetaType::Double) << name.toStdString();
        }
    }
    EXPECT_EQ(names, expected);
    // 18 + 2 + 1 = 21, the length of the expected list.
    EXPECT_EQ(typeCount, (QMap<QString, int>{{"1", 18}, {"2", 2}, {"3", 1}}));
}

TEST_F(ShippedDatabase, HoldsTheThreeReferenceEnvironmentsComplete)
{
    DataControl control;
    Bind(control, "Environment");
    // 47 columns: the name, then 46 that must each hold a double for every environment.
    EXPECT_EQ(control.FieldCount(), 47);
    QStringList names;
    for (control.MoveFirst(); !control.Eof(); control.MoveNext()) {
        names.append(control.Field(0).toString());
        for (int i = 1; i < control.FieldCount(); ++i) {
            EXPECT_EQ(control.Field(i).typeId(), QMetaType::Double)
                << names.last().toStdString() << " " << control.FieldNames()[i].toStdString();
        }
    }
    EXPECT_EQ(names, (QStringList{"ZRV - standard environment", "ZRV environment with vegetation added",
                                  "Ostrel Environment"}));
}

TEST_F(ShippedDatabase, StoresTheNumbersExactlyAsWritten)
{
    DataControl chemicals;
    Bind(chemicals, "Chemicals");
    // position is the record's place in the Chemicals order checked above, so 14 is p,p'-DDT; that
    // row checks the name, and its value is not used.
    const struct {
        int position;
        const char* field;
        double value;
    } chemicalCases[] = {
        {0, "VP", 12700}, {5, "VP", 6E-04}, {14, "ChemName", 0}, {17, "S", 1.083E+06},
        {17, "LogKow", -0.77}, {18, "Kaw", 0}, {18, "HLVeg_h", 1E+11}, {20, "Kwat_air", 6.92E-04},
    };
    for (const auto& c : chemicalCases) {
        ASSERT_TRUE(chemicals.MoveTo(c.position));
        if (QString::fromLatin1(c.field) == "ChemName") {
            EXPECT_EQ(chemicals.Field(0).toString(), QStringLiteral("p,p'-DDT"));
            continue;
        }
        // Doubles are compared exactly: the stored value must equal the one the literal here reads
        // as.
        EXPECT_EQ(chemicals.Field(QString::fromLatin1(c.field)).toDouble(), c.value) << c.position << c.field;
    }
    DataControl environments;
    Bind(environments, "Environment");
    // Position 2 is "Ostrel Environment", the third in the order the environment test expects.
    ASSERT_TRUE(environments.MoveTo(2));
    EXPECT_EQ(environments.Field(QStringLiteral("Velocity_Water")).toDouble(), 0.00261977);
    EXPECT_EQ(environments.Field(QStringLiteral("VolFract_W_susSed")).toDouble(), 4.17E-07);
    EXPECT_EQ(environments.Field(QStringLiteral("Area_Air")).toDouble(), 8.299E+10);
    ASSERT_TRUE(environments.MoveTo(0));
    EXPECT_EQ(environments.Field(QStringLiteral("Velocity_Air")).toDouble(), 3.162278);
    EXPECT_EQ(environments.Field(QStringLiteral("TransVel_9")).toDouble(), 4.6E-08);
}

TEST_F(ShippedDatabase, TheBuildNeverOverwritesAnExistingFileNorLeavesAHalfOne)
{
    std::string error;
    const auto before = QFile(path).size();
    // The database built by SetUp already lies at path, so the build must refuse it and leave its
    // size as it was.
    EXPECT_FALSE(BuildDatabaseFromScripts(path.toStdString(), {"CREATE TABLE x (a);"}, error));
    EXPECT_EQ(QFile(path).size(), before);

    // A valid schema followed by an insert into a missing table: the build fails partway, must
    // name the table in its error and leave no file.
    const QString broken = folder.filePath(QStringLiteral("broken.db"));
    EXPECT_FALSE(BuildDatabaseFromScripts(broken.toStdString(),
                                          {ReadDataScript("schema.sql"), "INSERT INTO NoSuchTable VALUES (1);"},
                                          error));
    EXPECT_NE(error.find("NoSuchTable"), std::string::npos) << error;
    EXPECT_FALSE(QFile::exists(broken));
    // QDir::Hidden also lists dot-files, so a leftover temporary file of either build would show
    // up beside Kesmodata.db.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Kesmodata.db")})
        << "no temporary file is left behind";
}

// Uses no fixture: it opens the database at ProgramPath rather than one built for the test, and
// both tables must open.
TEST(ProgramFolderDatabase, TheBuildPutsTheDatabaseBesideTheProgram)
{
    DataControl control;
    control.SetDatabaseName(ProgramPath("/DataFile/Kesmodata.db"));
    for (const char* table : {"Chemicals", "Environment"}) {
        control.SetRecordSource(QString::fromLatin1(table));
        EXPECT_TRUE(control.Refresh()) << control.LastError().toStdString();
    }
}

}  // namespace
