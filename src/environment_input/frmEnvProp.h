// The environment properties window: pick an environment from the table or
// type one on four pages, accept it into the model with OK, or hand it to the
// database dialogs with Save and Delete. Hidden, not unloaded, by OK and
// Cancel, so it keeps everything it holds until New Simulation.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "env_entry_form.h"
#include "environment_inputs.h"

class DataControl;
struct DbOpOutcome;
struct InputWindowLink;
enum class NamesListed;
class QComboBox;
class QPushButton;

class frmEnvProp : public EnvEntryForm {
    Q_OBJECT
public:
    frmEnvProp();
    ~frmEnvProp() override;

    void Form_Load() override;
    // At every opening after the one that loaded the window the list is read
    // again, so that it shows what the file holds now; the entries stay as
    // they are, and the cursor goes to the record of the name shown where it
    // is still stored. Where the loading could show no record, the first is
    // shown unless OK has taken entries since. What cannot be read is said.
    void ReadTableAtOpening();
    // Save and Delete are for user environments only.
    void Form_Activate();
    void cboEnvName_Change();
    void cboEnvName_Click();
    void cboEnvName_LostFocus();
    void cmdEP_OK_Click();
    void cmdEP_Canc_Click();
    void cmdSave_Click();
    void cmdDBDel_Click();
    void cmdNewEnvP_Click();
    void cmdEP_Help_Click();
    void txtArea_LostFocus(int index);

    // The record under the cursor and the window.
    // False (after saying so) when the table could not be read.
    bool Search_DB();
    // False when there was no record to show (nothing was written). A
    // record that cannot be read says so and leaves every box empty.
    bool SetFormValues();
    // The name of the record under the cursor into the name box, then the
    // record into the boxes: loading, picking and the reload all show a
    // record this way.
    bool ShowRecordUnderCursor();
    // False when the record under the cursor could not be read (said so).
    bool CompareFields();
    // OK of a reference name: on values other than the stored reference's
    // the name becomes "User defined - ...". False (said so, nothing
    // changed) when the stored reference cannot be read.
    bool NameReferenceByValues();
    void AssignValues();

    // The names of the table in the list, sorted; the cursor on the first
    // record. False, the list as it was, when the table cannot be read.
    bool FillNameList();
    // The area cells and the soil and sediment captions from the area boxes.
    void AreasFromBoxes();
    // The water and sediment depths follow the water area box: without
    // water they read 0 and are disabled.
    void EnableDepthsForWater();
    bool WaterAreaTyped() const;
    // What Cancel gives back to the model: its environment inputs as the
    // main window found them when it opened the window.
    void KeepForCancel(const EnvironmentInputs& found);
    void SetSaveDeleteEnabled();
    QString EnvName() const;

    // The database dialogs (frmEnvProp_dbdialogs.cpp): the environment as the
    // boxes hold it, at full precision; what the dialogs hold of this window;
    // and the refill from the table once they have done their work (the
    // record they name after an addition or a change, else the first).
    EnvironmentValues BoxesRecord() const;
    InputWindowLink DatabaseDialogLink();
    void ReloadAfterDatabaseOp(const DbOpOutcome& outcome);

    std::unique_ptr<DataControl> dbL3;

    QLabel* lblEnvNameCaption;
    QComboBox* cboEnvName;
    QPushButton* cmdNewEnvP;
    QGroupBox* frDatabase;
    QPushButton* cmdSave;
    QPushButton* cmdDBDel;
    QPushButton* cmdEP_OK;
    QPushButton* cmdEP_Canc;
    QPushButton* cmdEP_Help;

protected:
    QWidget* ArrowTarget(QWidget* box, bool up) override;
    void AreaLostFocus(int index) override { txtArea_LostFocus(index); }
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Comparison { Same, Differs, Unreadable, FieldsMissing };
    // The boxes against the record under the cursor; for the last two the
    // reason is in `unreadable`.
    Comparison CompareWithStored(QString& unreadable) const;
    // The values of a record into the boxes, or every box emptied; the
    // captions, the area cells and the enabled states that follow them.
    void PutValues(const std::optional<EnvironmentValues>& record);
    // A record that could not be read: its name (if any) beside empty boxes,
    // and why.
    void ShowNameNotLoaded(const QString& name, const QString& reason, NamesListed list,
                           const std::string& done = {});
    // The names of the table in the list again, the typed name and the
    // cursor's place kept; false when the table cannot be read.
    bool RefillNames();
    // After a reading of the table that succeeded.
    void ListNamesIfUnread();
    // Tells the user that the stored record lacks values (they show empty).
    void ReportIncompleteRecord(const QString& name);
    // The refusal of an empty name: highlight, message, focus.
    void RefuseEmptyName();
    // Opens the database dialogs.
    void OpenDbMessage();
    void OpenDbOpEnv();

    // What the model held when the window opened (or loaded): Cancel gives
    // it back, however often the desktop hid and showed the window meanwhile.
    std::optional<EnvironmentInputs> atOpening_;
    // The table could not be read when the list was last to be filled.
    bool namesUnread_ = false;
    // The loading could read no table, so it showed no record.
    bool loadShowedNoRecord_ = false;
    // OK has taken the entries since the loading: they are the user's.
    bool entriesAccepted_ = false;
};

// Copies the window's entries into the snapshot (TakeSnapshot true) or
// back into the window (RestoreSnapshot -1).
void SnapshotEnvForm();
