/*
 * Picks where a print goes: the system's default printer, else the first one listed, else a PDF
 * file. The file name comes from a save dialog or from an installed responder, and an installed
 * responder also makes the system's printers go unused. AskPdfFileName keeps asking until a name
 * is accepted or none is given, and it remembers the accepted name's folder for the next proposal.
 * PrintDocument copies a non-empty selection into a temporary document and hands PrintJob a
 * callback that prints it on ThePrinter().
 */
#include "platform/print/document_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "platform/widgets/msgbox.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/print/text_pages.h"

namespace {
PdfFileResponder& responder()
{
    static PdfFileResponder installed;
    return installed;
}

// A null QPrinterInfo comes back only when the system lists no printer at all.
QPrinterInfo SystemPrinter()
{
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
    // Starts at the home folder and changes only when AskPdfFileName accepts a name, for the rest
    // of the process.
    static QString folder = QDir::homePath();
    return folder;
}

const char* const PdfDialogTitle = "Print to PDF File";
}  // namespace

void SetPdfFileResponder(PdfFileResponder r) { responder() = std::move(r); }
void SetPdfFileResponder(std::function<QString()> r)
{
    // Wraps a responder that takes no argument; the proposed path is ignored.
    responder() = [r = std::move(r)](const QString&) { return r(); };
}
void ClearPdfFileResponder() { responder() = nullptr; }

QString AskPdfFileName(QWidget* parent, const QString& proposedPdfName)
{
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
        // A name with no suffix gets ".pdf", so "report" becomes "report.pdf", while "report.txt"
        // is kept as given.
        if (QFileInfo(name).suffix().isEmpty()) {
            name += QStringLiteral(".pdf");
        }
        const QFileInfo chosen(name);
        if (chosen.exists()) {
            const QString question =
                QStringLiteral("The file \"%1\" already exists.\nDo you want to replace it?").arg(chosen.fileName());
            // Declining the replacement loops back and proposes the same path again, because the
            // folder is only remembered after acceptance.
            if (MsgBox(question.toStdString(), vbOKCancel | vbExclamation, PdfDialogTitle) != vbOK) {
                continue;  // name another file
            }
        }
        LastPdfFolder() = chosen.absolutePath();
        return name;
    }
}

PrintOutcome ChoosePrintTarget(QPrinter& printer, QWidget* parent, const QString& proposedPdfName)
{
    // With a responder installed, the null QPrinterInfo always leads to the PDF branch.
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
    // The copy keeps the document's default font, so text without its own font prints as it would
    // from the whole document.
    QTextDocument part;
    if (!selection.isEmpty()) {
        part.setDefaultFont(document.defaultFont());
        QTextCursor(&part).insertFragment(selection);
    }
    const QTextDocument& printed = selection.isEmpty() ? document : part;
    // The lambda holds a reference to the local document; this works because PrintJob runs
    // printPages before it returns.
    return PrintJob(QStringLiteral("Kesmo.pdf"), [&printed] {
        PrintTextPages(ThePrinter(), printed);
        // It always reports that it printed, so this path never yields NothingPrinted.
        return true;
    }, parent);
}
