// The main window's workflow: which steps the user has accepted, whether the
// outputs of a run are available, and where the keyboard goes next. Qt-free;
// frmMain shows it on its buttons and step marks.
#pragma once

// The input steps accepted so far, in workflow order.
enum class WorkflowStep { Start, IdGiven, ChemicalGiven, Ready };

// The main window's buttons that take the focus after an event.
enum class MainButton {
    None,
    UseID,
    ChemP,
    EnvP,
    RunSm,
    ChemParam,
    EnvParam,
    Results,
    Diag,
    Charts,
    Print,
    File,
    About,
    Help,
};

enum class WorkflowEvent {
    InputOpened,  // Simulation ID, Chemical or Environmental Properties pressed
    IdAccepted,
    ChemicalAccepted,
    ChemicalCancelled,
    EnvironmentAccepted,
    EnvironmentCancelled,
    Computed,
    ComputeFailed,
    ChemParamClosed,
    EnvParamClosed,
    ResultsClosed,
    DiagramClosed,
    ChartsClosed,
    PrintClosed,
    FileSaved,
    AboutClosed,
    NewSimulation,
    NewSimulationCancelled,
};

class Workflow {
public:
    // Moves to the state after the event; returns the button that takes the
    // focus (None: the focus stays where it is).
    MainButton Apply(WorkflowEvent event);

    WorkflowStep step() const { return step_; }
    // The output windows and the simulation tools: only after a run that
    // completed, and until an input step is opened again.
    bool outputsEnabled() const { return outputs_; }

    bool idEnabled() const { return true; }
    bool chemicalEnabled() const { return step_ >= WorkflowStep::IdGiven; }
    bool environmentEnabled() const { return step_ >= WorkflowStep::ChemicalGiven; }
    bool computeEnabled() const { return step_ >= WorkflowStep::Ready; }
    // The step marks: the pointer beside Simulation ID until it is given.
    bool idChecked() const { return step_ >= WorkflowStep::IdGiven; }
    bool chemicalChecked() const { return step_ >= WorkflowStep::ChemicalGiven; }
    bool environmentChecked() const { return step_ >= WorkflowStep::Ready; }

private:
    void Reach(WorkflowStep step);

    WorkflowStep step_ = WorkflowStep::Start;
    bool outputs_ = false;
};
