// The result charts window: one bar chart at a time, of the quantity and
// emission case chosen by the two option groups.
#pragma once

#include <array>

#include "platform/widgets/form.h"

class QChartView;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmCharts : public KForm {
    Q_OBJECT
public:
    frmCharts();
    void Form_Load() override;

    void optLRTmedia_Click(int index);
    void OptResult_Click(int index);
    // Redraws the visible chart from the options and ScenarioIndex.
    void LoadChart();
    void cmd_OK_Click();
    void cmd_Help_Click();

    QLabel* lblTitle;
    QGroupBox* Frame3;
    QLabel* lblchem;
    QGroupBox* Frame4;
    QLabel* lblenv;
    QGroupBox* fmLRTmedia;
    std::array<QRadioButton*, 2> optLRTmedia;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 4> OptResult;
    std::array<QChartView*, 2> ChartL3;  // the category chart, the percent chart
    QPushButton* cmd_OK;
    QPushButton* cmd_Help;
};
