// Shared by the output window tests: model states to show and the main
// window the output windows report to.
#pragma once

#include <string>

#include "model/model.h"
#include "model/model_fixtures.h"
#include "model_cells.h"
#include "shell/frmMain.h"
#include "support/model_gui_test.h"

// Every cell the output windows read holds a number that names it.
inline void FingerprintState(ModelState& m, int type)
{
    m = ModelState{};
    model_cells::OutputCells().Fingerprint(m);
    fixtures::Glyphs(m);
    m.ChemType = float(type);
    m.ChemName = "Fingerprint chemical";
    m.EnvName = "Fingerprint region";
}

// A chemical of the type in the regional environment, computed as Compute does.
inline void ComputedRun(ModelState& m, int type, fixtures::WaterBody water = fixtures::WaterBody::Present)
{
    m = ModelState{};
    fixtures::Glyphs(m);
    fixtures::RegionalEnvironment(m, water);
    switch (type) {
    case 1: fixtures::Type1Chemical(m); break;
    case 2: fixtures::Type2Chemical(m); break;
    default: fixtures::Type3Chemical(m); break;
    }
    m.ChemName = "Test chemical";
    m.EnvName = "Test region";
    fixtures::RunAsCompute(m);
}

// The main window after a run, its output buttons enabled.
inline frmMain& ComputedMainWindow()
{
    frmMain& main = Form<frmMain>();
    for (WorkflowEvent event : {WorkflowEvent::IdAccepted, WorkflowEvent::ChemicalAccepted,
                                WorkflowEvent::EnvironmentAccepted, WorkflowEvent::Computed}) {
        main.Report(event);
    }
    return main;
}

inline std::string Text(const QString& text) { return text.toStdString(); }
