#include "reports/print_page_parts.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <algorithm>

#include "platform/printer.h"

QString PrintedDateLine()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return QStringLiteral("Date: ") + locale.toString(now.date(), QLocale::ShortFormat) +
           QStringLiteral(",  Time: ") + locale.toString(now.time(), QLocale::ShortFormat);
}

double PicturePageScale(const Printer& printer, QSizeF pageTwips)
{
    const QSizeF sheet = printer.PageSizeTwips();
    return std::min({1.0, sheet.width() / pageTwips.width(), sheet.height() / pageTwips.height()});
}
