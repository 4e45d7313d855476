// A pair of option buttons, element 0 and element 1, in their own frame.
// Their click reaction runs with the element's index whenever an element
// becomes selected, by the user or by code; selecting the element that is
// already selected runs nothing.
#pragma once

#include <QObject>
#include <QRadioButton>
#include <array>

#include "output_views/option_button.h"
#include "platform/widgets/form_kit.h"

using OptionPair = std::array<QRadioButton*, 2>;

// Names the elements "name(0)" and "name(1)".
inline QRadioButton* MakeOption(QWidget* frame, const char* name, int index, const QString& caption, TwipsBox box)
{
    auto* option = new OptionButton(caption, frame);
    option->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
    PlaceTwips(option, box.left, box.top, box.width, box.height);
    return option;
}

template <typename Handler>
void OnOptionClick(const OptionPair& pair, QObject* context, Handler handler)
{
    for (int index = 0; index < 2; ++index) {
        QObject::connect(pair[std::size_t(index)], &QRadioButton::toggled, context, [handler, index](bool selected) {
            if (selected) {
                handler(index);
            }
        });
    }
}

// The selected element, or -1 when neither is.
inline int SelectedOption(const OptionPair& pair)
{
    return pair[0]->isChecked() ? 0 : pair[1]->isChecked() ? 1 : -1;
}
