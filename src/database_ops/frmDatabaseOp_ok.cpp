// OK of the chemical confirmation dialog: the operation on "Chemicals" as one
// transaction (search again, write every field, commit), then the reload of
// the chemical window. A failure rolls back, says so and skips the reload.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "chemical_input/chem_fields.h"
#include "chemical_input/field_text.h"
#include "chemical_input/frmChemProp.h"
#include "chemical_input/name_list.h"
#include "database_ops/chemical_writes.h"
#include "database_ops/confirm_operation.h"
#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/name_search.h"
#include "database_ops/record_kinds.h"
#include "database_ops/record_transaction.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/data_control.h"
#include "platform/hourglass.h"

namespace {
DataControl& Cursor() { return *Form<frmChemProp>().dbL3; }

// Binds the cursor, takes the write lock and reads the table under it.
bool Begin(DataControl& cursor)
{
    cursor.SetDatabaseName(QString::fromStdString(Model().DatabasePath));
    cursor.SetRecordSource(QString::fromLatin1(ChemicalsTable));
    return cursor.Refresh() && cursor.BeginTrans() && cursor.Refresh();
}

// Opens the transaction and finds the record again under it; false, after
// the message, when either fails.
bool BeginOnRecord(DataControl& cursor, const QString& name)
{
    if (!Begin(cursor)) {
        return AbandonTransaction(cursor, ChemicalRecordKind, cursor.LastError());
    }
    return FindAgainOrAbandon(cursor, ChemicalRecordKind, name);
}

bool WriteFields(DataControl& cursor, const frmDatabaseOp& dialog)
{
    for (const auto& [name, value] : ChemicalRecordFields(dialog)) {
        if (!cursor.SetField(name, value)) {
            return false;
        }
    }
    return cursor.Update();
}

double Read(const QLineEdit* box) { return LeadingNumber(box->text().toStdString()).value_or(0); }
}  // namespace

bool frmDatabaseOp::AddRecord()
{
    DataControl& cursor = Cursor();
    if (!Begin(cursor)) {
        return AbandonTransaction(cursor, ChemicalRecordKind, cursor.LastError());
    }
    if (NameTakenByAnother(cursor, Label5->text(), -1)) {
        return AbandonAsDuplicate(cursor, ChemicalRecordKind);
    }
    return CommitOrAbandon(cursor, ChemicalRecordKind, cursor.AddNew() && WriteFields(cursor, *this));
}

bool frmDatabaseOp::ChangeRecord()
{
    DataControl& cursor = Cursor();
    if (!BeginOnRecord(cursor, Label5->text())) {
        return false;
    }
    if (ChangeTakesAnothersName(cursor, Label5->text())) {
        return AbandonAsDuplicate(cursor, ChemicalRecordKind);
    }
    return CommitOrAbandon(cursor, ChemicalRecordKind, cursor.Edit() && WriteFields(cursor, *this));
}

bool frmDatabaseOp::DeleteRecord()
{
    DataControl& cursor = Cursor();
    if (!BeginOnRecord(cursor, Label5->text())) {
        return false;
    }
    return CommitOrAbandon(cursor, ChemicalRecordKind, cursor.Delete());
}

void frmDatabaseOp::cmdDB_OK_Click()
{
    // Anything but a write removes the chemical from the simulation only.
    std::string& mode = Model().DbOpMode;
    if (mode != DbOp::AddRenamed && mode != DbOp::Add && mode != DbOp::Change && mode != DbOp::DeleteFromDatabase) {
        mode = DbOp::DeleteFromSimulation;
    }
    ConfirmPendingOperation(*this, ChemicalRecordKind, &frmDatabaseOp::UpdateChemProp);
}

void frmDatabaseOp::UpdateChemProp()
{
    frmChemProp& w = Form<frmChemProp>();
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
    if (m.DbOpMode == DbOp::Add || m.DbOpMode == DbOp::AddRenamed || m.DbOpMode == DbOp::Change) {
        cursor.FindName(Label5->text(), DataControl::NameMatch::Exact);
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
