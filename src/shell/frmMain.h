// The main window: the hub of the workflow. Three input steps, Compute, five
// output windows, the calculations document, the simulation tools and the
// program tools. Its buttons and step marks show the Workflow.
#pragma once

#include <QString>

#include "platform/widgets/form.h"
#include "workflow/workflow.h"

class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;

class frmMain : public KForm {
    Q_OBJECT
public:
    frmMain();

    // Also connects the main window to the workflow events the windows report.
    void Form_Load() override;

    // Places the six containers for the desktop size.
    void ResolutionDisplay();
    // The process-wide starting values.
    void ProgInitialize();

    void cmdUseID_Click();
    void cmdChemP_Click();
    void cmdEnvP_Click();
    void cmdRunSm_Click();
    void cmdChemParam_Click();
    void cmdEnvParam_Click();
    void cmdResults_Click();
    void cmdDiag_Click();
    void cmdCharts_Click();
    void cmdCalcs_Click();
    void cmdNewSm_Click();
    void cmdPrint_Click();
    void cmdAbout_Click();
    void cmdHelp_Click();
    void cmdQuit_Click();

    // What the user did, as the windows report it through WorkflowEvents: it
    // moves the workflow on, shows it and gives the focus to the next step.
    void Report(WorkflowEvent event);
    const Workflow& workflow() const { return workflow_; }
    QPushButton* ButtonFor(MainButton button) const;

    // The results file (frmMain_save.cpp).
    void cmdFile_Click();
    bool SaveFile(const QString& path);

    QGroupBox* fmInputs;
    QPushButton* cmdUseID;
    QPushButton* cmdChemP;
    QPushButton* cmdEnvP;
    QLabel* Image1;  // pointer, then check, beside Simulation ID
    QLabel* Image2;  // check beside Chemical Properties
    QLabel* Image3;  // check beside Environmental Properties
    QLabel* Image6;  // never shown: holds the check picture
    QLabel* Image7;  // never shown: holds the pointer picture

    QPushButton* cmdRunSm;

    QGroupBox* fmOutpt;
    QPushButton* cmdChemParam;
    QPushButton* cmdEnvParam;
    QPushButton* cmdResults;
    QPushButton* cmdDiag;
    QPushButton* cmdCharts;

    QGroupBox* fmCalc;
    QPushButton* cmdCalcs;

    QGroupBox* Frame3;
    QPushButton* cmdNewSm;
    QPushButton* cmdPrint;
    QPushButton* cmdFile;

    QGroupBox* Frame2;
    QPushButton* cmdAbout;
    QPushButton* cmdHelp;
    QPushButton* cmdQuit;

protected:
    // The close box ends the program without asking.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // Puts the workflow on the buttons and the step marks.
    void ShowWorkflow();

    Workflow workflow_;
};
