/*
 * Builds the database dialogs' help viewer from the shared help-viewer parts. On load it checks
 * RecordKind and shows the help key's document only for the chemical or the environment kind.
 * Close restores the calling dialog's title strip and ends the viewer.
 */
#include "shell/frmHelpMain.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "model/model.h"
#include "platform/msgbox.h"
#include "platform/hourglass.h"
#include "shell/help_viewer_parts.h"

frmHelpMain::frmHelpMain()
{
    MakeFixedDialog(this, QStringLiteral("Help"), 8895, 6195);
    Label1 = AddTitleStrip(this, 0, 0, 8910, 255, 9.75);
    RichTextBox1 = AddDocumentBox(this, 0, 240, 8910, 5280);
    Command1 = AddButton(this, "Command1", QStringLiteral("C&lose"), 3945, 5685, 855, 375, 9.75);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmHelpMain::Command1_Click);
}

void frmHelpMain::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    LoadFile();
}

void frmHelpMain::LoadFile()
{
    const std::string& kind = Model().RecordKind;
    // Any other record kind gets a message box, and the title and document stay empty.
    if (kind != ChemicalKind && kind != EnvironmentKind) {
        MsgBox("error in LoadFile of frmHelpMain - for database messaging", vbOKOnly, "Kesmo");
        return;
    }
    ShowHelpKey(HelpViewer::Database, Label1, RichTextBox1);
}

void frmHelpMain::ResetTitle() { RestoreCallerStrip(HelpViewer::Database); }

void frmHelpMain::Command1_Click()
{
    ResetTitle();
    EndHelpViewer(this);
}
