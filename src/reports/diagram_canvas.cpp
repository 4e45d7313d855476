/*
 * Draws the process diagram in twips, either scaled onto the widget or on a caller's painter whose
 * unit is the twip. Both paths share PaintBackground, which renders the SVG picture or a hatched
 * placeholder naming its path, then the dotted frame once one is set. The screen path stops there
 * because the labels are child widgets; PaintTwips then paints each paper label in the order it
 * was added.
 */
#include "reports/diagram_canvas.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/files/program_folder.h"
#include "reports/twips_label.h"

namespace {
constexpr double PixelsPerTwip = 1.0 / 15.0;
const QRectF DrawingTwips(0, 0, DiagramCanvas::WidthTwips, DiagramCanvas::HeightTwips);
}  // namespace

DiagramCanvas::DiagramCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("diagramCanvas"));
    // At 15 twips a pixel the widget is 8985 / 15 = 599 by 6375 / 15 = 425 pixels.
    setGeometry(0, 0, qRound(WidthTwips * PixelsPerTwip), qRound(HeightTwips * PixelsPerTwip));
}

DiagramCanvas::~DiagramCanvas() = default;

void DiagramCanvas::SetPicture(const char* tail)
{
    picturePath_ = ProgramPath(tail);
    // Each call replaces the renderer; a file that does not load leaves it invalid, which
    // PictureLoaded reports and the placeholder then shows.
    picture_ = std::make_unique<QSvgRenderer>(picturePath_);
    update();
}

bool DiagramCanvas::PictureLoaded() const { return picture_ && picture_->isValid(); }

void DiagramCanvas::PaintBackground(QPainter& painter) const
{
    if (PictureLoaded()) {
        picture_->render(&painter, DrawingTwips);
    } else {
        // Never a blank sheet: a marked area and a note that names the file.
        painter.save();
        painter.setPen(QPen(Qt::darkGray, 15, Qt::DashLine));
        painter.setBrush(QBrush(QColor(0xE8, 0xE8, 0xE8), Qt::BDiagPattern));
        painter.drawRect(DrawingTwips.adjusted(60, 60, -60, -60));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(200);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(1600, 3800, 5800, 900), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("The diagram picture could not be loaded:\n") + picturePath_);
        painter.restore();
    }
    // A default QRect is invalid, so no frame is drawn until SetFrameBox sets one.
    if (frameBox_.isValid()) {
        painter.save();
        painter.setPen(QPen(Qt::black, 15, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frameBox_);
        painter.restore();
    }
}

void DiagramCanvas::PaintTwips(QPainter& painter) const
{
    PaintBackground(painter);
    for (const BlankWrapLabel* label : paperLabels_) {
        PaintTwipsLabel(painter, label);
    }
}

void DiagramCanvas::paintEvent(QPaintEvent*)
{
    // The labels are child widgets and draw themselves on screen.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on one unit is a twip, so the screen and the paper share the same drawing code.
    painter.scale(PixelsPerTwip, PixelsPerTwip);
    PaintBackground(painter);
}
