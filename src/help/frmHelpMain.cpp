/*
 * The database help viewer. Before it shows the key's document, it checks that RecordKind names a
 * chemical or an environment record. Its Close restores the caller's strip and only then unloads.
 */
#include "help/frmHelpMain.h"

#include <QPushButton>

#include "model/model.h"
#include "platform/widgets/msgbox.h"

frmHelpMain::frmHelpMain()
    : HelpViewerForm(HelpViewer::Database,
                     {8895, 6195, {0, 0, 8910, 255}, 9.75, {0, 240, 8910, 5280}, "Command1", {3945, 5685, 855, 375}, 9.75})
{
    Command1 = closeButton();
    connect(Command1, &QPushButton::clicked, this, &frmHelpMain::Command1_Click);
}

void frmHelpMain::LoadFile()
{
    const std::string& kind = Model().RecordKind;
    // Any other kind shows the message, and the title and the box are left as they were.
    if (kind != ChemicalKind && kind != EnvironmentKind) {
        MsgBox("error in LoadFile of frmHelpMain - for database messaging", vbOKOnly, "Kesmo");
        return;
    }
    showDocument();
}

void frmHelpMain::ResetTitle() { restoreCaller(); }

void frmHelpMain::Command1_Click()
{
    ResetTitle();
    endViewer();
}
