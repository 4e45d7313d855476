#include "workflow/workflow_events.h"

#include <utility>

namespace {
WorkflowEvents::Sink& ConnectedSink()
{
    static WorkflowEvents::Sink sink;
    return sink;
}
}  // namespace

void WorkflowEvents::Connect(Sink sink) { ConnectedSink() = std::move(sink); }

void WorkflowEvents::Report(WorkflowEvent event)
{
    // A copy: the listener may connect another sink while it runs.
    const Sink sink = ConnectedSink();
    if (sink) {
        sink(event);
    }
}
