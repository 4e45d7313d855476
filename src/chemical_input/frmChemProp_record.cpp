// The record under the cursor, the window's boxes and the model state.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "chemical_input/frmChemProp.h"
#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/name_search.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/data_control.h"
#include "platform/hourglass.h"
#include "records/chem_fields.h"
#include "records/field_text.h"

namespace {
double Read(const QString& text) { return LeadingNumber(text.toStdString()).value_or(0); }
double Read(const QLineEdit* box) { return Read(box->text()); }

void Show(QLineEdit* box, const DataControl& cursor, const char* field)
{
    box->setText(FieldText(cursor.Field(QString::fromLatin1(field))));
}

// A stored field that holds no value is no difference.
bool Differs(const DataControl& cursor, const char* field, double entry)
{
    const std::optional<double> stored = FieldNumber(cursor.Field(QString::fromLatin1(field)));
    return stored && *stored != entry;
}
}  // namespace

void frmChemProp::SetFormValues()
{
    const DataControl& cursor = *dbL3;
    if (!cursor.HasCurrentRecord()) {
        return;
    }
    const ModelState& m = Model();
    Label4->setText(FieldText(cursor.Field(QString::fromLatin1(ChemField::Type))));
    Show(Text1, cursor, ChemField::MolarMass);
    Label7->setText(QString::fromStdString("Data Temperature (" + m.DegreeSign + "C)"));
    Label8->setText(QString::fromStdString("Water Solubility (g/m" + m.CubedSign + ")"));
    Label26->setText(QString::fromStdString("Melting Point  (" + m.DegreeSign + "C)"));
    Show(Text2, cursor, ChemField::DataTemp);

    const std::string type = TypeCaption();
    if (type != "1" && type != "2" && type != "3") {
        return;
    }
    ShowTypeFrames(type);
    if (type == "1") {
        for (int k = 0; k < 4; ++k) {
            Show(txtChemT1Data[k], cursor, ChemField::Type1Data[k]);
        }
        for (int k = 0; k < 2; ++k) {
            Show(txtDeltaH[k], cursor, ChemField::Enthalpies[k]);
        }
    } else {
        auto& boxes = type == "2" ? txtChemT2Data : txtChemT3Data;
        const auto& fields = type == "2" ? ChemField::Type2Data : ChemField::Type3Data;
        for (int k = 0; k < 7; ++k) {
            Show(boxes[k], cursor, fields[k]);
        }
    }
    auto& halfLives = type == "1" ? txtT1HL : txtT23HL;
    auto& negligible = type == "1" ? chkT1HL : chkT23HL;
    // Every Negligible box before the half-life texts.
    for (int row = 1; row <= 5; ++row) {
        const std::optional<double> stored = FieldNumber(cursor.Field(QString::fromLatin1(ChemField::HalfLives[row - 1])));
        negligible[row]->setChecked(stored && *stored == NegligibleHalfLife);
    }
    for (int row = 1; row <= 5; ++row) {
        Show(halfLives[row], cursor, ChemField::HalfLives[row - 1]);
    }
    if (type == "1") {
        for (int row = 1; row <= 5; ++row) {
            Show(txtEnergy[row], cursor, ChemField::Energies[row - 1]);
        }
    }
}

bool frmChemProp::Search_DB()
{
    HourglassGuard hourglass;
    if (SearchByName(*dbL3, QString::fromLatin1(ChemicalsTable), cboChemName->currentText()) == NameSearch::Unreadable) {
        hourglass.release();
        ReportDatabaseNotRead(ChemicalRecordKind, dbL3->LastError());
        return false;
    }
    return true;
}

