/*
 * Builds a fixed dialog that shows the model-calculations document in a rich-text box under a
 * title strip. On loading, it centres itself and shows the document under the hourglass. Print
 * hands the document and the current selection to the printer, and Close asks for the window to be
 * unloaded later.
 */
#include "help/frmCalcs.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "help/help_viewer_parts.h"
#include "platform/print/document_printer.h"
#include "platform/widgets/hourglass.h"

frmCalcs::frmCalcs()
{
    MakeFixedDialog(this, QStringLiteral("Level III Model Calculations"), 9510, 5745);
    Label1 = AddTitleStrip(this, 0, 0, 9525, 255, 9.75);
    Label1->setText(QStringLiteral("Level III Model Calculations"));
    RichTextBox1 = AddDocumentBox(this, Label1, 0, 240, 9495, 4935);
    cmdClose = AddButton(this, "cmdClose", QStringLiteral("&Close"), 4080, 5280, 975, 375, 9.75);
    cmdPrint = AddButton(this, "cmdPrint", QStringLiteral("&Print"), 5505, 5280, 975, 375, 8.25);
    connect(cmdClose, &QPushButton::clicked, this, &frmCalcs::cmdClose_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCalcs::cmdPrint_Click);
}

void frmCalcs::Form_Load()
{
    // The hourglass lasts until the document has been shown, when the guard goes out of scope.
    HourglassGuard hourglass;
    CentreOnScreen();
    ShowDocument(RichTextBox1, "/HelpFile/Calcs.rtf");
}

void frmCalcs::cmdPrint_Click()
{
    // Both the document and the selection are passed, so the printer can print either one.
    PrintDocument(*RichTextBox1->document(), RichTextBox1->textCursor().selection(), this);
}

void frmCalcs::cmdClose_Click() { UnloadLater(); }
