// What an entry box shows of its text, as drawn.
#pragma once

#include <QLineEdit>
#include <gtest/gtest.h>

// Passes when the box, painted as it stands, draws its text from the first
// character: its cursor is at the start and stands where an unscrolled box of
// the same size, font and text draws it.
inline testing::AssertionResult ShowsStartOfText(QLineEdit& box)
{
    QLineEdit unscrolled;
    unscrolled.setFont(box.font());
    unscrolled.setFrame(box.hasFrame());
    unscrolled.setTextMargins(box.textMargins());
    unscrolled.setAlignment(box.alignment());
    unscrolled.resize(box.size());
    unscrolled.setText(box.text());
    unscrolled.setCursorPosition(0);
    (void)unscrolled.grab();
    (void)box.grab();  // painting settles the box's scroll on its cursor
    const int start = unscrolled.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    const int cursor = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    if (box.cursorPosition() == 0 && cursor == start) return testing::AssertionSuccess();
    return testing::AssertionFailure() << box.objectName().toStdString() << " \"" << box.text().toStdString()
                                       << "\": cursor at character " << box.cursorPosition() << ", drawn at x "
                                       << cursor << "; the start is drawn at x " << start;
}
