// The small help viewer: simulation ID, environment parameters, diagram and charts.
// It shows the document of the key in HelpTopic (help_keys.h).
#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;
class QTextBrowser;

class frmHelp2 : public KForm {
    Q_OBJECT
public:
    frmHelp2();
    void Form_Load() override;

    // Title and document of the key in HelpTopic; an unknown key shows nothing.
    void SetFile();
    // Gives the caller's title strip its colour back.
    void ResetColour();
    void Command1_Click();

    QLabel* Label1;
    QTextBrowser* RichTextBox1;
    QPushButton* Command1;
};
