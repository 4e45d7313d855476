// The environment parameters window: the environment of the computed
// simulation as the model used it, inputs and what the computation derived
// from them, on three pages; residence times in hours or days. Built anew at
// every opening and unloaded by OK.
#pragma once

#include <array>

#include "output_views/option_pair.h"
#include "platform/widgets/form.h"

class FlexGrid;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

class frmEnvParam : public KForm {
    Q_OBJECT
public:
    frmEnvParam();

    void Form_Load() override;
    // One page each: dimensions; organic carbon and advection; transport velocities.
    void LoadEnvProp();
    void LoadOrgAdvect();
    void LoadGrdTransVel();
    // The residence-time unit: caption of its frame and its two cells.
    void optTime_Click(int Index);
    void cmdEP_OK_Click();
    void cmdEP_Help_Click();

    QLabel* lblTitle;
    QGroupBox* fmEnvName;
    QLabel* lblEnvName;
    QGroupBox* Frame1;
    QLabel* lblEnvTemp;
    QTabWidget* SSTab1;
    QPushButton* cmdEP_OK;
    QPushButton* cmdEP_Help;

    // Page 0, "Dimensions".
    FlexGrid* grdEnvProp;
    FlexGrid* grdAreaFractVeg;

    // Page 1, "Organic & Advection Parameters".
    QGroupBox* frOC;
    FlexGrid* grdOC;
    QGroupBox* frLipid;
    FlexGrid* grdLipid;
    QGroupBox* frVeg;
    FlexGrid* grdVeg;
    QGroupBox* Frame2;
    FlexGrid* grdVel;
    QGroupBox* frResTime;
    FlexGrid* grdResTime;
    QGroupBox* frTime;
    OptionPair optTime;

    // Page 2, "Transport Velocities".
    FlexGrid* grdTransVel;
    QLabel* lblPc;
    FlexGrid* grdScavenging;

protected:
    // The close box, where the desktop shows one, does what OK does.
    void closeEvent(QCloseEvent* event) override;
};
