// The new-environment dialog: a name and every value of the four pages,
// checked like the environment window's and handed over to it on OK. It
// never touches the database; loaded afresh, empty, at every opening.
#pragma once

#include "env_entry_form.h"

class QPushButton;

class frmNewEP : public EnvEntryForm {
    Q_OBJECT
public:
    frmNewEP();

    void Form_Load() override;
    void cmdEP_OK_Click();
    void cmdEP_Canc_Click();
    void cmdEP_Help_Click();
    void CheckEnvName();
    // Writes the entries into the environment window and its area cells.
    void UpdateEnvProp();

    QLabel* lblNameCaption;
    QLineEdit* txtNewEnv;
    QPushButton* cmdEP_OK;
    QPushButton* cmdEP_Canc;
    QPushButton* cmdEP_Help;

protected:
    QWidget* ArrowTarget(QWidget* box, bool up) override;
};