void frmChemProp::CompareFields()
{
    HourglassGuard hourglass;
    const DataControl& cursor = *dbL3;
    ModelState& m = Model();
    m.FieldsMatch = -1;
    if (Differs(cursor, ChemField::Type, Read(Label4->text())) || Differs(cursor, ChemField::MolarMass, Read(Text1)) ||
        Differs(cursor, ChemField::DataTemp, Read(Text2))) {
        m.FieldsMatch = 0;
    }
    const std::string type = TypeCaption();
    std::vector<std::pair<const char*, const QLineEdit*>> pairs;
    if (type == "1") {
        for (int k = 0; k < 4; ++k) {
            pairs.emplace_back(ChemField::Type1Data[k], txtChemT1Data[k]);
        }
        for (int k = 0; k < 2; ++k) {
            pairs.emplace_back(ChemField::Enthalpies[k], txtDeltaH[k]);
        }
        for (int row = 1; row <= 5; ++row) {
            pairs.emplace_back(ChemField::HalfLives[row - 1], txtT1HL[row]);
        }
        for (int row = 1; row <= 5; ++row) {
            pairs.emplace_back(ChemField::Energies[row - 1], txtEnergy[row]);
        }
    } else if (type == "2" || type == "3") {
        const auto& boxes = type == "2" ? txtChemT2Data : txtChemT3Data;
        // The water-air coefficient is asked for as "KWat_air": field names ignore case.
        const std::array<const char*, 7> type3 = {"KWat_air",  "Ksoil_air", "Ksed_air", "Kpart_air",
                                                  "KFish_air", "Kaer_air",  "Kveg_air"};
        const auto& fields = type == "2" ? ChemField::Type2Data : type3;
        for (int k = 0; k < 7; ++k) {
            pairs.emplace_back(fields[k], boxes[k]);
        }
        for (int row = 1; row <= 5; ++row) {
            pairs.emplace_back(ChemField::HalfLives[row - 1], txtT23HL[row]);
        }
    }
    for (const auto& [field, box] : pairs) {
        if (Differs(cursor, field, Read(box))) {
            m.FieldsMatch = 0;
            break;
        }
    }
}

void frmChemProp::AssignVar()
{
    ModelState& m = Model();
    m.ChemName = cboChemName->currentText().toStdString();
    m.MolarMass = float(Read(Text1));
    m.DataTempC = float(Read(Text2));
    m.ChemType = float(Read(Label4->text()));
    m.DataTempK = float(double(m.DataTempC) + 273.15);
    m.PhaseDensity[Air][PhaseAir] = float(2938.425 / 8.314 / double(m.DataTempK));

    const std::string type = TypeCaption();
    if (type == "1") {
        m.WaterSolubility = float(Read(txtChemT1Data[0]));
        m.VapourPressure = float(Read(txtChemT1Data[1]));
        m.LogKow = float(Read(txtChemT1Data[2]));
        m.MeltingPoint = float(Read(txtChemT1Data[3]));
        m.EnthalpyKow = float(Read(txtDeltaH[0]));
        m.EnthalpyKaw = float(Read(txtDeltaH[1]));
        for (int row = 1; row <= 5; ++row) {
            m.HalfLife[HalfLifeCell[row]] = float(Read(txtT1HL[row]));
            m.ActivationEnergy[HalfLifeCell[row]] = float(Read(txtEnergy[row]));
        }
    } else if (type == "2" || type == "3") {
        const bool two = type == "2";
        const auto& boxes = two ? txtChemT2Data : txtChemT3Data;
        std::array<double*, 7> members = two ? std::array<double*, 7>{&m.KAirWater,   &m.KdSoil,        &m.KdSediment,
                                                                      &m.KdParticles, &m.KdFish,        &m.KAerosolWater,
                                                                      &m.KVegetationWater}
                                             : std::array<double*, 7>{&m.KWaterAir,     &m.KSoilAir,    &m.KSedimentAir,
                                                                      &m.KParticlesAir, &m.KFishAir,    &m.KAerosolAir,
                                                                      &m.KVegetationAir};
        for (int k = 0; k < 7; ++k) {
            *members[k] = Read(boxes[k]);
        }
        for (int row = 1; row <= 5; ++row) {
            m.HalfLife[HalfLifeCell[row]] = float(Read(txtT23HL[row]));
        }
    }
}
