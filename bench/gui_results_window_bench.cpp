// From "Results" pressed on the main window to the results window shown with
// all six pages filled, for a computed run.
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>

#include "model/model_fixtures.h"
#include "output_views/frmResults.h"
#include "shell/frmMain.h"

namespace {

void BM_ResultsPressedToWindowFilled(benchmark::State& state)
{
    frmMain& main = Form<frmMain>();
    ModelState& m = Model();
    fixtures::RegionalEnvironment(m);
    fixtures::Type1Chemical(m);
    m.ChemName = "Benchmark chemical";
    m.EnvName = "Benchmark region";
    RunModel(m);
    ConvertTimeUnits(m);
    CalcDisplayUnits(m);
    for (WorkflowEvent event : {WorkflowEvent::IdAccepted, WorkflowEvent::ChemicalAccepted,
                                WorkflowEvent::EnvironmentAccepted, WorkflowEvent::Computed}) {
        main.Report(event);
    }

    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Clock::time_point start;
        double seconds = 0;
        // Runs once the modal window is up, filled and shown.
        QTimer::singleShot(0, [&] {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            Form<frmResults>().cmdRE_OK->click();
        });
        start = Clock::now();
        main.cmdResults->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.SetIterationTime(seconds);
    }
    FormRegistry::unloadAll();
}

BENCHMARK(BM_ResultsPressedToWindowFilled)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
