// A record window's name list, opened and answered with the keyboard as the
// user does it.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

enum class OpenListKey { F4, AltDown };

// Opens the list of the name box with F4 or Alt+Down, presses Enter in it and
// returns the name the list started on (empty when it opened on no entry).
inline QString EnterInOpenedList(QComboBox& box, OpenListKey key)
{
    // The window the user types into is the active one.
    box.window()->activateWindow();
    QApplication::setActiveWindow(box.window());
    if (!QTest::qWaitForWindowActive(box.window())) {
        ADD_FAILURE() << "the window of the name box is not active";
        return {};
    }
    box.setFocus(Qt::TabFocusReason);
    QWidget* keys = QApplication::focusWidget();
    if (keys == nullptr || (keys != &box && !box.isAncestorOf(keys))) {
        ADD_FAILURE() << "the name box took no focus";
        return {};
    }
    if (key == OpenListKey::F4) {
        QTest::keyClick(keys, Qt::Key_F4);
    } else {
        QTest::keyClick(keys, Qt::Key_Down, Qt::AltModifier);
    }
    QAbstractItemView* list = box.view();
    if (!QTest::qWaitForWindowExposed(list->window())) {
        ADD_FAILURE() << "the list did not open";
        return {};
    }
    const QString start = list->currentIndex().data().toString();
    QTest::keyClick(list, Qt::Key_Return);
    return start;
}
