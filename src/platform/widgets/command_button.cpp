/*
 * Paints a push button in two passes: the style draws the frame with the caption emptied, then the
 * caption is drawn word-wrapped and centred in the contents area, narrowed by a margin.
 */
#include "platform/widgets/command_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // A caption that would run into the frame wraps instead.
    constexpr int CaptionMargin = 3;
    const QRect area = style()
                           ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
                           .adjusted(CaptionMargin, 0, -CaptionMargin, 0);
    // TextShowMnemonic underlines an ampersand shortcut instead of printing the ampersand.
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette,
                         isEnabled(), caption, QPalette::ButtonText);
}
