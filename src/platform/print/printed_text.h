// What the printer drew: one record per piece of text, so that a printed page
// can be checked for where its words stand and how they look.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

struct PrintedText {
    int page = 1;      // 1 for the first page of the document
    double x = 0;      // left edge, twips from the printable area's left
    double y = 0;      // top, twips from the printable area's top
    double width = 0;  // twips
    QString text;
    double points = 0;
    bool italic = false;
    bool underline = false;
    // Text laid out in a box of a picture page (a label): its lines' height
    // and the box it was given, both in twips. Report lines leave them empty.
    double height = 0;
    QRectF area;
    // The lines that text was broken into, top to bottom (empty: one line).
    QStringList lines;
};
