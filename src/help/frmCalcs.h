// The calculations window: shows the document of the model's calculations
// and prints it.
#pragma once

#include "platform/widgets/command_button.h"
#include "platform/widgets/form.h"

class QLabel;
class QTextBrowser;

class frmCalcs : public KForm {
    Q_OBJECT
public:
    frmCalcs();
    void Form_Load() override;

    // Prints the selection, or the whole document when nothing is selected.
    void cmdPrint_Click();
    void cmdClose_Click();

    QLabel* Label1;
    QTextBrowser* RichTextBox1;
    CommandButton* cmdClose;
    CommandButton* cmdPrint;
};
