// The help viewer of the database dialogs: it shows the chemical or the
// environment version of the document of the key in HelpTopic, by RecordKind.
#pragma once

#include "help/help_viewer_form.h"

class frmHelpMain : public HelpViewerForm {
    Q_OBJECT
public:
    frmHelpMain();

    // Title and document of the key for the record kind; a kind that is
    // neither "Chemical" nor "Environment" is reported and shows nothing.
    void LoadFile();
    // Gives the calling dialog's title strip its colour back.
    void ResetTitle();
    void Command1_Click();

    CommandButton* Command1;

private:
    void loadDocument() override { LoadFile(); }
};
