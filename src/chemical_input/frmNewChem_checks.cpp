// OK of the new-chemical dialog tests the selected type's boxes: the name,
// the half-lives first, then the molar mass, the temperature and the data,
// each box's rule right after its numeric check.
#include <QLineEdit>

#include "chemical_input/chem_field_checks.h"
#include "chemical_input/frmNewChem.h"
#include "model/model.h"

namespace {
bool MolarMassAndTemperaturePass(QLineEdit* molarMass, QLineEdit* temperature)
{
    return NumericCheck(molarMass) && PositiveRule(molarMass) && NumericCheck(temperature) &&
           AboveAbsoluteZeroRule(temperature);
}

void CheckType2Or3(QLineEdit* name, const HalfLifeColumn& halfLifeColumn, QLineEdit* molarMass,
                   QLineEdit* temperature, const std::array<QLineEdit*, 7>& coefficients)
{
    if (!NameCheck(name) || !halfLifeColumn.HalfLivesPass() || !MolarMassAndTemperaturePass(molarMass, temperature)) {
        return;
    }
    for (int k = 0; k < 7; ++k) {
        if (!NumericCheck(coefficients[k]) || !CoefficientRule(coefficients[k], k)) {
            return;
        }
    }
}
}  // namespace

void frmNewChem::CheckErrT1()
{
    if (!NameCheck(Text1) || !columnT1.HalfLivesPass()) {
        return;
    }
    for (int row = 1; row <= 5; ++row) {
        if (!NumericCheck(txtEnergy[row])) {
            return;
        }
    }
    if (!MolarMassAndTemperaturePass(txtMolMass[1], txtDatTemp[1])) {
        return;
    }
    if (!NumericCheck(Text4) || !PositiveRule(Text4) || !NumericCheck(Text5) || !PositiveRule(Text5)) {
        return;
    }
    // An unreadable Log Kow is out of its bounds.
    if (!NumericCheck(Text6, &Model().Messages.MsgLogKowBounds) || !LogKowRule(Text6)) {
        return;
    }
    if (!NumericCheck(Text7) || !NumericCheck(txtDeltaH[0])) {
        return;
    }
    NumericCheck(txtDeltaH[1]);
}

void frmNewChem::CheckErrT2() { CheckType2Or3(Text1, columnT23, txtMolMass[2], txtDatTemp[2], txtChemT2Data); }

void frmNewChem::CheckErrT3() { CheckType2Or3(Text1, columnT23, txtMolMass[3], txtDatTemp[3], txtChemT3Data); }
