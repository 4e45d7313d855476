// The sink the windows report workflow events to: a window on its own reports
// into nothing, a connected listener hears every event in order, and a
// listener that connects another one while it runs finishes its own report.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "workflow/workflow_events.h"

namespace {

using Heard = std::vector<WorkflowEvent>;

class WorkflowEventsTest : public ::testing::Test {
protected:
    void TearDown() override { WorkflowEvents::Connect({}); }
};

TEST_F(WorkflowEventsTest, ReachesOnlyTheConnectedListenerInOrder)
{
    WorkflowEvents::Connect({});
    WorkflowEvents::Report(WorkflowEvent::IdAccepted);  // nobody listens: nothing happens

    Heard first;
    Heard second;
    WorkflowEvents::Connect([&first](WorkflowEvent event) { first.push_back(event); });
    WorkflowEvents::Report(WorkflowEvent::IdAccepted);
    WorkflowEvents::Report(WorkflowEvent::ChemicalAccepted);
    WorkflowEvents::Connect([&second](WorkflowEvent event) { second.push_back(event); });
    WorkflowEvents::Report(WorkflowEvent::EnvironmentCancelled);
    WorkflowEvents::Connect({});
    WorkflowEvents::Report(WorkflowEvent::Computed);

    EXPECT_EQ(first, (Heard{WorkflowEvent::IdAccepted, WorkflowEvent::ChemicalAccepted}));
    EXPECT_EQ(second, Heard{WorkflowEvent::EnvironmentCancelled});
}

TEST_F(WorkflowEventsTest, ListenerThatConnectsAnotherFinishesItsOwnReport)
{
    Heard heard;
    // Captured by value and long enough to live on the heap: replacing the
    // running listener under it would leave this text freed while it is read.
    const std::string name(64, 'A');
    std::string seenName;
    WorkflowEvents::Connect([&heard, &seenName, name](WorkflowEvent event) {
        WorkflowEvents::Connect([&heard](WorkflowEvent later) { heard.push_back(later); });
        seenName = name;
        heard.push_back(event);
    });

    WorkflowEvents::Report(WorkflowEvent::NewSimulation);
    WorkflowEvents::Report(WorkflowEvent::IdAccepted);

    EXPECT_EQ(seenName, name);
    EXPECT_EQ(heard, (Heard{WorkflowEvent::NewSimulation, WorkflowEvent::IdAccepted}));
}

}  // namespace
