// What the help viewers and the calculations window share: their controls'
// make-up and loading a document from the program folder.
#pragma once

#include <QString>
#include <string_view>


class CommandButton;
class KForm;
class QLabel;
class QTextBrowser;
class QWidget;

// A fixed-size dialog without close, minimize or maximize buttons, in the
// program's window font.
void MakeFixedDialog(KForm* window, const QString& caption, int widthTwips, int heightTwips);

// The title strip Label1; points 0 keeps the window's font size.
QLabel* AddTitleStrip(QWidget* window, int left, int top, int width, int height, double points);

// The read-only box that shows a document, below the title strip.
QTextBrowser* AddDocumentBox(QWidget* window, const QWidget* strip, int left, int top, int width, int height);

// points 0: the window's font; otherwise bold at that size.
CommandButton* AddButton(QWidget* window, const char* name, const QString& caption, int left, int top,
                         int width, int height, double points);

// Loads the document (a path under the program folder) into the box, on the
// desktop's window colour; a document that cannot be read says so in the box.
void ShowDocument(QTextBrowser* box, std::string_view relativePath);

