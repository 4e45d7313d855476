/*
 * Decides where a print goes and prints text documents. ChoosePrintTarget points a QPrinter at the
 * default or first available printer. When there is no printer, or a responder is installed, it
 * points it at a PDF file from AskPdfFileName. AskPdfFileName takes a name from the responder or a
 * save dialog, adds a missing ".pdf", asks before replacing a file and remembers the folder for
 * the next proposal. PrintDocument picks the target, prints under the hourglass and reports a
 * printer or file that would not open.
 */
#include "platform/document_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "platform/hourglass.h"
#include "platform/msgbox.h"

namespace {
PdfFileResponder& responder()
{
    // The one installed responder, shared by every call; an empty function means none is
    // installed.
    static PdfFileResponder installed;
    return installed;
}

QPrinterInfo SystemPrinter()
{
    // Falls back to the first available printer; the result is null only when the system lists
    // none.
    QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (!all.isEmpty()) {
            printer = all.first();
        }
    }
    return printer;
}

QString& LastPdfFolder()
{
    // Starts at the home folder and afterwards follows the folder of the last accepted PDF name.
    static QString folder = QDir::homePath();
    return folder;
}

const char* const PdfDialogTitle = "Print to PDF File";

void ReportUnopened(const QPrinter& printer)
{
    // The message names the file for PDF output and the printer otherwise.
    const QString what = printer.outputFormat() == QPrinter::PdfFormat
                             ? QStringLiteral("The PDF file \"%1\" could not be written.").arg(printer.outputFileName())
                             : QStringLiteral("The printer \"%1\" could not be opened.").arg(printer.printerName());
    MsgBox((what + QStringLiteral(" Nothing was printed.")).toStdString(), vbOKOnly | vbExclamation, "Print");
}
}  // namespace

void SetPdfFileResponder(PdfFileResponder r) { responder() = std::move(r); }
void SetPdfFileResponder(std::function<QString()> r)
{
    // Wraps a responder that takes no argument, so the proposed name is dropped.
    responder() = [r = std::move(r)](const QString&) { return r(); };
}
void ClearPdfFileResponder() { responder() = nullptr; }

QString AskPdfFileName(QWidget* parent, const QString& proposedPdfName)
{
    // Repeats until a name is accepted or none is given; declining to replace a file asks for a
    // name again.
    for (;;) {
        const QString proposed = QDir(LastPdfFolder()).filePath(proposedPdfName);
        // The overwrite question is ours, so that it is asked the same way
        // whoever supplies the name.
        QString name = responder() ? responder()(proposed)
                                   : QFileDialog::getSaveFileName(parent, QString::fromLatin1(PdfDialogTitle), proposed,
                                                                  QStringLiteral("PDF files (*.pdf)"), nullptr,
                                                                  QFileDialog::DontConfirmOverwrite);
        if (name.isEmpty()) {
            return {};
        }
        // "report" becomes "report.pdf" and "report.txt" stays as it is, so the existence check
        // below looks at the name actually written.
        if (QFileInfo(name).suffix().isEmpty()) {
            name += QStringLiteral(".pdf");
        }
        const QFileInfo chosen(name);
        if (chosen.exists()) {
            const QString question =
                QStringLiteral("The file \"%1\" already exists.\nDo you want to replace it?").arg(chosen.fileName());
            if (MsgBox(question.toStdString(), vbOKCancel | vbExclamation, PdfDialogTitle) != vbOK) {
                continue;  // name another file
            }
        }
        // Only an accepted name moves the folder that the next proposal starts in.
        LastPdfFolder() = chosen.absolutePath();
        return name;
    }
}

PrintOutcome ChoosePrintTarget(QPrinter& printer, QWidget* parent, const QString& proposedPdfName)
{
    // With a responder installed, system printers are not even looked up, so output always goes to
    // a PDF file.
    const QPrinterInfo system = responder() ? QPrinterInfo() : SystemPrinter();
    if (!system.isNull()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(system.printerName());
        return PrintOutcome::Printed;
    }
    const QString file = AskPdfFileName(parent, proposedPdfName);
    if (file.isEmpty()) {
        return PrintOutcome::Cancelled;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return PrintOutcome::Printed;
}

PrintOutcome PrintDocument(const QTextDocument& document, const QTextDocumentFragment& selection,
                           QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    if (ChoosePrintTarget(printer, parent) == PrintOutcome::Cancelled) {
        return PrintOutcome::Cancelled;
    }
    {
        // Scoped so that the pointer is restored before any message box below appears.
        HourglassGuard hourglass;
        if (selection.isEmpty()) {
            document.print(&printer);
        } else {
            // A selection is printed from a scratch document holding only that fragment, in the
            // source document's default font.
            QTextDocument part;
            part.setDefaultFont(document.defaultFont());
            QTextCursor(&part).insertFragment(selection);
            part.print(&printer);
        }
    }
    // The document prints nothing when its painter cannot begin; the printer
    // keeps the error.
    if (printer.printerState() == QPrinter::Error) {
        ReportUnopened(printer);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}
