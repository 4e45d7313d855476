/*
 * Turns each workflow event into a state change and the button that takes the focus next. The
 * input step rises only through Reach, except on NewSimulation, which resets it to Start. The
 * outputs flag is set only by Computed and cleared by InputOpened, ComputeFailed and
 * NewSimulation. After a run the focus moves through ChemParam, EnvParam, Results, Diag and
 * Charts, then stays.
 */
#include "workflow/workflow.h"

void Workflow::Reach(WorkflowStep step)
{
    // Accepting an earlier step again keeps the later ones: their entries
    // are still in the model.
    if (step > step_) {
        step_ = step;
    }
}

MainButton Workflow::Apply(WorkflowEvent event)
{
    switch (event) {
    case WorkflowEvent::InputOpened:
        outputs_ = false;
        return MainButton::None;
    case WorkflowEvent::IdAccepted:
        Reach(WorkflowStep::IdGiven);
        return MainButton::ChemP;
    case WorkflowEvent::ChemicalAccepted:
        Reach(WorkflowStep::ChemicalGiven);
        return MainButton::EnvP;
    case WorkflowEvent::ChemicalCancelled:
        // A cancel keeps the step; the focus moves on to Environmental Properties only when the
        // chemical step was accepted before.
        return chemicalChecked() ? MainButton::EnvP : MainButton::None;
    case WorkflowEvent::EnvironmentAccepted:
        Reach(WorkflowStep::Ready);
        return MainButton::RunSm;
    case WorkflowEvent::EnvironmentCancelled:
        return MainButton::None;
    case WorkflowEvent::Computed:
        outputs_ = true;
        return MainButton::ChemParam;
    case WorkflowEvent::ComputeFailed:
        outputs_ = false;
        return MainButton::RunSm;
    case WorkflowEvent::ChemParamClosed:
        return MainButton::EnvParam;
    case WorkflowEvent::EnvParamClosed:
        return MainButton::Results;
    case WorkflowEvent::ResultsClosed:
        return MainButton::Diag;
    case WorkflowEvent::DiagramClosed:
        return MainButton::Charts;
    case WorkflowEvent::ChartsClosed:
        return MainButton::None;
    case WorkflowEvent::PrintClosed:
        return MainButton::File;
    case WorkflowEvent::FileSaved:
        return MainButton::About;
    case WorkflowEvent::AboutClosed:
        return MainButton::Help;
    case WorkflowEvent::NewSimulation:
        step_ = WorkflowStep::Start;
        outputs_ = false;
        return MainButton::UseID;
    case WorkflowEvent::NewSimulationCancelled:
        return MainButton::Print;
    }
    // Reached only for a value outside the enum's named cases.
    return MainButton::None;
}
