// The small help viewer: simulation ID, environment parameters, diagram and charts.
// It shows the document of the key in HelpTopic (help_keys.h).
#pragma once

#include "help/help_viewer_form.h"

class frmHelp2 : public HelpViewerForm {
    Q_OBJECT
public:
    frmHelp2();

    // Title and document of the key in HelpTopic; an unknown key shows nothing.
    void SetFile();
    // Gives the caller's title strip its colour back.
    void ResetColour();
    void Command1_Click();

    CommandButton* Command1;
};
