// The record under the cursor, the window's boxes and the model state.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "chemical_input/frmChemProp.h"
#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/name_search.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/database/data_control.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/record_name_box.h"
#include "records/chem_fields.h"
#include "records/chemical_record.h"
#include "records/field_text.h"

namespace {
// Empty or non-numeric text reads as 0.
double Read(const QString& text) { return LeadingNumber(text.toStdString()).value_or(0); }
double Read(const QLineEdit* box) { return Read(box->text()); }

// A stored field that holds no value is no difference.
bool Differs(const DataControl& cursor, const char* field, double entry)
{
    // For example, stored 18.02 against entry 18.02 is no difference, and an empty stored field
    // against entry 5 is none either; stored 18 against 18.02 is a difference.
    const std::optional<double> stored = FieldNumber(cursor.Field(QString::fromLatin1(field)));
    return stored && *stored != entry;
}
}  // namespace

bool frmChemProp::ShowRecordUnderCursor()
{
    if (!dbL3->HasCurrentRecord()) {
        return false;
    }
    // The name from field 0 is shown first, then the values. With no current record, both the list
    // and the boxes are left alone.
    ShowRecordName(cboChemName, FieldText(dbL3->Field(0)));
    return SetFormValues();
}

bool frmChemProp::SetFormValues()
{
    const DataControl& cursor = *dbL3;
    if (!cursor.HasCurrentRecord()) {
        return false;
    }
    // The unit captions are rebuilt at every fill from the model's DegreeSign and CubedSign
    // strings.
    ShowUnitCaptions();
    // An unknown type from a record shown earlier is dropped here, and set again only if this
    // record has one too.
    unknownTypeShown_.reset();
    const std::optional<ChemicalRecord> record = ReadChemicalRecord(cursor);
    if (!record) {
        // A damaged record: nothing of it, and nothing of the one before.
        const QString reason = cursor.LastError();
        ClearRecordBoxes();
        ReportRecordNotRead(ChemicalRecordKind, FieldText(cursor.Field(0)), reason);
        return false;
    }
    // Every value of the record is shown or its box emptied, so that nothing
    // of the chemical shown before is left; a record with gaps is named once.
    bool whole = true;
    const auto show = [&](QLineEdit* box, const char* field) {
        const QString text = record->text(field);
        // A stored text that is not a number empties its box and marks the record as not whole;
        // for example, stored "abc" leaves the box empty and leads to the incomplete-record
        // message.
        const bool readable = IsNumericText(text.toStdString());
        box->setText(readable ? text : QString());
        whole = whole && readable;
    };
    const std::string type = record->type.toStdString();
    const bool known = type == "1" || type == "2" || type == "3";
    // An unknown type shows as an empty Label4, so TypeCaption returns "" and no type branch runs
    // anywhere in the window.
    Label4->setText(known ? record->type : QString());
    show(Text1, ChemField::MolarMass);
    show(Text2, ChemField::DataTemp);
    // The molar mass and data temperature still show for an unknown type. The type boxes are
    // emptied, the frames hidden, and the name and stored type kept for CheckFields and
    // CompareFields. The result is false even when those two values are whole.
    if (!known) {
        ClearTypeBoxes();
        HideTypeFrames();
        unknownTypeShown_ = UnknownType{record->name, record->type};
        ReportUnknownType(record->name, record->type);
        return false;
    }
    ShowTypeFrames(type);
    if (type == "1") {
        for (int k = 0; k < 4; ++k) {
            show(txtChemT1Data[k], ChemField::Type1Data[k]);
        }
        for (int k = 0; k < 2; ++k) {
            show(txtDeltaH[k], ChemField::Enthalpies[k]);
        }
    } else {
        auto& boxes = type == "2" ? txtChemT2Data : txtChemT3Data;
        const auto& fields = type == "2" ? ChemField::Type2Data : ChemField::Type3Data;
        for (int k = 0; k < 7; ++k) {
            show(boxes[k], fields[k]);
        }
    }
    auto& halfLives = type == "1" ? txtT1HL : txtT23HL;
    auto& negligible = type == "1" ? chkT1HL : chkT23HL;
    // Every Negligible box before the half-life texts.
    for (int row = 1; row <= 5; ++row) {
        const QString stored = record->text(ChemField::HalfLives[row - 1]);
        // A row is ticked only when its stored text is non-empty and reads as NegligibleHalfLife,
        // so an empty field, which reads as 0, is never ticked.
        negligible[row]->setChecked(!stored.isEmpty() && Read(stored) == NegligibleHalfLife);
    }
    for (int row = 1; row <= 5; ++row) {
        show(halfLives[row], ChemField::HalfLives[row - 1]);
    }
    // A row shown as negligible keeps no text of the chemical shown before:
    // clearing its box leaves the box empty.
    for (int row = 1; row <= 5; ++row) {
        if (negligible[row]->isChecked()) {
            // HLText is shared by both columns, so this also empties the kept text of the same row
            // in the hidden column.
            HLText[row].clear();
        }
    }
    if (type == "1") {
        for (int row = 1; row <= 5; ++row) {
            show(txtEnergy[row], ChemField::Energies[row - 1]);
        }
    }
    if (!whole) {
        // Any number of gaps gives this one message.
        ReportIncompleteRecord(record->name);
    }
    // True only when every value of the record was shown.
    return whole;
}

