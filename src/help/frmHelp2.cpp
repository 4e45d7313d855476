/*
 * Builds the small help viewer with a fixed layout; its one button, `Command1`, gives the caller's
 * title strip its colour back and then ends the viewer.
 */
#include "help/frmHelp2.h"

#include <QPushButton>

frmHelp2::frmHelp2() : HelpViewerForm(HelpViewer::Small, {6405, 4710, {0, 0, 6375, 255}, 9.75, {0, 240, 6375, 3855}, "Command1", {2865, 4200, 855, 375}, 9.75})
{
    Command1 = closeButton();
    connect(Command1, &QPushButton::clicked, this, &frmHelp2::Command1_Click);
}

void frmHelp2::SetFile() { showDocument(); }

void frmHelp2::ResetColour() { restoreCaller(); }

void frmHelp2::Command1_Click()
{
    ResetColour();
    endViewer();
}
