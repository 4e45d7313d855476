// The chemical properties window: pick a chemical from the "Chemicals" table
// or type one, check it, accept it into the model with OK, undo the edits
// with Cancel, and hand additions, changes and deletions of the table to the
// database dialogs. It owns the one cursor on "Chemicals", dbL3.
//
// OK and Cancel only hide it: it keeps its entries and its cursor until New
// Simulation unloads it.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "chemical_input/chem_inputs.h"
#include "chemical_input/half_life_column.h"
#include "platform/widgets/form.h"

class DataControl;
struct ChemicalRecord;
struct DbOpOutcome;
struct InputWindowLink;
enum class NamesListed;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmChemProp : public KForm {
    Q_OBJECT
public:
    frmChemProp();
    ~frmChemProp() override;

    void Form_Load() override;

    // At every opening after the one that loaded the window the list is read
    // again, so that it shows what the file holds now; the entries stay as
    // they are, and the cursor goes to the record of the name shown where it
    // is still stored. Where the loading could show no record, the first is
    // shown unless OK has taken entries since. What cannot be read is said.
    void ReadTableAtOpening();

    // Record <-> window <-> model state.
    // The one fill of loading, picking a name and the reload after a
    // database dialog: the record under the cursor, its name included.
    // True when the record was shown whole.
    bool ShowRecordUnderCursor();
    // The record under the cursor into the boxes; a record that cannot be
    // shown whole says so and leaves the boxes it cannot fill empty. True
    // when every value was shown.
    bool SetFormValues();
    // False when the table could not be read (said so; the operation stops).
    bool Search_DB();
    // False when the record under the cursor could not be read (said so).
    bool CompareFields();
    void AssignVar();
    // No value and no type of any record: the boxes, the type and its
    // frames, the Negligible boxes and the texts they keep.
    void ClearRecordBoxes();
    // The unit captions that stand beside the boxes, whatever they show.
    void ShowUnitCaptions();
    // The entries of OK and Save, box by box; InputError -1 at the first refusal.
    void CheckFields();

    // Shows the two frames of type "1", "2" or "3"; any other caption changes nothing.
    void ShowTypeFrames(const std::string& type);
    // The type caption of Label4.
    std::string TypeCaption() const;

    // The chemical as the boxes hold it, for the database dialogs.
    ChemicalRecord BoxesRecord() const;
    // Refills the name list and the boxes from the table once a database
    // dialog has done its work: the record it names after an addition or a
    // change, else the first.
    void ReloadAfterDatabaseOp(const DbOpOutcome& outcome);
    // What the database dialogs hold of this window.
    InputWindowLink DatabaseDialogLink();

    void cboChemName_Change();
    void cboChemName_Click();
    void cmdCPOK_Click();
    void cdmCPCanc_Click();
    void cmdSave_Click();
    void cmdDBDel_Click();
    void cmdNewChem_Click();
    void cmdCPHelp_Click();
    // Half-lives typed up to the negligible bound tick their box now that
    // their typing is done (the box left, OK, Save or Delete).
    void JudgeTypedHalfLives();
    // Up and Down between the entry boxes; true when the key was used here.
    bool EntryKeyDown(QWidget* box, int keyCode);
    // What Cancel gives back to the model: its chemical part as the main
    // window found it when it opened the window.
    void KeepForCancel(const ChemicalInputs& found);

    QLabel* lblTitle;
    QLabel* Label1;  // "Chemical Name"
    QComboBox* cboChemName;
    QLabel* Label2;  // "Type of Chemical"
    QLabel* Label4;  // the type "1", "2" or "3"
    QPushButton* cmdNewChem;

    QGroupBox* fmCommon;
    QLabel* Label3;  // "Molar Mass (g/mol)"
    QLineEdit* Text1;
    QLabel* Label7;  // data temperature with its unit
    QLineEdit* Text2;

    // Per half-life row, shared by both columns: the text that clearing the
    // row's Negligible box puts back.
    std::array<std::string, 6> HLText{};
    // The half-life columns, of type 1 and of types 2 and 3; their rows 1
    // to 5 are air, water, soil, sediment, vegetation (index 0 unused).
    HalfLifeColumn columnT1{HLText, NegligibleFocus::OnThroughTheRows, [this] { return MayMoveFocus(); }};
    HalfLifeColumn columnT23{HLText, NegligibleFocus::OnThroughTheRows, [this] { return MayMoveFocus(); }};
    QGroupBox* fmHLT1;
    std::array<QLineEdit*, 6>& txtT1HL = columnT1.halfLives;
    std::array<QCheckBox*, 6>& chkT1HL = columnT1.negligible;
    std::array<QLineEdit*, 6>& txtEnergy = columnT1.energies;
    QGroupBox* fmHLT23;
    std::array<QLineEdit*, 6>& txtT23HL = columnT23.halfLives;
    std::array<QCheckBox*, 6>& chkT23HL = columnT23.negligible;

    QGroupBox* FrameType1;
    std::array<QLineEdit*, 4> txtChemT1Data{};
    QLabel* Label8;   // water solubility with its unit
    QLabel* Label26;  // melting point with its unit
    std::array<QLineEdit*, 2> txtDeltaH{};
    QGroupBox* FrameType2;
    std::array<QLineEdit*, 7> txtChemT2Data{};
    QGroupBox* FrameType3;
    std::array<QLineEdit*, 7> txtChemT3Data{};

    QGroupBox* frDatabase;
    QPushButton* cmdSave;
    QPushButton* cmdDBDel;
    QPushButton* cmdCPOK;
    QPushButton* cdmCPCanc;
    QPushButton* cmdCPHelp;

    // The cursor on "Chemicals".
    std::unique_ptr<DataControl> dbL3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectReactions();
    // No focus moves while the window is not up, or while a dialog that
    // writes into it is shown.
    bool MayMoveFocus() const;
    // The database dialogs (frmChemProp_dbdialogs.cpp).
    void ShowConfirmationDialog();
    void ShowMessageDialog();
    void ClearTypeBoxes();
    void HideTypeFrames();
    // A record that could not be read: its name (if any) beside empty boxes,
    // and why.
    void ShowNameNotLoaded(const QString& name, const QString& reason, NamesListed list,
                           const std::string& done = {});
    // The names of the table as the cursor last read it, the typed name and
    // the cursor's place kept.
    void RefillNames();
    // After a reading of the table that succeeded.
    void ListNamesIfUnread();
    // Names a record whose type is none of 1, 2 and 3.
    void ReportUnknownType(const QString& name, const QString& type);
    // Names a record shown with empty boxes for values it lacks.
    void ReportIncompleteRecord(const QString& name);

    // The chemical part of the model state as this opening (or the loading)
    // found it, however often the desktop hid and showed the window since.
    ChemicalInputs openedWith_;
    // The table could not be read when the list was last to be filled.
    bool namesUnread_ = false;
    // The loading could read no table, so it showed no record.
    bool loadShowedNoRecord_ = false;
    // OK has taken the entries since the loading: they are the user's.
    bool entriesAccepted_ = false;
    // The stored record shown with a type this program does not know: the
    // type label stays empty, yet the record is that of its stored type.
    struct UnknownType {
        QString name;
        QString type;
    };
    std::optional<UnknownType> unknownTypeShown_;
};