void frmChemProp::ShowUnitCaptions()
{
    const ModelState& m = Model();
    Label7->setText(QString::fromStdString("Data Temperature (" + m.DegreeSign + "C)"));
    Label8->setText(QString::fromStdString("Water Solubility (g/m" + m.CubedSign + ")"));
    Label26->setText(QString::fromStdString("Melting Point  (" + m.DegreeSign + "C)"));
}

void frmChemProp::ClearRecordBoxes()
{
    unknownTypeShown_.reset();
    Label4->clear();
    Text1->clear();
    Text2->clear();
    ClearTypeBoxes();
    HideTypeFrames();
    // ClearTypeBoxes has already unticked the rows and emptied the boxes; emptying the kept texts
    // here means a later untick puts nothing back.
    HLText.fill(std::string());
}

void frmChemProp::ShowNameNotLoaded(const QString& name, const QString& reason, NamesListed list,
                                    const std::string& done)
{
    ShowRecordName(cboChemName, name);
    ClearRecordBoxes();
    ReportRecordNotLoaded(ChemicalRecordKind, name, reason, list, done);
}

// A record of no known type: no box of any type keeps a value.
void frmChemProp::ClearTypeBoxes()
{
    // The Negligible boxes first: clearing one puts its kept text back.
    for (int row = 1; row <= 5; ++row) {
        // Both columns are unticked, whichever type was shown.
        chkT1HL[row]->setChecked(false);
        chkT23HL[row]->setChecked(false);
    }
    for (QLineEdit* box : txtChemT1Data) {
        box->clear();
    }
    for (QLineEdit* box : txtDeltaH) {
        box->clear();
    }
    for (QLineEdit* box : txtChemT2Data) {
        box->clear();
    }
    for (QLineEdit* box : txtChemT3Data) {
        box->clear();
    }
    // Index 0 is unused, so the rows run from 1 to 5.
    for (int row = 1; row <= 5; ++row) {
        txtT1HL[row]->clear();
        txtT23HL[row]->clear();
        txtEnergy[row]->clear();
    }
}

void frmChemProp::HideTypeFrames()
{
    for (QWidget* frame : std::initializer_list<QWidget*>{FrameType1, FrameType2, FrameType3, fmHLT1, fmHLT23}) {
        frame->hide();
    }
}

void frmChemProp::ReportUnknownType(const QString& name, const QString& type)
{
    MsgBox(UnknownChemicalTypeSentence(QStringLiteral("The stored chemical \"%1\"").arg(name), type).toStdString() +
               "\r\nIt cannot be used as stored: pick another chemical, or enter this one with New Chemical.",
           vbOKOnly + vbExclamation, "Unknown Chemical Type");
}

void frmChemProp::ReportIncompleteRecord(const QString& name)
{
    MsgBox("The stored chemical \"" + name.toStdString() +
               "\" lacks one or more values, or holds values that cannot be read.\r\nThe empty boxes must be "
               "filled in before it can be used.",
           vbOKOnly + vbExclamation, "Incomplete Chemical");
}

bool frmChemProp::Search_DB()
{
    // Searches for the name shown in the list. On failure the message has already been given; on
    // success the list is filled if an earlier reading had failed.
    if (!SearchOrSayUnreadable(*dbL3, ChemicalRecordKind, cboChemName->currentText())) {
        return false;
    }
    ListNamesIfUnread();
    return true;
}

