// Prints documents on the default printer; where the system has no printer,
// into a PDF file that the user names.
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QTextDocument;
class QTextDocumentFragment;
class QWidget;

enum class PrintOutcome { Printed, Cancelled, Failed };

// Points the printer at the default printer or, where the system has none,
// at a PDF file the user names. Cancelled when the user names no file.
PrintOutcome ChoosePrintTarget(QPrinter& printer, QWidget* parent = nullptr);

// Prints the selection, or the whole document when nothing is selected, with
// the hourglass pointer while it prints. A printer or file that cannot be
// opened is reported in a message box and gives Failed.
PrintOutcome PrintDocument(const QTextDocument& document, const QTextDocumentFragment& selection,
                           QWidget* parent = nullptr);

// While a responder is installed, printing ignores the system's printers and
// takes the PDF file name from it instead of a dialog; an empty name cancels.
using PdfFileResponder = std::function<QString()>;
void SetPdfFileResponder(PdfFileResponder responder);
void ClearPdfFileResponder();
