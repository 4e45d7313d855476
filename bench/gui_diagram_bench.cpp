// The process diagram window filled, and the picture print pages to PDF.
#include <QCoreApplication>
#include <QPdfWriter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "model/model_fixtures.h"
#include "platform/widgets/form.h"
#include "platform/print/printer.h"
#include "reports/frmDiagram.h"
#include "reports/print_pictures.h"

namespace {
void ComputedSimulation()
{
    ModelState& m = Model();
    // The whole state is replaced by a default one, so results do not depend on benchmarks run
    // before.
    m = ModelState{};
    m.CubedSign = "\u00B3";
    m.MicroSign = "\u00B5";
    fixtures::RegionalEnvironment(m);
    fixtures::Type1Chemical(m);
    m.ChemName = "Naphthalene";
    m.EnvName = "Regional";
    // The run comes first, then the time-unit and display-unit conversions, in this order.
    RunModel(m);
    ConvertTimeUnits(m);
    CalcDisplayUnits(m);
}

// Loading the window builds it over its drawing and fills the air case.
void BM_DiagramWindowFilled(benchmark::State& state)
{
    ComputedSimulation();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Form<frmDiagram>());
        // Unloading and the deferred deletes stay out of the timing; sending DeferredDelete events
        // destroys any object left to deleteLater before the next load.
        state.PauseTiming();
        Unload<frmDiagram>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DiagramWindowFilled)->Unit(benchmark::kMillisecond);

// Switching the case refills every label and paints the drawing once.
void BM_DiagramCaseSwitchPainted(benchmark::State& state)
{
    ComputedSimulation();
    frmDiagram& window = Form<frmDiagram>();
    int scenario = 0;
    for (auto _ : state) {
        // Alternates 1, 0, 1, ... so each click selects the case not yet checked and the window
        // refills.
        scenario = 1 - scenario;
        window.optCDT[scenario]->click();
        // grab renders the window into a pixmap, which forces one paint.
        benchmark::DoNotOptimize(window.grab());
    }
    Unload<frmDiagram>();
}
BENCHMARK(BM_DiagramCaseSwitchPainted)->Unit(benchmark::kMillisecond);

// One body for both page printers, chosen at compile time by the function pointer.
template <bool (*PrintPages)(bool)>
void PrintBothPagesToPdf(benchmark::State& state)
{
    ComputedSimulation();
    QTemporaryDir dir;
    for (auto _ : state) {
        // A new writer per iteration over the same file path; EndDoc closes each document before
        // the next one starts.
        QPdfWriter writer(dir.filePath(QStringLiteral("pages.pdf")));
        ThePrinter().Begin(writer);
        PrintPages(true);
        ThePrinter().EndDoc();
    }
}

void BM_ChartPrintPages(benchmark::State& state) { PrintBothPagesToPdf<PrintChartPages>(state); }
void BM_DiagramPrintPages(benchmark::State& state) { PrintBothPagesToPdf<PrintDiagramPages>(state); }
BENCHMARK(BM_ChartPrintPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramPrintPages)->Unit(benchmark::kMillisecond);
}  // namespace
