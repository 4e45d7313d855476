// The database message dialog: the name being saved or deleted is in the
// table with other values. Save asks "Change" (overwrite) or "Rename" (store
// under a new name); Delete asks "Database" or "Simulation" (this simulation
// only). Either way the pending DbOpMode goes on to the confirmation dialog
// of the record kind, which the opening window writes into lblPropType and
// opens itself when asked to.
#pragma once

#include "database_ops/input_link.h"
#include "platform/widgets/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmDBMessage : public KForm {
    Q_OBJECT
public:
    frmDBMessage();

    void Form_Load() override;
    // The window that opened the dialog; given before the dialog shows.
    void SetInputWindow(InputWindowLink window);
    // Words the dialog for the record kind and the pending mode; runs at
    // every showing and again when the help viewer closes.
    void Form_Activate();
    void cmdDBMess1_Click();  // "Change" or "Database"
    void cmdDBMess2_Click();  // Rename
    void cmdDBMess3_Click();  // Simulation
    void cmdDBMessCanc_Click();
    void cmdDBOpHelp_Click();
    void txtNewNm_Change();
    // Whether another record already has the name in the rename box
    // (RecordFound -1); false when the table could not be read (said so).
    bool SearchDB();

    QLabel* lblTitle;
    QLabel* Label2;
    QGroupBox* Frame1;
    QLabel* Label3;
    QGroupBox* Frame4;  // save layout
    QLabel* Label6;
    QLabel* lblNewNmPrompt;
    QLineEdit* txtNewNm;
    QGroupBox* Frame2;  // delete layout
    QLabel* Label5;
    QGroupBox* Frame3;
    QLabel* Label4;
    QLabel* lblPropType;  // hidden: the record kind handed in
    QPushButton* cmdDBMess1;
    QPushButton* cmdDBMess2;
    QPushButton* cmdDBMess3;
    QPushButton* cmdDBMessCanc;
    QPushButton* cmdDBOpHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Ends the dialog and hands the mode to the confirmation dialog.
    void GoOn();

    InputWindowLink window_;
};
