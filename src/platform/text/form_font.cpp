#include "platform/text/form_font.h"

#include <QApplication>

QFont FormFont(double points, bool bold)
{
    QFont font = QApplication::font();
    // The windows were laid out for a narrow sans-serif face; the Arial metric
    // twin keeps captions inside their buttons where the desktop's default
    // face is wider.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), font.family()});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
