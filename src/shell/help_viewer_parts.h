// What the help viewers and the calculations window share: their controls'
// make-up, loading a document from the program folder, and closing.
#pragma once

#include <QString>
#include <string_view>

#include "shell/help_keys.h"

class KForm;
class QLabel;
class QPushButton;
class QTextBrowser;
class QWidget;

// A fixed-size dialog without close, minimize or maximize buttons, in the
// program's window font.
void MakeFixedDialog(KForm* window, const QString& caption, int widthTwips, int heightTwips);

// The title strip Label1; points 0 keeps the window's font size.
QLabel* AddTitleStrip(QWidget* window, int left, int top, int width, int height, double points);

// The read-only box that shows a document.
QTextBrowser* AddDocumentBox(QWidget* window, int left, int top, int width, int height);

// points 0: the window's font; otherwise bold at that size.
QPushButton* AddButton(QWidget* window, const char* name, const QString& caption, int left, int top,
                       int width, int height, double points);

// Loads the document (a path under the program folder) into the box, on the
// desktop's window colour; a document that cannot be read says so in the box.
void ShowDocument(QTextBrowser* box, std::string_view relativePath);

// Shows the title and the document of the key in HelpTopic among the
// viewer's rows (for the database viewer, the record kind's document); an
// unknown key shows nothing.
void ShowHelpKey(HelpViewer kind, QLabel* title, QTextBrowser* box);

// Gives the title strip of the caller of the key in HelpTopic its colour
// back, with the hourglass pointer while it runs.
void RestoreCallerStrip(HelpViewer kind);

// The end of the viewer's Close: unloads it and empties HelpTopic.
void EndHelpViewer(KForm* viewer);
