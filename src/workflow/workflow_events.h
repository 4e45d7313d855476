// Where the windows report what the user did, without knowing who listens:
// the main window connects itself when it loads. With nothing connected (a
// window on its own) a report goes nowhere.
#pragma once

#include <functional>

#include "workflow/workflow.h"

class WorkflowEvents {
public:
    using Sink = std::function<void(WorkflowEvent)>;

    // Replaces the sink; an empty one disconnects.
    static void Connect(Sink sink);
    static void Report(WorkflowEvent event);
};
