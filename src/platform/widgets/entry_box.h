// Entry boxes as the field checks see them: a line edit or the edit text of
// a combo box, with its normal or highlighted background.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <string>

#include "platform/widgets/colours.h"

// The desktop's window colour: the normal background of an entry box.
inline QColor WindowColour() { return QApplication::palette().color(QPalette::Base); }

inline std::string BoxText(const QWidget* box)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) {
        return combo->currentText().toStdString();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) {
        return edit->text().toStdString();
    }
    return {};
}

// Writing the text runs the box's change reaction, as typing would.
inline void SetBoxText(QWidget* box, const std::string& text)
{
    const QString value = QString::fromStdString(text);
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        combo->setEditText(value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setText(value);
    }
}

inline void SetNormalBack(QWidget* box) { SetBackColour(box, WindowColour()); }
inline bool IsHighlighted(const QWidget* box) { return BackColour(box) == HighlightColour; }
