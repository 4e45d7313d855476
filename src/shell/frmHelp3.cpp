/*
 * Builds the large help viewer from the same shared parts as the small one, with a bigger document
 * box. Load centres it and shows the HelpTopic document. Close restores the caller's strip colour
 * through HelpViewer::Large and then ends the viewer.
 */
#include "shell/frmHelp3.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "platform/hourglass.h"
#include "shell/help_viewer_parts.h"

frmHelp3::frmHelp3()
{
    MakeFixedDialog(this, QStringLiteral("Help"), 9030, 6360);
    Label1 = AddTitleStrip(this, 0, -15, 9015, 255, 0);
    RichTextBox1 = AddDocumentBox(this, 0, 240, 9000, 5490);
    cmdClose = AddButton(this, "cmdClose", QStringLiteral("C&lose"), 4170, 5910, 855, 375, 0);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &frmHelp3::cmdClose_Click);
}

void frmHelp3::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    SetFile();
}

void frmHelp3::SetFile() { ShowHelpKey(HelpViewer::Large, Label1, RichTextBox1); }

void frmHelp3::ResetColour() { RestoreCallerStrip(HelpViewer::Large); }

void frmHelp3::cmdClose_Click()
{
    ResetColour();
    EndHelpViewer(this);
}
