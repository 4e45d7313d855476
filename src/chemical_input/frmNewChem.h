// The new-chemical dialog: a chemical that is not in the table, of type 1, 2
// or 3. OK checks the selected type's entries and copies them into the
// chemical properties window as if typed there; nothing reaches the table
// until Save there. Cancel leaves the chemical window as it was.
#pragma once

#include <array>
#include <string>

#include "chemical_input/half_life_column.h"
#include "platform/widgets/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmNewChem : public KForm {
    Q_OBJECT
public:
    frmNewChem();

    void Form_Load() override;
    void optType1_Click();
    void optType2_Click();
    void optType3_Click();
    void cmdNC_OK_Click();
    void cmdNC_Canc_Click();
    void cmdNC_Help_Click();
    void CheckErrT1();
    void CheckErrT2();
    void CheckErrT3();
    // Copies the selected type's entries into the chemical window.
    void UpdateChemProp();
    // Half-lives typed up to the negligible bound tick their box now that
    // their typing is done (the box left, or OK).
    void JudgeTypedHalfLives();
    // Up and Down between the entry boxes; true when the key was used here.
    bool EntryKeyDown(QWidget* box, int keyCode);

    QLabel* lblTitle;
    QGroupBox* fmName;
    QLineEdit* Text1;  // name
    QRadioButton* optType1;
    QRadioButton* optType2;
    QRadioButton* optType3;

    // Per half-life row, shared by both columns: the text that clearing the
    // row's Negligible box puts back.
    std::array<std::string, 6> SavedHalfLifeText{};
    // The half-life columns, of type 1 and of types 2 and 3; their rows 1
    // to 5 are air, water, soil, sediment, vegetation (index 0 unused). Only
    // a clear that empties a half-life box moves the focus here: into it.
    HalfLifeColumn columnT1{SavedHalfLifeText, NegligibleFocus::ToEmptiedBox};
    HalfLifeColumn columnT23{SavedHalfLifeText, NegligibleFocus::ToEmptiedBox};
    QGroupBox* fmHLT1;
    std::array<QLineEdit*, 6>& txtT1HL = columnT1.halfLives;
    std::array<QCheckBox*, 6>& chkT1HL = columnT1.negligible;
    std::array<QLineEdit*, 6>& txtEnergy = columnT1.energies;
    QGroupBox* fmHLT23;
    std::array<QLineEdit*, 6>& txtT23HL = columnT23.halfLives;
    std::array<QCheckBox*, 6>& chkT23HL = columnT23.negligible;

    // Indexed by type 1 to 3 (index 0 unused).
    std::array<QLineEdit*, 4> txtMolMass{};
    std::array<QLineEdit*, 4> txtDatTemp{};
    // Temperature captions: (0) type 3, (1) type 2, (2) type 1; (3) the soil row.
    std::array<QLabel*, 4> Label30{};

    QGroupBox* fmType1;
    QLabel* Label7;  // water solubility caption
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLabel* Label4;  // melting point caption
    QLineEdit* Text7;
    std::array<QLineEdit*, 2> txtDeltaH{};
    QGroupBox* fmType2;
    std::array<QLineEdit*, 7> txtChemT2Data{};
    QGroupBox* fmType3;
    std::array<QLineEdit*, 7> txtChemT3Data{};

    QPushButton* cmdNC_OK;
    QPushButton* cmdNC_Canc;
    QPushButton* cmdNC_Help;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectReactions();
    void ShowType(int type);
    int SelectedType() const;
};
