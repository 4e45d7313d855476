/*
 * Builds transparent, word-wrapping labels that keep their twips box in a Qt dynamic property, so
 * one box serves both screen placement and printing. MakeTwipsLabel and SetLabelTwipsBox write
 * that property, and LabelTwipsBox reads it back. Measuring and painting both use a twips-sized
 * copy of the label's font and the label's own blank-only line breaking. PaintTwipsLabel also
 * notes each drawn text with the printer.
 */
#include "reports/twips_label.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/print/printer.h"
#include "platform/text/twips.h"

namespace {
constexpr const char* TwipsBoxProperty = "twipsBox";
// A point is 1/72 inch and a twip is 1/1440 inch, so a point is 20 twips; a 9.75 pt font becomes
// 195 pixels on a painter whose unit is the twip.
constexpr double TwipsPerPoint = 20.0;
}  // namespace

BlankWrapLabel* MakeTwipsLabel(QWidget* parent, const char* name, TwipsBox box, Qt::Alignment alignment,
                       const QFont& font)
{
    auto* label = MakeControl<BlankWrapLabel>(parent, name, box, font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    // The box is kept as given because the widget's geometry is in screen pixels, while paper
    // needs the box in twips.
    label->setProperty(TwipsBoxProperty, QRect(box.left, box.top, box.width, box.height));
    return label;
}

QRect LabelTwipsBox(const QLabel* label) { return label->property(TwipsBoxProperty).toRect(); }

void SetLabelTwipsBox(QLabel* label, TwipsBox box)
{
    PlaceTwips(label, box.left, box.top, box.width, box.height);
    label->setProperty(TwipsBoxProperty, QRect(box.left, box.top, box.width, box.height));
}

namespace {
// The label's font with its size in twips, as paper draws it.
QFont TwipsFont(const QLabel* label)
{
    QFont font = label->font();
    font.setPixelSize(qRound(label->font().pointSizeF() * TwipsPerPoint));
    return font;
}

// The label's lines on paper, broken at blanks as on screen.
QStringList TwipsLines(const BlankWrapLabel* label, double widthTwips)
{
    return label->Lines(QFontMetricsF(TwipsFont(label)), widthTwips).lines;
}
}  // namespace

double WrappedTwipsHeight(const BlankWrapLabel* label, double widthTwips)
{
    // The label's alignment flags go to boundingRect so the measurement matches how
    // PaintTwipsLabel draws; the 1e6 height just leaves room for any number of lines.
    const int flags = int(label->alignment());
    return QFontMetricsF(TwipsFont(label))
        .boundingRect(QRectF(0, 0, widthTwips, 1e6), flags, TwipsLines(label, widthTwips).join(QLatin1Char('\n')))
        .height();
}

void PaintTwipsLabel(QPainter& painter, const BlankWrapLabel* label)
{
    if (label->isHidden() || label->text().isEmpty()) {
        return;
    }
    // The painter's unit is the twip: the font size goes in twips too.
    painter.save();
    painter.setFont(TwipsFont(label));
    painter.setPen(Qt::black);
    const QRectF box(LabelTwipsBox(label));
    const QStringList lines = TwipsLines(label, box.width());
    QRectF drawn;
    painter.drawText(box, int(label->alignment()), lines.join(QLatin1Char('\n')), &drawn);
    painter.restore();
    // The printer gets the rectangle drawText reports as covered, together with the requested box
    // and the broken lines.
    ThePrinter().NoteDrawnText({1, drawn.x(), drawn.y(), drawn.width(), label->text(), label->font().pointSizeF(),
                                false, false, drawn.height(), box, lines});
}
