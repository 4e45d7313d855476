/*
 * Builds the small, fixed-size help viewer from the shared help-viewer parts. On load it centres
 * itself and shows the HelpTopic document in its title strip and document box. Close gives the
 * caller's title strip its colour back before ending the viewer.
 */
#include "shell/frmHelp2.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "platform/hourglass.h"
#include "shell/help_viewer_parts.h"

frmHelp2::frmHelp2()
{
    MakeFixedDialog(this, QStringLiteral("Help"), 6405, 4710);
    Label1 = AddTitleStrip(this, 0, 0, 6375, 255, 9.75);
    RichTextBox1 = AddDocumentBox(this, 0, 240, 6375, 3855);
    Command1 = AddButton(this, "Command1", QStringLiteral("C&lose"), 2865, 4200, 855, 375, 9.75);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmHelp2::Command1_Click);
}

void frmHelp2::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    SetFile();
}

void frmHelp2::SetFile() { ShowHelpKey(HelpViewer::Small, Label1, RichTextBox1); }

void frmHelp2::ResetColour() { RestoreCallerStrip(HelpViewer::Small); }

void frmHelp2::Command1_Click()
{
    ResetColour();
    EndHelpViewer(this);
}
