// The large help viewer: the main window, About, the input windows and their new-record dialogs, chemical parameters, results and print.
// It shows the document of the key in HelpTopic (help_keys.h).
#pragma once

#include "help/help_viewer_form.h"

class frmHelp3 : public HelpViewerForm {
    Q_OBJECT
public:
    frmHelp3();

    // Title and document of the key in HelpTopic; an unknown key shows nothing.
    void SetFile();
    // Gives the caller's title strip its colour back.
    void ResetColour();
    void cmdClose_Click();

    CommandButton* cmdClose;
};
