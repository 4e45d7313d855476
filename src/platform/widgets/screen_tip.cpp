#include "platform/widgets/screen_tip.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/text/fit_lines.h"

namespace {
// What the tip puts round its text: its margins and indent, and a pixel
// either side for glyphs that reach past their advance.
int AroundTipText(const QWidget* widget)
{
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const int frame = style->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, widget);
    return 2 * (1 + frame) + 4;
}

QStringList TipLines(const QString& text, const QFontMetricsF& metrics, qreal room)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    const bool fits = std::all_of(paragraphs.begin(), paragraphs.end(), [&](const QString& paragraph) {
        return metrics.horizontalAdvance(paragraph) <= room;
    });
    if (fits) return paragraphs;
    // As wide as the toolkit makes a tip it wraps.
    return WrapWithin(text, metrics, std::min(room, 80 * metrics.averageCharWidth()));
}

// The lines as markup that shows each as typed, blanks and all, and breaks
// nowhere else: the tip takes a text that looks like markup for markup.
QString AsTyped(const QStringList& lines)
{
    QStringList escaped;
    for (const QString& line : lines) escaped << line.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

// How tall the tip stands with lines: laid out as the tip lays out its
// markup, and what it puts round them.
qreal TipHeight(const QStringList& lines, int around)
{
    QTextDocument document;
    document.setDefaultFont(QToolTip::font());
    document.setDocumentMargin(0);
    document.setHtml(AsTyped(lines));
    return std::ceil(document.size().height()) + around;
}

class TipShower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QString tip = widget->toolTip();
        if (tip.isEmpty()) return false;
        ShowTip(static_cast<QHelpEvent*>(event)->globalPos(), tip, widget);
        return true;
    }
};
}  // namespace

void ShowTip(const QPoint& at, const QString& text, QWidget* widget)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (screen == nullptr) screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    // The toolkit moves a tip that would reach past the bottom of the screen
    // up, and a tip taller than the screen past its top.
    const QRect room = screen->availableGeometry();
    const int around = AroundTipText(widget);
    const QStringList lines = TipLines(text, QFontMetricsF(QToolTip::font()), room.width() - around);
    const auto tipHeight = [around](const QStringList& shown) { return TipHeight(shown, around); };
    QToolTip::showText(at, AsTyped(WithinHeight(lines, room.height(), tipHeight)), widget);
}

void FitTipsToScreen()
{
    static QPointer<TipShower> shower;
    if (shower) return;
    shower = new TipShower(qApp);
    qApp->installEventFilter(shower);
}
