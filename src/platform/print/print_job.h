// One printed document on ThePrinter(): its target chosen, the job begun, the
// pages printed, the job ended.
#pragma once

#include <QString>
#include <functional>

#include "platform/print/document_printer.h"

class QPageLayout;
class QPrinter;
class QWidget;

// Where the system has no printer, the document goes to a PDF file the user
// names (proposedPdfName in the last folder used); the file is replaced only
// once the document is complete, so a document that fails keeps the earlier
// file. printPages prints on ThePrinter() and returns false when it printed
// nothing: the document is then dropped and NothingPrinted returned. A
// printer or file that cannot be opened is reported in a message box and
// gives Failed; Cancelled when the user names no file.
PrintOutcome PrintJob(const QString& proposedPdfName, const std::function<bool()>& printPages,
                      QWidget* parent = nullptr);

// The part of PrintJob on a printer of the system's, chosen already. A job
// the printer does not accept (at its start, at a page or at its end) is
// reported and Failed; so is a job its CUPS queue does not take, before the
// job is made or when it is sent, with the scheduler's reason. A job the
// scheduler takes and holds (a stopped queue) is printed as far as the
// program can tell.
PrintOutcome PrintOnPrinter(QPrinter& system, const std::function<bool()>& printPages);

// While a printer is set here, print jobs go to it instead of the system's
// printer or a PDF file (tests hand in a printer that refuses the job). The
// printer stays the caller's.
void SetPrinterOverride(QPrinter* printer);
void ClearPrinterOverride();

// The paper of a PDF document: the size of the user's locale, with a margin
// that keeps a full-width report line on A4.
QPageLayout PdfPageLayout();
