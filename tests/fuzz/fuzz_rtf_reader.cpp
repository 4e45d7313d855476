// Fuzzes the RTF reader: no input crashes it, hangs it or trips a sanitizer,
// and an input it refuses leaves the document empty.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdlib>

#include "fuzz/fuzz_driver.h"
#include "platform/help_reader/rtf_reader.h"

namespace {

// The document starts with the text "before". A refused input that leaves the old text behind
// fails as well as one that adds text.
void FuzzOne(std::string_view input)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("before"));
    // The byte array is built with an explicit size, so the zero byte among the driver's tokens
    // reaches the reader instead of ending the input.
    const RtfReadResult result = ReadRtf(QByteArray(input.data(), qsizetype(input.size())), document);
    if (!result.ok && !document.isEmpty()) {
        std::fprintf(stderr, "fuzz: a refused input left text in the document\n");
        std::abort();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication is created, so the fuzzer runs without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt is given only the program name, which leaves count and first for fuzz::Run.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // The seeds cover tables, destinations, Unicode with a skip count, pictures, named symbols, an
    // unclosed group and plain text.
    return fuzz::Run(argc, argv,
                     {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                      "\\pard\\qc\\f0\\fs20\\b Title\\b0\\par\\cf1 red \\'e9 \\u8364? \\tab x\\line y}",
                      "{\\rtf1 {\\*\\generator x}{\\info{\\title t}}\\pard\\li720\\sb120 text\\par}",
                      "{\\rtf1\\uc2 \\u8212 ab {\\pict\\pngblip 0123}\\super 2\\nosupersub\\ul u\\ulnone}",
                      "{\\rtf1 \\ldblquote q\\rdblquote  \\bullet \\emdash \\endash \\~ \\- \\_}", "{\\rtf1", "plain"},
                     FuzzOne);
}
