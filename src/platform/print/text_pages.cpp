#include "platform/print/text_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <memory>

#include "platform/print/printer.h"

namespace {
constexpr double MarginInches = 2 / 2.54;
}

void PrintTextPages(Printer& printer, const QTextDocument& document)
{
    QPainter& painter = printer.Painter();
    QPaintDevice& device = *painter.device();

    // The window's layout is for the screen: the copy is measured with the
    // printer's fonts and broken into pages the size of the text area. The
    // margins are kept out of the document, whose own lengths the layout
    // scales from the screen to the printer.
    const std::unique_ptr<QTextDocument> paper(document.clone());
    paper->documentLayout()->setPaintDevice(&device);
    paper->setDocumentMargin(0);
    const QPointF margin(MarginInches * device.logicalDpiX(), MarginInches * device.logicalDpiY());
    const QSizeF area(device.width() - 2 * margin.x(), device.height() - 2 * margin.y());
    paper->setPageSize(area);

    // The layout is in device pixels; the printer's painter is in twips.
    painter.save();
    painter.resetTransform();
    const int pages = paper->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            printer.NewPage();
        }
        const QRectF view(0, i * area.height(), area.width(), area.height());
        painter.save();
        painter.translate(margin - view.topLeft());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        paper->documentLayout()->draw(&painter, context);
        painter.restore();

        // The page number at the right, in the margin under the text.
        painter.setFont(paper->defaultFont());
        painter.setPen(Qt::black);
        const QRectF under(margin.x(), margin.y() + area.height(), area.width(), margin.y() / 2);
        painter.drawText(under, Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
    }
    painter.restore();
}
