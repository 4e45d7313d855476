#include "platform/widgets/name_entry.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// The room a line edit leaves between its contents' edge and its text.
constexpr int TextMargin = 2;
}  // namespace

void NameEntry::paintEvent(QPaintEvent* event)
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const QRect room = contents.adjusted(TextMargin, 0, -TextMargin, 0);
    const QString whole = text();
    // Says what it drew, for whoever checks what a window shows.
    if (hasFocus() || echoMode() != QLineEdit::Normal || fontMetrics().horizontalAdvance(whole) <= room.width()) {
        setProperty("shownText", whole);
        setToolTip(QString());
        QLineEdit::paintEvent(event);
        return;
    }
    // The line edit draws first, under the shortened text: so it keeps its
    // scroll on its cursor (at the start while the user is elsewhere), and a
    // click lands on the letter drawn under the pointer.
    QLineEdit::paintEvent(event);
    const QString shown = fontMetrics().elidedText(whole, Qt::ElideRight, room.width());
    setProperty("shownText", shown);
    setToolTip(whole);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(room, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}
