// The shell tests' fixture: a fresh program for each test.
#pragma once

#include "shell/frmMain.h"
#include "support/model_gui_test.h"

// Puts the main window where the three input steps and a run would leave it,
// without the windows behind them.
inline void ReportComputed(frmMain& main)
{
    for (WorkflowEvent event : {WorkflowEvent::IdAccepted, WorkflowEvent::ChemicalAccepted,
                                WorkflowEvent::EnvironmentAccepted, WorkflowEvent::Computed}) {
        main.Report(event);
    }
}

// Every message box a shell test meets is queued in `answers`.
using ShellTest = ModelGuiTest;
