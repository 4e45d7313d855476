/*
 * Paints an option button by hand: the style draws only the round indicator, and the caption is
 * drawn into the contents rectangle with word wrapping and mnemonic underlining, so a caption
 * wider than the button continues on further lines.
 */
#include "output_views/option_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect textArea = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Passing isEnabled() makes a disabled button's caption draw in the palette's disabled colour.
    painter.drawItemText(textArea, flags, option.palette, isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the wrapped caption's bounds, cut to the contents area.
        focus.rect = fontMetrics().boundingRect(textArea, flags, text()).intersected(textArea);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
