/*
 * Keeps and restores what the chemical window shows, through the model's FormSnapshot.Chemical and
 * two model flags. SnapshotChemForm calls Take when TakeSnapshot is set and then clears that flag;
 * otherwise, when RestoreSnapshot is -1, it calls Restore and sets RestoreSnapshot to 0. Take
 * reads the type label first and copies as floats only the boxes of that type's frame. Restore
 * moves the database cursor to the kept name and rewrites the boxes as DefaultText of the kept
 * numbers, so restored text is the number's default form, not the text once typed.
 */
#include "chemical_input/chem_snapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "chemical_input/frmChemProp.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/database/data_control.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/record_name_box.h"

namespace {
// Text that LeadingNumber cannot read becomes 0.
float Number(const QString& text) { return float(LeadingNumber(text.toStdString()).value_or(0)); }
float Number(const QLineEdit* box) { return Number(box->text()); }
void Write(QLineEdit* box, float value) { box->setText(QString::fromStdString(DefaultText(value))); }

void Take(frmChemProp& w, ChemFormSnapshot& s)
{
    s.name = w.cboChemName->currentText().toStdString();
    // The type decides which boxes are read; a label other than 1, 2 or 3 keeps only the name,
    // molar mass and data temperature.
    s.type = Number(w.Label4->text());
    s.molarMass = Number(w.Text1);
    s.dataTemp = Number(w.Text2);
    if (s.type == 1) {
        for (int k = 0; k < 4; ++k) {
            s.type1Data[k] = Number(w.txtChemT1Data[k]);
        }
        for (int k = 0; k < 2; ++k) {
            s.enthalpies[k] = Number(w.txtDeltaH[k]);
        }
        // Rows 1 to 5 only; entry 0 of these arrays is not touched here.
        for (int row = 1; row <= 5; ++row) {
            s.halfLives[row] = Number(w.txtT1HL[row]);
            s.energies[row] = Number(w.txtEnergy[row]);
            s.negligible[row] = w.chkT1HL[row]->isChecked() ? 1 : 0;
        }
    } else if (s.type == 2 || s.type == 3) {
        // Types 2 and 3 share the half-life rows and check boxes but keep separate seven-value
        // arrays.
        auto& data = s.type == 2 ? w.txtChemT2Data : w.txtChemT3Data;
        auto& kept = s.type == 2 ? s.type2Data : s.type3Data;
        for (int k = 0; k < 7; ++k) {
            kept[k] = Number(data[k]);
        }
        for (int row = 1; row <= 5; ++row) {
            s.halfLives[row] = Number(w.txtT23HL[row]);
            s.negligible[row] = w.chkT23HL[row]->isChecked() ? 1 : 0;
        }
    }
}

void Restore(frmChemProp& w, const ChemFormSnapshot& s)
{
    HourglassGuard hourglass;
    // The cursor goes back to the kept chemical (the table is not read anew);
    // a name the table does not hold leaves it past the last record.
    w.dbL3->FindName(QString::fromStdString(s.name), DataControl::NameMatch::Exact);

    ShowRecordName(w.cboChemName, QString::fromStdString(s.name));
    const std::string type = DefaultText(s.type);
    // A window that showed no type showed no record: it comes back so, not
    // as a chemical of type 0.
    if (type != "1" && type != "2" && type != "3") {
        // Returns before molar mass and data temperature are written.
        w.ClearRecordBoxes();
        return;
    }
    w.Label4->setText(QString::fromStdString(type));
    Write(w.Text1, s.molarMass);
    Write(w.Text2, s.dataTemp);
    w.ShowTypeFrames(type);
    if (type == "1") {
        for (int k = 0; k < 4; ++k) {
            Write(w.txtChemT1Data[k], s.type1Data[k]);
        }
        for (int k = 0; k < 2; ++k) {
            Write(w.txtDeltaH[k], s.enthalpies[k]);
        }
        for (int row = 1; row <= 5; ++row) {
            Write(w.txtT1HL[row], s.halfLives[row]);
        }
        for (int row = 1; row <= 5; ++row) {
            Write(w.txtEnergy[row], s.energies[row]);
        }
        for (int row = 1; row <= 5; ++row) {
            w.chkT1HL[row]->setChecked(s.negligible[row] != 0);
        }
    } else if (type == "2" || type == "3") {
        auto& data = type == "2" ? w.txtChemT2Data : w.txtChemT3Data;
        const auto& kept = type == "2" ? s.type2Data : s.type3Data;
        for (int k = 0; k < 7; ++k) {
            Write(data[k], kept[k]);
        }
        for (int row = 1; row <= 5; ++row) {
            Write(w.txtT23HL[row], s.halfLives[row]);
        }
        for (int row = 1; row <= 5; ++row) {
            w.chkT23HL[row]->setChecked(s.negligible[row] != 0);
        }
    }
}
}  // namespace

void SnapshotChemForm()
{
    ModelState& m = Model();
    // An unset TakeSnapshot counts as false; when both flags are set, this call only takes, and
    // the restore waits for a later call.
    if (m.TakeSnapshot.value_or(false)) {
        Take(Form<frmChemProp>(), m.FormSnapshot.Chemical);
        // Cleared so a later call does not take again over the kept values.
        m.TakeSnapshot = false;
    } else if (m.RestoreSnapshot == -1) {
        Restore(Form<frmChemProp>(), m.FormSnapshot.Chemical);
        m.RestoreSnapshot = 0;
    }
}
