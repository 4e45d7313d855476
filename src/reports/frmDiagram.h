// The process diagram window: the drawing of the emission case with the
// run's amounts, transfers and losses laid over it; Air and Water switch.
#pragma once

#include <array>

#include "platform/widgets/form.h"
#include "reports/diagram_labels.h"

class DiagramCanvas;
class QGroupBox;
class QPushButton;
class QRadioButton;

class frmDiagram : public KForm, public DiagramLabels {
    Q_OBJECT
public:
    frmDiagram();
    void Form_Load() override;

    void optCDT_Click(int index);
    void LoadDiagAir();
    void LoadDiagWater();
    void cmdDiag_OK_Click();
    void cmdDiag_Help_Click();

    DiagramCanvas* canvas;
    QGroupBox* frlrtmedia;
    std::array<QRadioButton*, 2> optCDT;
    QPushButton* cmdDiag_OK;
    QPushButton* cmdDiag_Help;

private:
    void LoadCase(int scenario);
};
