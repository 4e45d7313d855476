// The print dialog: the simulation ID and comments as they go on paper, the
// date tick, and which documents to print (the report's tables, the process
// diagram, the charts). Print and Cancel hide it; New Simulation unloads it.
//
// The report itself is printed by PrintSim and its sections, one file each.
#pragma once

#include <array>
#include <functional>

#include "platform/widgets/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPrint : public KForm {
    Q_OBJECT
public:
    frmPrint();

    void Form_Load() override;
    void chkDate_Click();
    void cmdPS_Print_Click();
    void cmdPS_Canc_Click();
    void cmdPS_Help_Click();

    // The whole simulation report on ThePrinter()'s open job; the job is
    // ended by the caller. ScenarioIndex is back on the emission to air after it.
    void PrintSim();
    // The diagram and chart pages on ThePrinter()'s open job; false when
    // nothing was printed.
    bool PrintDiag();
    bool PrintCharts();

    // The report's sections, each entered at the start of a line in Arial
    // 10 pt upright (PrintChem at 12 pt) and left the same way.
    void PrintChem();
    void PrintEnvProp();
    void PrintTransVel();
    void PrintIndivProcess();
    void PrintMassBalance();
    void PrintFugacity();
    void PrintPhaseProp();
    void PrintReact();
    void PrintIntermedia();

    QLabel* lblTitle;
    std::array<QLabel*, 2> lblName{};
    QGroupBox* Frame3;
    QLineEdit* Text2;  // simulation ID
    QGroupBox* Frame1;
    QLineEdit* Text1;  // comments
    QGroupBox* Frame4;
    QCheckBox* chkDate;
    QLineEdit* Text3;  // date and time of loading
    QGroupBox* Frame2;
    std::array<QCheckBox*, 3> chkPrint{};  // tables, diagram, charts
    QPushButton* cmdPS_Print;
    QPushButton* cmdPS_Canc;
    QPushButton* cmdPS_Help;

private:
    void PrintReportHeading();
    void StartPage(const QString& label);
    // Prints one ticked document as its own job; true when it was printed.
    bool PrintOneDocument(const QString& proposedPdfName, const char* notPrintedText,
                          const std::function<bool()>& printPages);
};
