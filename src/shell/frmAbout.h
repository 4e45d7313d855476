// The About window: the product, its version, the model it computes and who
// makes it. Loaded by each "About..." and unloaded by Close.
#pragma once

#include "platform/widgets/form.h"

class QGroupBox;
class QLabel;
class QPushButton;

class frmAbout : public KForm {
    Q_OBJECT
public:
    frmAbout();

    void Form_Load() override;
    void cmdClose_Click();
    void CmdNFeat_Click();

    QGroupBox* Frame1;
    QLabel* imgIcon;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label7;
    QPushButton* CmdNFeat;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* cmdClose;
};
