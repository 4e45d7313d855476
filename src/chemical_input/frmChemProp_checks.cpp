// OK and Save test the entries box by box, in the window's order.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "chemical_input/chem_field_checks.h"
#include "chemical_input/frmChemProp.h"
#include "model/model.h"
#include "numtext/number_text.h"

namespace {
double Read(const QLineEdit* box) { return LeadingNumber(box->text().toStdString()).value_or(0); }

bool CoefficientsPass(const std::array<QLineEdit*, 7>& boxes)
{
    for (int k = 0; k < 7; ++k) {
        if (!NumericCheck(boxes[k]) || !CoefficientRule(boxes[k], k)) {
            return false;
        }
    }
    return true;
}

bool Type1Passes(frmChemProp& w)
{
    for (QLineEdit* box : w.txtChemT1Data) {
        if (!NumericCheck(box)) {
            return false;
        }
    }
    Model().CheckValue = Read(w.txtChemT1Data[2]);
    if (!LogKowRule(w.txtChemT1Data[2])) {
        return false;
    }
    for (int k = 0; k < 2; ++k) {
        Model().CheckValue = Read(w.txtChemT1Data[k]);
        if (!PositiveRule(w.txtChemT1Data[k])) {
            return false;
        }
    }
    for (QLineEdit* box : w.txtDeltaH) {
        if (!NumericCheck(box)) {
            return false;
        }
    }
    if (!w.columnT1.HalfLivesPass()) {
        return false;
    }
    for (int row = 1; row <= 5; ++row) {
        if (!NumericCheck(w.txtEnergy[row])) {
            return false;
        }
    }
    return true;
}
}  // namespace

void frmChemProp::CheckFields()
{
    if (!NameCheck(cboChemName)) {
        return;
    }
    // The molar mass alone takes the focus before its zero or sign message.
    if (!NumericCheck(Text1) || !PositiveRule(Text1, RefusalOrder::FocusThenMessage)) {
        return;
    }
    if (!NumericCheck(Text2) || !AboveAbsoluteZeroRule(Text2)) {
        return;
    }
    const std::string type = TypeCaption();
    // This window offers no choice of type: a stored type it does not know
    // is said as at loading.
    if (type.empty() && unknownTypeShown_) {
        ReportUnknownType(unknownTypeShown_->name, unknownTypeShown_->type);
        Model().InputError = -1;
        return;
    }
    if (!TypeSelectedCheck(type)) {
        return;
    }
    if (type == "1") {
        Type1Passes(*this);
    } else if (columnT23.HalfLivesPass()) {
        CoefficientsPass(type == "2" ? txtChemT2Data : txtChemT3Data);
    }
}