bool frmChemProp::CompareFields()
{
    // The hourglass is released before each message box, so the message is met under the normal
    // pointer.
    HourglassGuard hourglass;
    const DataControl& cursor = *dbL3;
    ModelState& m = Model();
    // Starting at 0 means every early return leaves "no match". -1 is set only once the record has
    // been read and has the fields of the shown type.
    m.FieldsMatch = 0;
    // A damaged record holds no values, and would compare as equal to anything.
    if (!cursor.ReadRecord()) {
        hourglass.release();
        ReportDatabaseNotRead(ChemicalRecordKind, cursor.LastError());
        return false;
    }
    // Nor may a field the table lacks: it would match any entry, and the
    // entries could never be stored.
    if (!cursor.HasFields(ChemicalRecordFields(Label4->text()))) {
        hourglass.release();
        ReportFieldsMissing(ChemicalRecordKind, cursor.LastError());
        return false;
    }
    m.FieldsMatch = -1;
    // A type this program does not know is shown as no type: the record
    // shown keeps the type it is stored with.
    const bool typeDiffers =
        unknownTypeShown_ && Label4->text().isEmpty()
            ? FieldText(cursor.Field(QString::fromLatin1(ChemField::Type))) != unknownTypeShown_->type
            : Differs(cursor, ChemField::Type, Read(Label4->text()));
    if (typeDiffers || Differs(cursor, ChemField::MolarMass, Read(Text1)) ||
        Differs(cursor, ChemField::DataTemp, Read(Text2))) {
        m.FieldsMatch = 0;
    }
    const std::string type = TypeCaption();
    // The field and box pairs follow the field order of the type. With no known type the list
    // stays empty, and only the type and the two common values count.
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
    // The first difference sets FieldsMatch to 0 and ends the loop. A box without a leading number
    // compares as 0.
    for (const auto& [field, box] : pairs) {
        if (Differs(cursor, field, Read(box))) {
            m.FieldsMatch = 0;
            break;
        }
    }
    // True means the record could be compared, not that it matched; FieldsMatch holds the answer.
    return true;
}

void frmChemProp::AssignVar()
{
    ModelState& m = Model();
    m.ChemName = cboChemName->currentText().toStdString();
    m.MolarMass = float(Read(Text1));
    m.DataTempC = float(Read(Text2));
    // With an unknown type Label4 is empty, so ChemType becomes 0 and only the common values below
    // are written.
    m.ChemType = float(Read(Label4->text()));
    // For example, 25 °C becomes 298.15 K.
    m.DataTempK = float(double(m.DataTempC) + 273.15);
    // At 298.15 K this gives 2938.425 / 8.314 = 353.43, then / 298.15 ≈ 1.185.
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
            // Rows 1 to 5 go to the model cells that HalfLifeCell gives for each row.
            m.HalfLife[HalfLifeCell[row]] = float(Read(txtT1HL[row]));
            m.ActivationEnergy[HalfLifeCell[row]] = float(Read(txtEnergy[row]));
        }
    } else if (type == "2" || type == "3") {
        const bool two = type == "2";
        const auto& boxes = two ? txtChemT2Data : txtChemT3Data;
        // The coefficients are doubles in the model, so they are written through pointers without
        // narrowing to float.
        std::array<double*, 7> members = two ? std::array<double*, 7>{&m.KAirWater,   &m.KdSoil,        &m.KdSediment,
                                                                      &m.KdParticles, &m.KdFish,        &m.KAerosolWater,
                                                                      &m.KVegetationWater}
                                             : std::array<double*, 7>{&m.KWaterAir,     &m.KSoilAir,    &m.KSedimentAir,
                                                                      &m.KParticlesAir, &m.KFishAir,    &m.KAerosolAir,
                                                                      &m.KVegetationAir};
        for (int k = 0; k < 7; ++k) {
            *members[k] = Read(boxes[k]);
        }
        // Types 2 and 3 write half-lives only, and ActivationEnergy keeps its earlier values.
        for (int row = 1; row <= 5; ++row) {
            m.HalfLife[HalfLifeCell[row]] = float(Read(txtT23HL[row]));
        }
    }
}
