// Prints documents on the default printer; where the system has no printer,
// into a PDF file that the user names.
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QTextDocument;
class QTextDocumentFragment;
class QWidget;

// NothingPrinted: the job ran but had nothing to print; no document was made.
enum class PrintOutcome { Printed, Cancelled, Failed, NothingPrinted };

// Points the printer at the default printer or, where the system has none,
// at a PDF file the user names: the dialog proposes proposedPdfName in the
// folder of the last PDF file named, and an existing file is only replaced
// when the user agrees. Cancelled when the user names no file.
PrintOutcome ChoosePrintTarget(QPrinter& printer, QWidget* parent = nullptr,
                               const QString& proposedPdfName = QStringLiteral("Kesmo.pdf"));

// The PDF file name the user gives (see ChoosePrintTarget); empty when the
// user names none.
QString AskPdfFileName(QWidget* parent, const QString& proposedPdfName);

// Prints the selection, or the whole document when nothing is selected, as a
// print job (see PrintJob): a PDF file is replaced only once it is complete,
// and a printer or file that cannot be used, or a job the printer does not
// accept, is reported in a message box and gives Failed.
PrintOutcome PrintDocument(const QTextDocument& document, const QTextDocumentFragment& selection,
                           QWidget* parent = nullptr);

// While a responder is installed, printing ignores the system's printers and
// takes the PDF file name from it instead of a dialog (it is given the path
// the dialog would propose); an empty name cancels.
using PdfFileResponder = std::function<QString(const QString& proposedPath)>;
void SetPdfFileResponder(PdfFileResponder responder);
void SetPdfFileResponder(std::function<QString()> responder);
void ClearPdfFileResponder();
