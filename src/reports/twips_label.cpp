#include "reports/twips_label.h"

#include <QPainter>

#include "platform/printer.h"

namespace {
constexpr const char* TwipsBoxProperty = "twipsBox";
constexpr double TwipsPerPoint = 20.0;
}  // namespace

QLabel* MakeTwipsLabel(QWidget* parent, const char* name, TwipsBox box, Qt::Alignment alignment,
                       const QFont& font)
{
    auto* label = MakeControl<QLabel>(parent, name, box, font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setProperty(TwipsBoxProperty, QRect(box.left, box.top, box.width, box.height));
    return label;
}

QRect LabelTwipsBox(const QLabel* label) { return label->property(TwipsBoxProperty).toRect(); }

void PaintTwipsLabel(QPainter& painter, const QLabel* label)
{
    if (label->isHidden() || label->text().isEmpty()) {
        return;
    }
    // The painter's unit is the twip: the font size goes in twips too.
    QFont font = label->font();
    font.setPixelSize(qRound(label->font().pointSizeF() * TwipsPerPoint));
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    const QRectF box(LabelTwipsBox(label));
    QRectF drawn;
    painter.drawText(box, flags, label->text(), &drawn);
    painter.restore();
    ThePrinter().NoteDrawnText({1, drawn.x(), drawn.y(), drawn.width(), label->text(), label->font().pointSizeF(),
                                false, false, drawn.height(), box});
}
