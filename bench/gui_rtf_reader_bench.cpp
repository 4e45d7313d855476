// Speed of the rich-text reader on a large document whose format changes
// every few characters, as a help or calculations document may: read into a
// document that has a layout, as the viewers' documents do.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QTextDocument>

#include "platform/help_reader/rtf_reader.h"

namespace {

// About `bytes` of RTF: short runs in bold, italic, plain and a second
// font, with a paragraph now and then.
QByteArray ManyFormatChanges(qsizetype bytes)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\fs20 ";
    const char* const runs[] = {"\\b kow\\b0 ", "\\i Kaw\\i0 ", "\\f1 mol\\f0 ", "\\ul Pa\\ulnone ", "h "};
    for (int i = 0; rtf.size() < bytes; ++i) {
        rtf += runs[i % 5];
        if (i % 200 == 199) {
            rtf += "\\par\n";
        }
    }
    rtf += "}";
    return rtf;
}

void ReadManyFormatChanges(benchmark::State& state)
{
    const QByteArray rtf = ManyFormatChanges(state.range(0));
    for (auto _ : state) {
        QTextDocument document;
        document.documentLayout();
        benchmark::DoNotOptimize(ReadRtf(rtf, document).ok);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(ReadManyFormatChanges)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

