/*
 * Prints through a callback that draws the pages on ThePrinter. PrintJob lets the user choose a
 * target. A printer target goes to PrintOnPrinter; a PDF is drawn by a QPdfWriter into a
 * QSaveFile, so the named file changes only on commit. A callback result of false means nothing is
 * printed: the printer job is aborted or the file writing cancelled, with no message. Failures to
 * open or finish show a message box and give Failed.
 */
#include "platform/print_job.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <memory>

#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace {
void ReportUnopened(const QString& what)
{
    MsgBox((what + QStringLiteral(" Nothing was printed.")).toStdString(), vbOKOnly | vbExclamation, "Print");
}

}  // namespace

QPageLayout PdfPageLayout()
{
    // US imperial locales get Letter paper, and all others get A4.
    const QPageSize paper(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                            : QPageSize::A4);
    // The widest report line (a page label at column 116) ends 7.8 inches
    // from the printable area's left; A4 leaves room for 5 mm on either side.
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

PrintOutcome PrintOnPrinter(QPrinter& system, const std::function<bool()>& printPages)
{
    HourglassGuard hourglass;
    Printer& printer = ThePrinter();
    if (!printer.Begin(system)) {
        hourglass.release();
        ReportUnopened(QStringLiteral("The printer \"%1\" could not be opened.").arg(system.printerName()));
        return PrintOutcome::Failed;
    }
    if (!printPages()) {
        system.abort();
        printer.EndDoc();
        return PrintOutcome::NothingPrinted;
    }
    // The job is only printed once the printer took it whole.
    const bool ended = printer.EndDoc();
    // Either a failed end or the printer's error state counts as failure.
    if (!ended || system.printerState() == QPrinter::Error) {
        hourglass.release();
        MsgBox(QStringLiteral("The print job on the printer \"%1\" failed at its end: the printer or its spooler did "
                              "not take the document, so it may not print.")
                   .arg(system.printerName())
                   .toStdString(),
               vbOKOnly | vbExclamation, "Print");
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

PrintOutcome PrintJob(const QString& proposedPdfName, const std::function<bool()>& printPages, QWidget* parent)
{
    QPrinter system(QPrinter::HighResolution);
    const PrintOutcome chosen = ChoosePrintTarget(system, parent, proposedPdfName);
    if (chosen != PrintOutcome::Printed) {
        return chosen;
    }
    HourglassGuard hourglass;

    // For a real printer this guard lets go, since PrintOnPrinter keeps its own.
    if (system.outputFormat() != QPrinter::PdfFormat) {
        hourglass.release();
        return PrintOnPrinter(system, printPages);
    }

    // A PDF file: written aside and put in place once complete.
    const QString fileName = system.outputFileName();
    QSaveFile file(fileName);
    const auto unwritable = [&] {
        hourglass.release();
        ReportUnopened(QStringLiteral("The PDF file \"%1\" could not be written.").arg(fileName));
        return PrintOutcome::Failed;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return unwritable();
    }
    bool printed = false;
    {
        // The writer lives only in this block, so it is destroyed before the file is cancelled or
        // committed.
        QPdfWriter pdf(&file);
        pdf.setResolution(1200);
        pdf.setPageLayout(PdfPageLayout());
        pdf.setCreator(QStringLiteral("Kesmo"));
        if (!ThePrinter().Begin(pdf)) {
            file.cancelWriting();
            return unwritable();
        }
        printed = printPages();
        // A failed end matters only when the callback printed; otherwise the file is cancelled
        // below anyway.
        if (!ThePrinter().EndDoc() && printed) {
            file.cancelWriting();
            return unwritable();
        }
    }
    if (!printed) {
        file.cancelWriting();
        return PrintOutcome::NothingPrinted;
    }
    // Commit puts the complete file in place of the named one, and a failure is reported like any
    // unwritable file.
    if (!file.commit()) {
        return unwritable();
    }
    return PrintOutcome::Printed;
}
