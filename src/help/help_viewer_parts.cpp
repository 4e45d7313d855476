/*
 * Builds the help viewer's controls and loads its document. MakeFixedDialog sizes the window in
 * twips and fixes it at that size. The strip, box and button are placed by twips boxes, and the
 * box is pushed down if it would overlap the strip. ShowDocument reads a file under the program
 * folder into the box, and shows an error text instead when reading fails.
 */
#include "help/help_viewer_parts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>

#include "platform/widgets/colours.h"
#include "platform/widgets/form.h"
#include "platform/text/form_font.h"
#include "platform/files/program_folder.h"
#include "platform/help_reader/rtf_reader.h"
#include "platform/widgets/title_strip.h"
#include "platform/widgets/form_kit.h"

void MakeFixedDialog(KForm* window, const QString& caption, int widthTwips, int heightTwips)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowTitle(caption);
    // The window font of every window of the program; controls without a
    // size of their own (the large viewer's strip and Close) take it.
    window->setFont(FormFont(8.25));
    window->setTwipsGeometry(0, 0, widthTwips, heightTwips);
    // The window is fixed at whatever pixel size the twips geometry produced, so the user cannot
    // resize it.
    window->setFixedSize(window->size());
}

QLabel* AddTitleStrip(QWidget* window, int left, int top, int width, int height, double points)
{
    auto* label = MakeControl<QLabel>(window, "Label1", {left, top, width, height});
    MakeTitleStrip(label);
    if (points > 0) {
        label->setFont(FormFont(points, true));
    }
    return label;
}

QTextBrowser* AddDocumentBox(QWidget* window, const QWidget* strip, int left, int top, int width, int height)
{
    auto* box = MakeControl<QTextBrowser>(window, "RichTextBox1", {left, top, width, height});
    // Links in the document are not followed by the browser.
    box->setOpenLinks(false);
    // The strip's background would hide the box's top edge where the two
    // meet within a pixel: the box starts below it.
    const int overlap = strip->geometry().bottom() + 1 - box->y();
    // Example: if the strip's bottom pixel row is 15 and the box starts at y 16, the overlap is 0.
    // If the box starts at y 15, the overlap is 1, so the box moves down one pixel and loses one
    // pixel of height.
    if (overlap > 0) {
        box->setGeometry(box->x(), box->y() + overlap, box->width(), box->height() - overlap);
    }
    return box;
}

CommandButton* AddButton(QWidget* window, const char* name, const QString& caption, int left, int top,
                         int width, int height, double points)
{
    return MakeButton(window, name, caption, {left, top, width, height},
                      points > 0 ? FormFont(points, true) : window->font());
}

void ShowDocument(QTextBrowser* box, std::string_view relativePath)
{
    SetBackColour(box, QApplication::palette().color(QPalette::Base));
    const QString path = ProgramPath(relativePath);
    const RtfReadResult read = ReadRtfFile(path, *box->document());
    if (!read.ok) {
        box->setPlainText(QStringLiteral("This document could not be shown.\n") + read.error);
    }
    box->moveCursor(QTextCursor::Start);
}

