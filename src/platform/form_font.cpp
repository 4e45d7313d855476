/*
 * Gives the application's font at the requested point size and weight.
 */
#include "platform/form_font.h"

#include <QApplication>

QFont FormFont(double points, bool bold)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
