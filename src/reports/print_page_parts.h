// What the picture print pages share: the date line and the placing of a
// page's drawing on the sheet.
#pragma once

#include <QPainter>
#include <QSizeF>
#include <QString>

#include "platform/printer.h"

// "Date: <date>,  Time: <time>", now, in the system's short forms.
QString PrintedDateLine();

// Paints one page of pageTwips with paint(painter in twips), shrunk to fit
// the printable area when it is larger (never enlarged). Every page after the
// first of a job starts a new sheet.
double PicturePageScale(const Printer& printer, QSizeF pageTwips);

template <typename Paint>
void PrintPicturePage(Printer& printer, bool firstPage, QSizeF pageTwips, Paint paint)
{
    if (!firstPage) {
        printer.NewPage();
    }
    QPainter& painter = printer.Painter();
    painter.save();
    const double scale = PicturePageScale(printer, pageTwips);
    painter.scale(scale, scale);
    paint(painter);
    painter.restore();
}
