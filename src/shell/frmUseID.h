// The simulation ID dialog: the first input step. Any text is accepted, also
// none; OK is the only way out. Hidden, not unloaded, on OK, so the texts
// stay until New Simulation unloads it.
#pragma once

#include "platform/widgets/form.h"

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
    // Up and Down between the two boxes and on to OK; true when the key was
    // used here, false to let the box have it.
    bool txtUserName_KeyDown(int keyCode);
    bool Text1_KeyDown(int keyCode);

    QLabel* lblUseID;  // title strip
    QLabel* lblUserName;
    QLineEdit* txtUserName;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* cmdUseOK;
    QPushButton* cmdHelp;

protected:
    // Passes the boxes' key presses to their KeyDown handlers.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
