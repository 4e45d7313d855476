// The environment confirmation dialog: shows, read-only on four pages, the
// environment that the pending database operation concerns and carries it
// out on OK, then hands the environment window the outcome to reload itself
// from the table.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "database_ops/input_link.h"
#include "platform/widgets/form.h"
#include "records/environment_record.h"

class DataControl;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

class frmDbOpEnv : public KForm {
    Q_OBJECT
public:
    frmDbOpEnv();

    void Form_Load() override;
    // The environment as the window's boxes hold it, and the window that
    // opened the dialog; words and fills the dialog for them. False when the
    // operation stopped there: the stored record to delete could not be read
    // (said so), and the dialog is gone as after Cancel.
    bool SetRecord(EnvironmentValues record, InputWindowLink window);
    const InputWindowLink& inputWindow() const { return window_; }
    // Title, texts, OK caption, name and values for the pending mode; false
    // when the stored record to delete could not be read (said so).
    bool FormSettings();
    void cmdDB_OK_Click();
    void cmdDB_Canc_Click();
    void cmdDB_Help_Click();
    // The name search on the environment window's cursor, keyed on
    // lblEnvName; false when the table could not be read (said so).
    bool Search_DB();

    // Each false after it has said why nothing was written.
    bool AddRecord();
    bool ChangeRecord();
    bool DeleteRecord();
    // Hands the environment window what was done, to refill itself from the table.
    void UpdateEnvProp();

    // The 46 value labels in the order of the table's fields.
    std::array<QLabel*, EnvironmentValueCount> ValueLabels() const;
    // What OK stores: the window's values at full precision, as handed in
    // (the labels show them rounded).
    const std::array<std::optional<double>, EnvironmentValueCount>& valuesToStore() const { return values_; }

    QLabel* lblTitle;
    QLabel* Image1;
    QLabel* lblDbOp;
    QLabel* lblInfo;
    QGroupBox* fmEnvName;
    QLabel* lblNamePrompt;
    QLabel* lblEnvName;
    QTabWidget* SSTab1;
    QGroupBox* fmAreaDepth;
    std::array<QLabel*, 6> lblDescr{};  // 0 area heading, 5 depth heading
    QLabel* lblTemp;
    std::array<QLabel*, 4> lblArea{};   // 1 .. 3
    std::array<QLabel*, 5> lblDepth{};  // 1 .. 4
    QGroupBox* fmVolFract;
    std::array<QLabel*, 9> lblvolfract{};  // 1 .. 8
    QGroupBox* Frame1;
    std::array<QLabel*, 2> lblResTime{};  // wind and water velocity
    QGroupBox* fmDensity;
    std::array<QLabel*, 7> lblDensity{};  // 1 .. 6
    std::array<QLabel*, 2> lblNote{};     // 1
    QGroupBox* fmOrgCarb;
    std::array<QLabel*, 6> lblOrgCarb{};  // 3 .. 5
    QGroupBox* fmLipid;
    std::array<QLabel*, 2> lblLipid{};
    QGroupBox* Frame2;
    QLabel* lblBiomass;
    QLabel* lblLeafIndex;
    QGroupBox* fmTransVelocities;
    std::array<QLabel*, 14> lblTV{};  // 1 .. 13
    QLabel* lblScavenging;
    QLabel* lblVegRain;
    QPushButton* cmdDB_OK;
    QPushButton* cmdDB_Canc;
    QPushButton* cmdDB_Help;

private:
    void LoadFromWindow();
    bool LoadFromRecord();
    void BuildPages();
    std::array<std::optional<double>, EnvironmentValueCount> values_{};
    EnvironmentValues record_;
    InputWindowLink window_;
};
