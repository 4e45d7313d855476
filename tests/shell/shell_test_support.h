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

class ShellTest : public ModelGuiTest {
protected:
    void SetUp() override
    {
        ModelGuiTest::SetUp();
        // These tests predate the strict queue and check `boxes` themselves.
        failOnUnexpectedBox = false;
    }
};
