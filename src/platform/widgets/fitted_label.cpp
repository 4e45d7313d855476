#include "platform/widgets/fitted_label.h"

#include <QPainter>
#include <QStyle>
#include <QVariant>
#include <algorithm>

void FittedLabel::paintEvent(QPaintEvent* event)
{
    // Says what it drew, for whoever checks what a window shows.
    const QRect room = contentsRect();
    const QString whole = text();
    if (fontMetrics().horizontalAdvance(whole) <= room.width()) {
        setProperty("shownText", whole);
        setToolTip(QString());
        QLabel::paintEvent(event);
        return;
    }
    setToolTip(whole);
    QPainter painter(this);
    const QString shown = fontMetrics().elidedText(whole, Qt::ElideRight, room.width());
    setProperty("shownText", shown);
    // The start of the name matters most: shown from the left edge.
    style()->drawItemText(&painter, room, int(Qt::AlignLeft | (alignment() & Qt::AlignVertical_Mask)), palette(),
                          isEnabled(), shown, foregroundRole());
}

namespace {
QRect LaidOut(QWidget* widget)
{
    const char* const key = "laidOutGeometry";
    if (!widget->property(key).isValid()) widget->setProperty(key, widget->geometry());
    return widget->property(key).toRect();
}
}  // namespace

void WidenToText(QLabel* label, QWidget* frame, int rightLimit)
{
    const QRect labelPlace = LaidOut(label);
    const QRect framePlace = LaidOut(frame);
    const int room = labelPlace.width() - (label->width() - label->contentsRect().width());
    // A pixel either side for glyphs that reach past their advance.
    const int wanted = label->fontMetrics().horizontalAdvance(label->text()) + 2 - room;
    const int extra = std::clamp(wanted, 0, std::max(0, rightLimit - (framePlace.x() + framePlace.width())));
    frame->setGeometry(framePlace.adjusted(0, 0, extra, 0));
    label->setGeometry(labelPlace.adjusted(0, 0, extra, 0));
}
