// The database dialogs that Save and Delete open: the window hands them the
// chemical its boxes hold and its cursor, and reloads itself from what they
// did. The title strip stays grey until the dialog that ends the operation
// gives it its colour back.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "chemical_input/frmChemProp.h"
#include "chemical_input/name_list.h"
#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/input_link.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/data_control.h"
#include "platform/title_strip.h"
#include "records/chem_fields.h"
#include "records/chemical_record.h"
#include "records/field_text.h"

namespace {
double Read(const QLineEdit* box) { return LeadingNumber(box->text().toStdString()).value_or(0); }
}  // namespace

ChemicalRecord frmChemProp::BoxesRecord() const
{
    ChemicalRecord record;
    record.name = cboChemName->currentText();
    record.type = Label4->text();
    const std::string type = TypeCaption();
    std::vector<const QLineEdit*> boxes = {Text1, Text2};
    if (type == "1") {
        boxes.insert(boxes.end(), txtChemT1Data.begin(), txtChemT1Data.end());
        boxes.insert(boxes.end(), txtDeltaH.begin(), txtDeltaH.end());
        boxes.insert(boxes.end(), txtT1HL.begin() + 1, txtT1HL.end());
        boxes.insert(boxes.end(), txtEnergy.begin() + 1, txtEnergy.end());
    } else if (type == "2" || type == "3") {
        const auto& data = type == "2" ? txtChemT2Data : txtChemT3Data;
        boxes.insert(boxes.end(), data.begin(), data.end());
        boxes.insert(boxes.end(), txtT23HL.begin() + 1, txtT23HL.end());
    }
    const std::vector<const char*> fields = ChemicalFieldsOfType(record.type);
    for (std::size_t i = 0; i < fields.size() && i < boxes.size(); ++i) {
        record.fields.emplace_back(fields[i], boxes[i]->text());
    }
    return record;
}

InputWindowLink frmChemProp::DatabaseDialogLink()
{
    InputWindowLink link;
    link.cursor = dbL3.get();
    link.titleStrip = lblTitle;
    link.openConfirmation = [this] { ShowConfirmationDialog(); };
    link.reload = [this](const DbOpOutcome& outcome) { ReloadAfterDatabaseOp(outcome); };
    return link;
}

void frmChemProp::ShowConfirmationDialog()
{
    GreyTitleStrip(lblTitle);
    frmDatabaseOp& dialog = Form<frmDatabaseOp>();
    dialog.SetRecord(BoxesRecord(), DatabaseDialogLink());
    dialog.ShowModal();
}

void frmChemProp::ShowMessageDialog()
{
    GreyTitleStrip(lblTitle);
    Form<frmDBMessage>().lblPropType->setText(QString::fromUtf8(ChemicalRecordKind.data(), ChemicalRecordKind.size()));
    Form<frmDBMessage>().SetInputWindow(DatabaseDialogLink());
    Form<frmDBMessage>().ShowModal();
}

void frmChemProp::ReloadAfterDatabaseOp(const DbOpOutcome& outcome)
{
    frmChemProp& w = *this;
    DataControl& cursor = *w.dbL3;
    ModelState& m = Model();
    w.cboChemName->clear();
    w.cboChemName->setEditText(QString());
    cursor.SetDatabaseName(QString::fromStdString(m.DatabasePath));
    cursor.SetRecordSource(QString::fromLatin1(ChemicalsTable));
    if (!cursor.Refresh()) {
        ReportDatabaseNotRead(ChemicalRecordKind, cursor.LastError());
        return;
    }
    FillSortedNames(w.cboChemName, cursor);
    cursor.MoveFirst();
    if (outcome.showsName()) {
        cursor.FindName(outcome.name, DataControl::NameMatch::Exact);
    }
    if (!cursor.HasCurrentRecord()) {
        return;
    }
    auto field = [&cursor](const char* name) { return FieldText(cursor.Field(QString::fromLatin1(name))); };
    w.cboChemName->setEditText(FieldText(cursor.Field(0)));
    w.Label4->setText(field(ChemField::Type));
    w.Text1->setText(field(ChemField::MolarMass));
    w.Text2->setText(field(ChemField::DataTemp));

    const std::string type = w.TypeCaption();
    if (type != "1" && type != "2" && type != "3") {
        return;
    }
    w.ShowTypeFrames(type);
    if (type == "1") {
        for (int k = 0; k < 4; ++k) {
            w.txtChemT1Data[k]->setText(field(ChemField::Type1Data[k]));
        }
        for (int k = 0; k < 2; ++k) {
            w.txtDeltaH[k]->setText(field(ChemField::Enthalpies[k]));
        }
        m.VapourPressure = float(Read(w.txtChemT1Data[1]));
        m.WaterSolubility = float(Read(w.txtChemT1Data[0]));
        m.MolarMass = float(Read(w.Text1));
    } else {
        auto& boxes = type == "2" ? w.txtChemT2Data : w.txtChemT3Data;
        const auto& fields = type == "2" ? ChemField::Type2Data : ChemField::Type3Data;
        for (int k = 0; k < 7; ++k) {
            boxes[k]->setText(field(fields[k]));
        }
    }
    auto& halfLives = type == "1" ? w.txtT1HL : w.txtT23HL;
    auto& negligible = type == "1" ? w.chkT1HL : w.chkT23HL;
    for (int row = 1; row <= 5; ++row) {
        halfLives[row]->setText(field(ChemField::HalfLives[row - 1]));
    }
    if (type == "1") {
        for (int row = 1; row <= 5; ++row) {
            w.txtEnergy[row]->setText(field(ChemField::Energies[row - 1]));
        }
    }
    // Settled by the exact test: only 1E+11 itself is negligible here.
    for (int row = 1; row <= 5; ++row) {
        negligible[row]->setChecked(Read(halfLives[row]) == NegligibleHalfLife);
    }
}
