// Real Tab and Shift+Tab presses through a window, recording the control that
// has the keyboard after each press: the order a user meets the controls in.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace tab_walk {

// A combo box's text box and a tab control's bar answer to their owner's name.
inline std::string ControlName(const QWidget* focus)
{
    if (focus == nullptr) {
        return "(none)";
    }
    const QWidget* parent = focus->parentWidget();
    if (auto* combo = qobject_cast<const QComboBox*>(parent); combo != nullptr && combo->lineEdit() == focus) {
        return combo->objectName().toStdString();
    }
    if (qobject_cast<const QTabBar*>(focus) != nullptr && qobject_cast<const QTabWidget*>(parent) != nullptr) {
        return parent->objectName().toStdString();
    }
    return focus->objectName().toStdString();
}

// Starts on `start` and presses the key until the focus comes back to it (or
// `limit` presses): the controls met on the way, `start` first and last.
inline std::vector<std::string> Walk(QWidget& window, QWidget* start, bool back = false, int limit = 80)
{
    start->setFocus(Qt::OtherFocusReason);
    std::vector<std::string> met{ControlName(window.focusWidget())};
    for (int press = 0; press < limit; ++press) {
        QWidget* focus = window.focusWidget();
        if (focus == nullptr) {
            break;
        }
        QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        met.push_back(ControlName(window.focusWidget()));
        if (met.back() == met.front()) {
            break;
        }
    }
    return met;
}

}  // namespace tab_walk
