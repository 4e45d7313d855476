/*
 * Shared base of the help viewers. The constructor builds the dialog from a Layout, and Form_Load
 * shows the document of the key in HelpTopic for this viewer's kind. A subclass's Close calls
 * restoreCaller and then endViewer.
 */
#include "help/help_viewer_form.h"

#include <QApplication>
#include <QLabel>
#include <QTextBrowser>

#include "help/help_viewer_parts.h"
#include "model/model.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/hourglass.h"

HelpViewerForm::HelpViewerForm(HelpViewer kind, const Layout& layout) : kind_(kind)
{
    MakeFixedDialog(this, QStringLiteral("Help"), layout.width, layout.height);
    Label1 = AddTitleStrip(this, layout.strip.left, layout.strip.top, layout.strip.width, layout.strip.height,
                           layout.stripPoints);
    RichTextBox1 = AddDocumentBox(this, Label1, layout.document.left, layout.document.top, layout.document.width,
                                  layout.document.height);
    close_ = AddButton(this, layout.closeName, QStringLiteral("C&lose"), layout.close.left, layout.close.top,
                       layout.close.width, layout.close.height, layout.closePoints);
    // Being the default button, Close is pressed by Enter.
    close_->setDefault(true);
}

void HelpViewerForm::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    // Virtual: the database viewer replaces this with its record-kind check.
    loadDocument();
}

void HelpViewerForm::showDocument()
{
    // The background is set before the lookup, so an unknown key still leaves the box on the base
    // colour.
    SetBackColour(RichTextBox1, QApplication::palette().color(QPalette::Base));
    const ModelState& m = Model();
    if (const HelpKey* row = FindHelpKey(m.HelpTopic, kind_)) {
        Label1->setText(QString::fromUtf8(row->title.data(), qsizetype(row->title.size())));
        ShowDocument(RichTextBox1, HelpDocument(*row, m.RecordKind));
    }
}

void HelpViewerForm::restoreCaller()
{
    const ModelState& m = Model();
    if (const HelpKey* row = FindHelpKey(m.HelpTopic, kind_)) {
        HourglassGuard hourglass;
        RestoreHelpCaller(*row, m.RecordKind);
    }
}

void HelpViewerForm::endViewer()
{
    UnloadLater();
    // HelpTopic is cleared here, so restoreCaller must already have run, because it looks the row
    // up by this key.
    Model().HelpTopic.clear();
}
