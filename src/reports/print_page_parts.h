// What the picture print pages share: the header lines, the date line, one
// page per emission scenario and the placing of a page's drawing on the sheet.
#pragma once

#include <QPainter>
#include <QSizeF>
#include <QString>
#include <functional>

#include "platform/print/printer.h"

class BlankWrapLabel;
class QLabel;

// "Date: <date>,  Time: <time>", now, in the system's short forms.
QString PrintedDateLine();

// The header lines of a picture page; the sheets differ only in the caption
// of the comment line.
struct PrintHeaderLabels {
    QLabel* version;
    BlankWrapLabel* chemicalInEnvironment;
    BlankWrapLabel* simulation;
    BlankWrapLabel* comment;
    QLabel* date;
};
void FillPrintHeader(const PrintHeaderLabels& labels, const std::string& commentCaption, bool withDate);

// Runs page(scenario) for emission to air, and to water when there is water,
// with ScenarioIndex set to each; leaves ScenarioIndex past the last.
void ForEachPrintedScenario(const std::function<void(int)>& page);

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
