// The one way windows build their controls: named, placed in twips inside
// their window or frame, in the given font. Command buttons are always
// CommandButton, so captions wrap the same everywhere.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <type_traits>

#include "platform/widgets/box_start.h"
#include "platform/widgets/command_button.h"
#include "platform/text/twips.h"

struct TwipsBox {
    int left;
    int top;
    int width;
    int height;
};

namespace form_kit_detail {
template <typename T>
T* Finish(T* control, const char* name, TwipsBox box)
{
    if constexpr (std::is_base_of_v<QLineEdit, T>) {
        KeepStartShown(control);
    }
    control->setObjectName(QString::fromLatin1(name));
    PlaceTwips(control, box.left, box.top, box.width, box.height);
    return control;
}

template <typename T>
constexpr void CheckNotPlainButton()
{
    static_assert(!std::is_same_v<T, QPushButton>, "command buttons are CommandButton (MakeButton)");
}
}  // namespace form_kit_detail

// A control without caption: new T(parent).
template <typename T>
T* MakeControl(QWidget* parent, const char* name, TwipsBox box)
{
    form_kit_detail::CheckNotPlainButton<T>();
    return form_kit_detail::Finish(new T(parent), name, box);
}

template <typename T>
T* MakeControl(QWidget* parent, const char* name, TwipsBox box, const QFont& font)
{
    T* control = MakeControl<T>(parent, name, box);
    control->setFont(font);
    return control;
}

// A control with a caption: new T(caption, parent).
template <typename T>
T* MakeControl(QWidget* parent, const char* name, TwipsBox box, const QString& caption)
{
    form_kit_detail::CheckNotPlainButton<T>();
    return form_kit_detail::Finish(new T(caption, parent), name, box);
}

template <typename T>
T* MakeControl(QWidget* parent, const char* name, TwipsBox box, const QString& caption, const QFont& font)
{
    T* control = MakeControl<T>(parent, name, box, caption);
    control->setFont(font);
    return control;
}

inline CommandButton* MakeButton(QWidget* parent, const char* name, const QString& caption, TwipsBox box,
                                 const QFont& font)
{
    return MakeControl<CommandButton>(parent, name, box, caption, font);
}
