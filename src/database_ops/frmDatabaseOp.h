// The chemical confirmation dialog: shows, read-only, the chemical that the
// pending DbOpMode concerns and what will happen to it. OK carries the
// operation out on "Chemicals" through the chemical window's cursor, as one
// transaction, and hands the chemical window the outcome to reload itself
// from; Cancel changes nothing.
#pragma once

#include <QString>
#include <array>

#include "database_ops/input_link.h"
#include "platform/widgets/form.h"
#include "records/chemical_record.h"

class DataControl;
class QGroupBox;
class QLabel;
class QPushButton;

class frmDatabaseOp : public KForm {
    Q_OBJECT
public:
    frmDatabaseOp();

    void Form_Load() override;
    // The chemical as the window's boxes hold it, and the window that
    // opened the dialog; given before the dialog shows. False when the
    // operation stopped there: the stored record to delete could not be
    // read (said so), and the dialog is gone as after Cancel.
    bool SetRecord(ChemicalRecord record, InputWindowLink window);
    const InputWindowLink& inputWindow() const { return window_; }
    // What OK stores: the chemical handed in, under the name shown.
    ChemicalRecord recordToStore() const;
    // Words the dialog and fills the values for the current DbOpMode; runs
    // when the record is given and again when the help viewer closes. False when
    // the stored record to delete could not be read (said so).
    bool FormSettings();
    // The values of the chemical handed in, as typed.
    void SetFrames();
    // The values of the stored record named in Label5 (the window's when
    // none is stored); false when the table or the record could not be read
    // (said so).
    bool SetFrames_DEL();
    // False when the table could not be read (said so).
    bool Search_DB();

    void cmdDB_OK_Click();
    void cmdDB_Canc_Click();
    void cmdDB_Help_Click();

    // The operations of OK, each one transaction; false when nothing was
    // changed (the reason was shown).
    bool AddRecord();
    bool ChangeRecord();
    bool DeleteRecord();
    // Hands the chemical window what was done, to refill itself from the table.
    void UpdateChemProp();

    QLabel* Label3;  // title strip
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* Frame1;
    QLabel* Label5;   // name
    QLabel* Label17;  // type
    QLabel* Label8;   // molar mass
    QLabel* Label9;   // data temperature caption
    QLabel* Label10;  // data temperature

    QGroupBox* fmHLtype1;
    QLabel* lblAe;
    QGroupBox* fmHLtype23;
    // Half-life values: (0) type 1, (1) types 2 and 3.
    std::array<QLabel*, 2> lblHLair{};
    std::array<QLabel*, 2> lblHLwater{};
    std::array<QLabel*, 2> lblHLsoil{};
    std::array<QLabel*, 2> lblHLsedt{};
    std::array<QLabel*, 2> lblHLveg{};
    QLabel* lblAeAir;
    QLabel* lblAeWater;
    QLabel* lblAeSoil;
    QLabel* lblAeSed;
    QLabel* lblAeVeg;

    QGroupBox* Frame2;  // type 1
    QLabel* Label11;    // water solubility caption
    QLabel* Label12;
    QLabel* Label14;
    QLabel* Label16;
    QLabel* Label18;  // melting point caption
    QLabel* Label19;
    QLabel* lblDeltaKow;
    QLabel* lblDeltaKaw;
    QGroupBox* Frame3;  // type 2
    QLabel* Label25;
    QLabel* Label27;
    QLabel* Label29;
    QLabel* Label31;
    QLabel* Label33;
    QLabel* Label35;
    QLabel* Label39;
    QGroupBox* Frame4;  // type 3
    QLabel* Label41;
    QLabel* Label43;
    QLabel* Label45;
    QLabel* Label47;
    QLabel* Label49;
    QLabel* Label51;
    QLabel* Label36;

    // Where the frames of the type stand: says that the chemical's type is
    // none this program knows, when it is not.
    QLabel* lblUnknownType;

    QPushButton* cmdDB_OK;
    QPushButton* cmdDB_Canc;
    QPushButton* cmdDB_Help;

    // The value labels of each type's data, in the order of the boxes that
    // fill them: type 1 as txtChemT1Data(0..3) then txtDeltaH(0..1).
    std::array<QLabel*, 6> Type1Values() const;
    std::array<QLabel*, 7> Type2Values() const;
    std::array<QLabel*, 7> Type3Values() const;
    // Rows 1 to 5 at index 0 to 4; column 0 type 1, 1 types 2 and 3.
    std::array<QLabel*, 5> HalfLifeValues(int column) const;
    std::array<QLabel*, 5> EnergyValues() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void ShowFramesOf(const QString& type);
    // stored: the chemical is the record stored under its name.
    void ShowValues(const ChemicalRecord& chemical, bool stored);

    ChemicalRecord record_;
    InputWindowLink window_;
};
