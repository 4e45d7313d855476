/*
 * Writes one background colour into a widget's palette and reads it back from the Window role.
 */
#include "platform/widgets/colours.h"

#include <QPalette>
#include <QWidget>

void SetBackColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    // Without this, a plain child widget leaves its Window colour unpainted.
    widget->setAutoFillBackground(true);
}

QColor BackColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}
