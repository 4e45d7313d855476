// What the three help viewers share: a fixed dialog with the title strip
// Label1, the document box RichTextBox1 and a Close button; the document of
// the key in HelpTopic; and on Close, the caller's title strip coloured
// again, the viewer unloaded and HelpTopic emptied.
#pragma once

#include "help/help_keys.h"
#include "platform/widgets/command_button.h"
#include "platform/widgets/form.h"
#include "platform/widgets/form_kit.h"

class QLabel;
class QTextBrowser;

class HelpViewerForm : public KForm {
    Q_OBJECT
public:
    // Hourglass, centred, then the document.
    void Form_Load() override;

    QLabel* Label1;
    QTextBrowser* RichTextBox1;

protected:
    struct Layout {
        int width;
        int height;
        TwipsBox strip;
        double stripPoints;  // 0: the window's font
        TwipsBox document;
        const char* closeName;
        TwipsBox close;
        double closePoints;  // 0: the window's font
    };
    HelpViewerForm(HelpViewer kind, const Layout& layout);

    // Title and document of the key in HelpTopic; an unknown key shows nothing.
    void showDocument();
    // Gives the caller's title strip its colour back.
    void restoreCaller();
    // The end of Close: unloads the viewer and empties HelpTopic.
    void endViewer();

    CommandButton* closeButton() const { return close_; }

private:
    virtual void loadDocument() { showDocument(); }

    HelpViewer kind_;
    CommandButton* close_;
};
