// Every box of the chemical window, for each type, holding a value that no
// other box holds: OK puts each into its own model member; Add and Change
// store each in its own field (read back on a connection of its own); the
// reload shows each in its own box.
#include <QGroupBox>
#include <QLineEdit>
#include <map>
#include <string>

#include "db_test.h"
#include "support/typed_value.h"

namespace {
using chem_fixture::Type1;
using chem_fixture::Type2;
using chem_fixture::Type3;

struct Link {
    const char* box;
    const char* field;
    const char* text;
    double (*member)(const ModelState&);
    bool single;  // the member is single precision
};

#define MEMBER(name) [](const ModelState& m) { return double(m.name); }
#define SINGLE(name) MEMBER(name), true
#define DOUBLE(name) MEMBER(name), false

struct TypeCase {
    const char* type;
    const char* stored;  // the table's record of this type, changed last
    std::vector<Link> links;
};

// No value of any box equals another's, nor the stored record's in the same
// field (the test checks both).
const std::vector<TypeCase> Cases = {
    {"1",
     "Benzene",
     {{"Text1", "MW", "101.25", SINGLE(MolarMass)},
      {"Text2", "PropertyTemp", "17.5", SINGLE(DataTempC)},
      {"txtChemT1Data(0)", "S", "2345.5", SINGLE(WaterSolubility)},
      {"txtChemT1Data(1)", "VP", "0.0375", SINGLE(VapourPressure)},
      {"txtChemT1Data(2)", "LogKow", "4.625", SINGLE(LogKow)},
      {"txtChemT1Data(3)", "MP", "-12.75", SINGLE(MeltingPoint)},
      {"txtDeltaH(0)", "DelHs", "41.5", SINGLE(EnthalpyKow)},
      {"txtDeltaH(1)", "DelHv", "52.25", SINGLE(EnthalpyKaw)},
      {"txtT1HL(1)", "HLAir_h", "31", SINGLE(HalfLife[Air])},
      {"txtT1HL(2)", "HLWater_h", "320", SINGLE(HalfLife[Water])},
      {"txtT1HL(3)", "HLSoil_h", "3300", SINGLE(HalfLife[Soil])},
      {"txtT1HL(4)", "HLSed_h", "34000", SINGLE(HalfLife[Sediment])},
      {"txtT1HL(5)", "HLVeg_h", "35.5", SINGLE(HalfLife[Vegetation])},
      {"txtEnergy(1)", "AeAir", "11.5", SINGLE(ActivationEnergy[Air])},
      {"txtEnergy(2)", "AeWater", "12.5", SINGLE(ActivationEnergy[Water])},
      {"txtEnergy(3)", "AeSoil", "13.5", SINGLE(ActivationEnergy[Soil])},
      {"txtEnergy(4)", "AeSed", "14.5", SINGLE(ActivationEnergy[Sediment])},
      {"txtEnergy(5)", "AeVeg", "15.5", SINGLE(ActivationEnergy[Vegetation])}}},
    {"2",
     "Lindane",
     {{"Text1", "MW", "202.5", SINGLE(MolarMass)},
      {"Text2", "PropertyTemp", "8.5", SINGLE(DataTempC)},
      {"txtChemT2Data(0)", "Kaw", "1.25E-03", DOUBLE(KAirWater)},
      {"txtChemT2Data(1)", "Ksoil_wat", "61.5", DOUBLE(KdSoil)},
      {"txtChemT2Data(2)", "Ksed_wat", "123.5", DOUBLE(KdSediment)},
      {"txtChemT2Data(3)", "Kpart_wat", "246.5", DOUBLE(KdParticles)},
      {"txtChemT2Data(4)", "BCF_Fish", "493.5", DOUBLE(KdFish)},
      {"txtChemT2Data(5)", "Kaer_wat", "9.8765E+04", DOUBLE(KAerosolWater)},
      {"txtChemT2Data(6)", "Kveg_wat", "77.25", DOUBLE(KVegetationWater)},
      {"txtT23HL(1)", "HLAir_h", "41", SINGLE(HalfLife[Air])},
      {"txtT23HL(2)", "HLWater_h", "420", SINGLE(HalfLife[Water])},
      {"txtT23HL(3)", "HLSoil_h", "4300", SINGLE(HalfLife[Soil])},
      {"txtT23HL(4)", "HLSed_h", "44000", SINGLE(HalfLife[Sediment])},
      {"txtT23HL(5)", "HLVeg_h", "45.5", SINGLE(HalfLife[Vegetation])}}},
    {"3",
     "Mercury",
     {{"Text1", "MW", "303.75", SINGLE(MolarMass)},
      {"Text2", "PropertyTemp", "31.5", SINGLE(DataTempC)},
      {"txtChemT3Data(0)", "Kwat_air", "2.75", DOUBLE(KWaterAir)},
      {"txtChemT3Data(1)", "Ksoil_air", "6250", DOUBLE(KSoilAir)},
      {"txtChemT3Data(2)", "Ksed_air", "12500.5", DOUBLE(KSedimentAir)},
      {"txtChemT3Data(3)", "Kpart_air", "25000.5", DOUBLE(KParticlesAir)},
      {"txtChemT3Data(4)", "KFish_air", "812.5", DOUBLE(KFishAir)},
      {"txtChemT3Data(5)", "Kaer_air", "4.5E+07", DOUBLE(KAerosolAir)},
      {"txtChemT3Data(6)", "Kveg_air", "925.25", DOUBLE(KVegetationAir)},
      {"txtT23HL(1)", "HLAir_h", "51", SINGLE(HalfLife[Air])},
      {"txtT23HL(2)", "HLWater_h", "520", SINGLE(HalfLife[Water])},
      {"txtT23HL(3)", "HLSoil_h", "5300", SINGLE(HalfLife[Soil])},
      {"txtT23HL(4)", "HLSed_h", "54000", SINGLE(HalfLife[Sediment])},
      {"txtT23HL(5)", "HLVeg_h", "55.5", SINGLE(HalfLife[Vegetation])}}},
};
#undef DOUBLE
#undef SINGLE
#undef MEMBER

QLineEdit* Box(const frmChemProp& w, const char* name)
{
    auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

class ChemMapping : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        UseTable({Type1("Benzene"), Type2("Lindane"), Type3("Mercury")});
    }

