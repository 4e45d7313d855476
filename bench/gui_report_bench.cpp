// Speed of the whole simulation report (7 pages, with water) printed to a
// PDF file through the print dialog.
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "model/model.h"
#include "model/model_fixtures.h"
#include "platform/print/document_printer.h"
#include "platform/widgets/msgbox.h"
#include "reports/frmPrint.h"

namespace {

void BM_ReportToPdf(benchmark::State& state)
{
    ModelState& m = Model();
    // A default state, then messages, a regional environment with water body and plants, a type-1
    // chemical and one run.
    m = ModelState{};
    InitMessages(m.Messages);
    fixtures::RegionalEnvironment(m, fixtures::WaterBody::Present, fixtures::Plants::Present);
    fixtures::Type1Chemical(m);
    RunModel(m);
    m.DegreeSign = "\u00B0";
    m.SquaredSign = "\u00B2";
    m.CubedSign = "\u00B3";
    m.MicroSign = "\u00B5";
    m.ChemName = "Benchmark chemical";
    m.EnvName = "Benchmark environment";

    QTemporaryDir folder;
    const QString pdf = folder.filePath("Sim report.pdf");
    // The PDF file name comes from this responder instead of a dialog; pdf lives until after the
    // responder is cleared.
    SetPdfFileResponder([&pdf] { return pdf; });
    // The file of the run before is replaced.
    SetMsgBoxResponder([](const MsgBoxCall&) { return int(vbOK); });

    frmPrint& dialog = Form<frmPrint>();
    // The first print box is checked before the loop, so every Print makes the same choice.
    dialog.chkPrint[0]->setChecked(true);
    for (auto _ : state) {
        dialog.cmdPS_Print_Click();
    }
    // The byte count is the size of the file left by the last iteration.
    state.counters["bytes"] = double(QFileInfo(pdf).size());
    FormRegistry::unloadAll();
    ClearMsgBoxResponder();
    ClearPdfFileResponder();
}

BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
