// The help viewer of the database dialogs: it shows the chemical or the
// environment version of the document of the key in HelpTopic, by RecordKind.
#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;
class QTextBrowser;

class frmHelpMain : public KForm {
    Q_OBJECT
public:
    frmHelpMain();
    void Form_Load() override;

    // Title and document of the key for the record kind; a kind that is
    // neither "Chemical" nor "Environment" is reported and shows nothing.
    void LoadFile();
    // Gives the calling dialog's title strip its colour back.
    void ResetTitle();
    void Command1_Click();

    QLabel* Label1;
    QTextBrowser* RichTextBox1;
    QPushButton* Command1;
};