    static void Type(frmChemProp& w, const TypeCase& c)
    {
        for (const Link& link : c.links) {
            Box(w, link.box)->setText(QString::fromLatin1(link.text));
        }
    }

    // The stored record holds the type and, in each field, its box's value.
    void ExpectStored(const QString& name, const TypeCase& c)
    {
        const auto record = table->Record(name);
        ASSERT_FALSE(record.empty()) << name.toStdString();
        EXPECT_EQ(record.at("Type").toString(), c.type);
        for (const Link& link : c.links) {
            EXPECT_EQ(record.at(link.field).toDouble(), Typed(link.text)) << link.field;
        }
    }

    // The reload shows each field in its own box.
    static void ExpectShown(const frmChemProp& w, const TypeCase& c)
    {
        EXPECT_EQ(w.Label4->text(), c.type);
        for (const Link& link : c.links) {
            EXPECT_EQ(Typed(Box(w, link.box)->text()), Typed(link.text)) << link.box;
        }
    }
};

TEST_F(ChemMapping, TheFixtureHoldsNoValueTwice)
{
    std::vector<std::pair<float, std::string>> seen;
    for (const TypeCase& c : Cases) {
        const auto stored = table->Record(QString::fromLatin1(c.stored));
        for (const Link& link : c.links) {
            const float value = float(Typed(link.text));
            for (const auto& [other, where] : seen) {
                EXPECT_NE(value, other) << link.box << " of type " << c.type << " and " << where;
            }
            seen.emplace_back(value, std::string(link.box) + " of type " + c.type);
            EXPECT_NE(stored.at(link.field).toDouble(), Typed(link.text)) << c.stored << " " << link.field;
        }
    }
}

