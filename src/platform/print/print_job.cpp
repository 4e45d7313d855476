#include "platform/print/print_job.h"

#include <QBuffer>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/print/print_queue.h"
#include "platform/print/printer.h"
#include "platform/files/whole_file.h"

namespace {
QPrinter*& PrinterOverride()
{
    static QPrinter* given = nullptr;
    return given;
}

void ReportUnopened(const QString& what)
{
    MsgBox((what + QStringLiteral(" Nothing was printed.")).toStdString(), vbOKOnly | vbExclamation, "Print");
}

void ReportRefused(const QPrinter& system)
{
    MsgBox(QStringLiteral("The print job on the printer \"%1\" failed: the printer or its print system did not "
                          "accept the document, so it may not print, or not in full.")
               .arg(system.printerName())
               .toStdString(),
           vbOKOnly | vbExclamation, "Print");
}

// A queue whose scheduler does not take the job, with the scheduler's words.
void ReportNotAccepted(const QPrinter& system, const QString& what, const QString& reason)
{
    MsgBox(QStringLiteral("The printer \"%1\" %2. Nothing was printed.\n\nIts print system says: %3")
               .arg(system.printerName(), what, reason)
               .toStdString(),
           vbOKOnly | vbExclamation, "Print");
}

// Why the scheduler refused the job Qt sent, with the queue's own reason
// where it gives one.
QString SentJobRefusal(const QString& printerName)
{
    QString refusal = LastRequestRefusal();
    if (refusal.isEmpty()) {
        return {};
    }
    const PrintQueueState queue = AskPrintQueue(printerName);
    if (queue.known && !queue.reason.isEmpty() && !refusal.contains(queue.reason)) {
        refusal += QStringLiteral(" (%1)").arg(queue.reason);
    }
    return refusal;
}

// Where the printer shows a job it gave up between its calls.
bool InError(const QPrinter& system)
{
    const QPrinter::PrinterState state = system.printerState();
    return state == QPrinter::Error || state == QPrinter::Aborted;
}

// A PDF file: made in memory and written as a whole, so a job that fails (a
// full disk, a folder that cannot be written) keeps the earlier file.
PrintOutcome PrintToPdfFile(const QString& fileName, const std::function<bool()>& printPages)
{
    HourglassGuard hourglass;
    const auto unwritable = [&](const QString& error) {
        const QString reason = error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error);
        hourglass.release();
        ReportUnopened(QStringLiteral("The PDF file \"%1\" could not be written%2; a file of that name from "
                                      "before is left as it was.")
                           .arg(fileName, reason));
        return PrintOutcome::Failed;
    };
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&document);
        pdf.setResolution(1200);
        pdf.setPageLayout(PdfPageLayout());
        pdf.setCreator(QStringLiteral("Kesmo"));
        if (!ThePrinter().Begin(pdf)) {
            return unwritable(QString());
        }
        const bool printed = printPages();
        const bool ended = ThePrinter().EndDoc();
        if (!printed) {
            return PrintOutcome::NothingPrinted;
        }
        if (!ended) {
            return unwritable(QString());
        }
    }
    const FileWriteOutcome written = WriteFileAtomically(fileName, document.data());
    if (!written.ok) {
        return unwritable(written.error);
    }
    return PrintOutcome::Printed;
}
}  // namespace

void SetPrinterOverride(QPrinter* printer) { PrinterOverride() = printer; }
void ClearPrinterOverride() { PrinterOverride() = nullptr; }

QPageLayout PdfPageLayout()
{
    const QPageSize paper(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                            : QPageSize::A4);
    // The widest report line (a page label at column 116) ends 7.8 inches
    // from the printable area's left; A4 leaves room for 5 mm on either side.
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

PrintOutcome PrintOnPrinter(QPrinter& system, const std::function<bool()>& printPages)
{
    HourglassGuard hourglass;
    // Qt tells nothing of what the print system answers to a job: its
    // scheduler is asked whether the queue takes jobs before the job is made,
    // and what it answered once the job was sent.
    const PrintQueueState queue = AskPrintQueue(system.printerName());
    if (queue.known && !queue.accepting) {
        hourglass.release();
        ReportNotAccepted(system, QStringLiteral("does not accept print jobs now"),
                          queue.reason.isEmpty() ? QStringLiteral("not accepting jobs") : queue.reason);
        return PrintOutcome::Failed;
    }
    Printer& printer = ThePrinter();
    if (!printer.Begin(system) || InError(system)) {
        printer.EndDoc();
        hourglass.release();
        ReportUnopened(QStringLiteral("The printer \"%1\" could not be opened.").arg(system.printerName()));
        return PrintOutcome::Failed;
    }
    if (!printPages()) {
        system.abort();
        printer.EndDoc();
        return PrintOutcome::NothingPrinted;
    }
    // The job is only printed once the printer took it whole: every page,
    // and the end, which hands it to the print system.
    const bool refusedOnTheWay = InError(system);
    const bool ended = printer.EndDoc();
    if (refusedOnTheWay || !ended || InError(system)) {
        hourglass.release();
        ReportRefused(system);
        return PrintOutcome::Failed;
    }
    // The queue may have stopped taking jobs while the document was made.
    if (queue.known) {
        const QString refusal = SentJobRefusal(system.printerName());
        if (!refusal.isEmpty()) {
            hourglass.release();
            ReportNotAccepted(system, QStringLiteral("did not accept the print job"), refusal);
            return PrintOutcome::Failed;
        }
    }
    return PrintOutcome::Printed;
}

PrintOutcome PrintJob(const QString& proposedPdfName, const std::function<bool()>& printPages, QWidget* parent)
{
    if (QPrinter* given = PrinterOverride()) {
        return PrintOnPrinter(*given, printPages);
    }
    QPrinter system(QPrinter::HighResolution);
    const PrintOutcome chosen = ChoosePrintTarget(system, parent, proposedPdfName);
    if (chosen != PrintOutcome::Printed) {
        return chosen;
    }
    if (system.outputFormat() == QPrinter::PdfFormat) {
        return PrintToPdfFile(system.outputFileName(), printPages);
    }
    return PrintOnPrinter(system, printPages);
}
