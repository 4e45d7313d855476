#include "platform/fitted_label.h"

#include <QPainter>
#include <QStyle>

void FittedLabel::paintEvent(QPaintEvent* event)
{
    // Marks the label for whoever checks what a window shows.
    setProperty("elides", true);
    const QRect room = contentsRect();
    const QString whole = text();
    if (fontMetrics().horizontalAdvance(whole) <= room.width()) {
        setToolTip(QString());
        QLabel::paintEvent(event);
        return;
    }
    setToolTip(whole);
    QPainter painter(this);
    const QString shown = fontMetrics().elidedText(whole, Qt::ElideRight, room.width());
    // The start of the name matters most: shown from the left edge.
    style()->drawItemText(&painter, room, int(Qt::AlignLeft | (alignment() & Qt::AlignVertical_Mask)), palette(),
                          isEnabled(), shown, foregroundRole());
}