TEST_F(ChemMapping, EachBoxReachesItsOwnMemberAndField)
{
    frmChemProp& w = ShownWindow();
    for (const TypeCase& c : Cases) {
        SCOPED_TRACE(std::string("type ") + c.type);
        const QString name = QStringLiteral("Mapped type %1").arg(QString::fromLatin1(c.type));

        // OK: each box into its own member.
        Pick(w, QString::fromLatin1(c.stored));
        w.cboChemName->setEditText(name);
        Type(w, c);
        w.cmdCPOK->click();
        ASSERT_FALSE(w.isVisible()) << "the entries were refused";
        const ModelState& m = Model();
        EXPECT_EQ(m.ChemName, name.toStdString());
        EXPECT_EQ(m.ChemType, float(Typed(c.type)));
        for (const Link& link : c.links) {
            const double typed = Typed(link.text);
            EXPECT_EQ(link.member(m), link.single ? double(float(typed)) : typed) << link.box;
        }
        EXPECT_EQ(m.DataTempK, float(double(float(Typed(c.links[1].text))) + 273.15));

        // Add: a new record under the typed name.
        ShownWindow();
        InConfirmation(w.cmdSave, [](frmDatabaseOp& d) {
            EXPECT_EQ(Model().DbOpMode, "ADD");
            d.cmdDB_OK->click();
        });
        ExpectStored(name, c);
        EXPECT_EQ(w.cboChemName->currentText(), name);
        ExpectShown(w, c);

        // Change: the same entries over the stored record of the type.
        Pick(w, QString::fromLatin1(c.stored));
        Type(w, c);
        InMessageDialog(
            w.cmdSave, [](frmDBMessage& d) { d.cmdDBMess1->click(); },
            [](frmDatabaseOp& d) {
                EXPECT_EQ(Model().DbOpMode, "CHANGE");
                d.cmdDB_OK->click();
            });
        ExpectStored(QString::fromLatin1(c.stored), c);
        EXPECT_EQ(w.cboChemName->currentText(), c.stored);
        ExpectShown(w, c);
    }
}

// The confirmation dialog's value label of each field: (0) beside a type-1
// half-life or energy, (1) beside a type-2 or type-3 half-life.
QString LabelOf(const char* field, const char* type)
{
    static const std::map<std::string, std::string> labels = {
        {"MW", "Label8"},        {"PropertyTemp", "Label10"}, {"S", "Label12"},         {"VP", "Label14"},
        {"LogKow", "Label16"},   {"MP", "Label19"},           {"DelHs", "lblDeltaKow"}, {"DelHv", "lblDeltaKaw"},
        {"AeAir", "lblAeAir"},   {"AeWater", "lblAeWater"},   {"AeSoil", "lblAeSoil"},  {"AeSed", "lblAeSed"},
        {"AeVeg", "lblAeVeg"},   {"Kaw", "Label25"},          {"Ksoil_wat", "Label27"}, {"Ksed_wat", "Label29"},
        {"Kpart_wat", "Label31"}, {"BCF_Fish", "Label33"},    {"Kaer_wat", "Label35"},  {"Kveg_wat", "Label39"},
        {"Kwat_air", "Label41"}, {"Ksoil_air", "Label43"},    {"Ksed_air", "Label45"},  {"Kpart_air", "Label47"},
        {"KFish_air", "Label49"}, {"Kaer_air", "Label51"},    {"Kveg_air", "Label36"},  {"HLAir_h", "lblHLair"},
        {"HLWater_h", "lblHLwater"}, {"HLSoil_h", "lblHLsoil"}, {"HLSed_h", "lblHLsedt"}, {"HLVeg_h", "lblHLveg"}};
    const std::string name = labels.at(field);
    const bool halfLife = std::string(field).rfind("HL", 0) == 0;
    return QString::fromStdString(halfLife ? name + (std::string(type) == "1" ? "(0)" : "(1)") : name);
}

