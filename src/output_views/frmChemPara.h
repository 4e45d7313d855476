// The chemical parameters window: the chemical of the computed simulation as
// the computation used it. A type-1 chemical is shown on three pages, a type-2
// or type-3 chemical on two; half-lives in hours or days. Built anew at every
// opening and unloaded by OK.
#pragma once

#include "output_views/option_pair.h"
#include "platform/widgets/form.h"

class FlexGrid;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

class frmChemPara : public KForm {
    Q_OBJECT
public:
    frmChemPara();

    void Form_Load() override;
    // Each lays out and fills the grids of the chemical's type only.
    void LoadChemProps();
    void LoadHalfLives();
    void LoadGrdPartCoef();
    // The half-life column and its unit cell.
    void LoadHours();
    void LoadDays();
    void optTime_Click(int Index);
    void optHLtime_Click(int Index);
    void cmdCP_OK_Click();
    void cmdCP_Help_Click();

    QLabel* lblTitle;
    QGroupBox* fmChemName;
    QLabel* lblChemName;
    QTabWidget* tabType1;
    QTabWidget* tabType23;
    QPushButton* cmdCP_OK;
    QPushButton* cmdCP_Help;

    FlexGrid* grdChemProp;
    FlexGrid* grdKow;
    FlexGrid* grdPartCoef;
    FlexGrid* grdHalfLives;
    QGroupBox* frTime;
    OptionPair optTime;

    FlexGrid* grdChemPropT23;
    FlexGrid* grdPartCoefT23;
    FlexGrid* grdHalfLivesT23;
    QGroupBox* fmHLtime;
    OptionPair optHLtime;

protected:
    // The close box, where the desktop shows one, does what OK does.
    void closeEvent(QCloseEvent* event) override;

private:
    void writeHalfLives(bool days);
};
