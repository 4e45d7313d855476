// The simulation ID dialog: the first input step. Any text is accepted, also
// none; OK is the only way out. Hidden, not unloaded, on OK, so the texts
// stay until New Simulation unloads it.
#pragma once

#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmUseID : public KForm {
    Q_OBJECT
public:
    frmUseID();

    void Form_Load() override;
    void cmdUseOK_Click();
    void cmdHelp_Click();

    QLabel* lblUseID;  // title strip
    QLabel* lblUserName;
    QLineEdit* txtUserName;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* cmdUseOK;
    QPushButton* cmdHelp;

protected:
    // Up and Down move between the two boxes and on to OK.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
