// Keys pressed as a user presses them: each goes to the control that has the
// keyboard at that moment, so a key that lands in another box shows there.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

inline void PressKeyIntoFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the keyboard";
    QTest::keyClick(focus, key, modifiers);
}

inline void PressKeysIntoFocus(const QString& keys)
{
    for (const QChar key : keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no control has the keyboard";
        QTest::keyClick(focus, key.toLatin1());
    }
}