// The deletion dialogs show either the window's entries (from the simulation
// only) or the stored record (from the database): each value in its own
// label and the type's frames, whichever the source.
TEST_F(ChemMapping, TheConfirmationShowsEachValueInItsOwnLabelFromEitherSource)
{
    frmChemProp& w = ShownWindow();
    for (const TypeCase& c : Cases) {
        SCOPED_TRACE(std::string("type ") + c.type);
        const QString stored = QString::fromLatin1(c.stored);
        Pick(w, stored);
        Type(w, c);
        const auto record = table->Record(stored);
        for (const bool fromDatabase : {false, true}) {
            SCOPED_TRACE(fromDatabase ? "stored record" : "window's entries");
            bool shown = false;
            InMessageDialog(
                w.cmdDBDel,
                [fromDatabase](frmDBMessage& d) { (fromDatabase ? d.cmdDBMess1 : d.cmdDBMess3)->click(); },
                [&](frmDatabaseOp& d) {
                    shown = true;
                    EXPECT_EQ(Model().DbOpMode, fromDatabase ? "DELETE_DB" : "DELETE_SIM");
                    EXPECT_EQ(d.Label5->text(), stored);
                    EXPECT_EQ(d.Label17->text(), c.type);
                    const std::string type = c.type;
                    EXPECT_EQ(d.Frame2->isVisible(), type == "1");
                    EXPECT_EQ(d.Frame3->isVisible(), type == "2");
                    EXPECT_EQ(d.Frame4->isVisible(), type == "3");
                    EXPECT_EQ(d.fmHLtype1->isVisible(), type == "1");
                    EXPECT_EQ(d.fmHLtype23->isVisible(), type != "1");
                    EXPECT_FALSE(d.lblUnknownType->isVisible());
                    for (const Link& link : c.links) {
                        const auto* label = d.findChild<QLabel*>(LabelOf(link.field, c.type));
                        ASSERT_NE(label, nullptr) << link.field;
                        if (fromDatabase) {
                            EXPECT_EQ(Typed(label->text()), record.at(link.field).toDouble()) << link.field;
                        } else {
                            EXPECT_EQ(label->text(), link.text) << link.field << ": as typed";
                        }
                    }
                    d.cmdDB_Canc->click();
                });
            EXPECT_TRUE(shown);
        }
    }
}

// A stored chemical of a type the program does not know, shown as stored:
// Delete takes it for unchanged and goes straight to the deletion, where no
// frame of any type stands where its values would and the dialog says, as
// the chemical window does, that its type is none the program knows; OK
// says so too, not that a type option must be chosen.
class UnknownTypeDeletion : public DbTest {};

TEST_F(UnknownTypeDeletion, AnUnchangedRecordGoesStraightToTheDeletionAndOkNamesItsType)
{
    UseTable({Type1("Benzene"),
              {"Four", "4", {{"MW", 10}, {"PropertyTemp", 20}}},
              {"Untyped", "", {{"MW", 12}, {"PropertyTemp", 20}}}});
    frmChemProp& w = ShownWindow();
    const struct {
        const char* name;
        const char* said;
        const char* okSays;
    } cases[] = {
        {"Four", "The stored chemical is of type \"4\", and this program knows only types 1, 2 and 3.",
         "The stored chemical \"Four\" is of type \"4\""},
        {"Untyped", "The stored chemical holds no type, and this program knows only types 1, 2 and 3.",
         "The stored chemical \"Untyped\" holds no type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pick(w, "Benzene");
        answers.push_back(vbOK);  // the window's own word on the type
        Pick(w, QString::fromLatin1(c.name));
        bool shown = false;
        InConfirmation(w.cmdDBDel, [&](frmDatabaseOp& d) {
            shown = true;
            EXPECT_EQ(Model().DbOpMode, "DELETE_DB");
            for (const QWidget* frame : {d.Frame2, d.Frame3, d.Frame4, d.fmHLtype1, d.fmHLtype23}) {
                EXPECT_FALSE(frame->isVisible()) << frame->objectName().toStdString();
            }
            EXPECT_TRUE(d.lblUnknownType->isVisible());
            EXPECT_EQ(d.lblUnknownType->text().toStdString(), c.said);
            d.cmdDB_Canc->click();
        });
        EXPECT_TRUE(shown);

        boxes.clear();
        answers.push_back(vbOK);
        w.cmdCPOK->click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Unknown Chemical Type");
        EXPECT_NE(boxes[0].prompt.find(c.okSays), std::string::npos) << boxes[0].prompt;
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Model().ChemName, "");
    }
}

}  // namespace
