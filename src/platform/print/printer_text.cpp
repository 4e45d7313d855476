// The printer's text: print position, font and the items of a line.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QScreen>

#include "platform/print/printer.h"

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerPoint = 20.0;

// Character columns are as wide as the average character of Arial: the
// weighted width of the lower-case letters and the space, 904/2048 of the em.
// Its metric twin has the same letters, but its font tables state a wider
// average taken over all its glyphs, so the width is fixed here rather than
// read from whichever font the machine supplies.
constexpr double ColumnWidthPerEm = 904.0 / 2048.0;

double ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}
}  // namespace

void Printer::SetFontName(const QString& name)
{
    if (name.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0) {
        families_ = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")};
    } else {
        families_ = {name};
    }
}

void Printer::SetFontSize(double points) { points_ = points; }
void Printer::SetFontItalic(bool on) { italic_ = on; }
void Printer::SetFontUnderline(bool on) { underline_ = on; }

QFont Printer::currentFont() const
{
    QFont font;
    font.setFamilies(families_);
    font.setPointSizeF(points_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    // Widths add up character by character, as the columns assume.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double Printer::pixelsPerTwipX() const
{
    return (device_ != nullptr ? device_->logicalDpiX() : ScreenDpi()) / TwipsPerInch;
}

double Printer::pixelsPerTwipY() const
{
    return (device_ != nullptr ? device_->logicalDpiY() : ScreenDpi()) / TwipsPerInch;
}

QFontMetricsF Printer::currentMetrics() const
{
    return device_ != nullptr ? QFontMetricsF(currentFont(), device_) : QFontMetricsF(currentFont());
}

double Printer::ColumnX(int column) const { return (column - 1) * points_ * TwipsPerPoint * ColumnWidthPerEm; }

double Printer::LineHeight() const
{
    const QFontMetricsF metrics = currentMetrics();
    return (metrics.ascent() + metrics.descent()) / pixelsPerTwipY();
}

double Printer::TextWidth(const QString& text) const
{
    const QFontMetricsF metrics = currentMetrics();
    return metrics.horizontalAdvance(text) / pixelsPerTwipX();
}

FittedLines Printer::FitLines(const QString& text, double widthTwips, int maxLines) const
{
    const QFontMetricsF metrics = currentMetrics();
    return FitAtBlanks(text, metrics, widthTwips * pixelsPerTwipX(), maxLines);
}

void Printer::PrintText(const QString& text)
{
    if (text.isEmpty() || !IsOpen()) {
        return;
    }
    // A line that would run past the bottom of the sheet goes on the next one.
    if (y_ > 0 && y_ + LineHeight() > PageSizeTwips().height()) {
        const double x = x_;
        NewPage();
        x_ = x;
    }
    const QFont font = currentFont();
    const QFontMetricsF metrics(font, device_);
    const double width = metrics.horizontalAdvance(text) / pixelsPerTwipX();

    // Drawn in device pixels, so the font is sized for the device itself
    // rather than scaled with the painter's twips.
    painter_->save();
    painter_->resetTransform();
    painter_->setFont(font);
    painter_->setPen(Qt::black);
    painter_->drawText(QPointF(x_ * pixelsPerTwipX(), y_ * pixelsPerTwipY() + metrics.ascent()), text);
    painter_->restore();

    printed_.push_back({page_, x_, y_, width, text, points_, italic_, underline_, 0, QRectF(), {}});
    x_ += width;
}

void Printer::Tab(int column)
{
    const double target = ColumnX(column);
    if (x_ > target) {
        EndLine();
    }
    x_ = target;
}

void Printer::EndLine()
{
    x_ = 0;
    y_ += LineHeight();
}
