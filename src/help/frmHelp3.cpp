/*
 * The large help viewer, built on the shared base, with its Close button wired to cmdClose_Click.
 */
#include "help/frmHelp3.h"

#include <QPushButton>

frmHelp3::frmHelp3() : HelpViewerForm(HelpViewer::Large, {9030, 6360, {0, -15, 9015, 255}, 0, {0, 240, 9000, 5490}, "cmdClose", {4170, 5910, 855, 375}, 0})
{
    cmdClose = closeButton();
    connect(cmdClose, &QPushButton::clicked, this, &frmHelp3::cmdClose_Click);
}

void frmHelp3::SetFile() { showDocument(); }

void frmHelp3::ResetColour() { restoreCaller(); }

void frmHelp3::cmdClose_Click()
{
    // This must run before endViewer, which empties the HelpTopic this looks up.
    ResetColour();
    endViewer();
}
