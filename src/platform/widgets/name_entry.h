// An entry box for a name, an identifier or a comment, which may be longer
// than the box: while the user is not typing in it, a text wider than the box
// shows its start and "…", with the whole text as the box's tip. text() is
// always the whole text, a click puts the caret at the letter under the
// pointer, and typing scrolls it as in any entry box.
#pragma once

#include <QLineEdit>

class NameEntry : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override;
};
