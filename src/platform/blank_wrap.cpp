/*
 * Breaks text into lines only at runs of blanks, measuring each candidate line with the given font
 * metrics. WrapAtBlanks splits the text at line feeds and wraps each paragraph greedily.
 * BlankWrapLabel can join two parts with two blanks and remember where the second begins. It
 * passes that start to FitTwoParts only while its text is still that joined string. Painting draws
 * the fitted lines, puts the whole text in a tooltip when it was shortened, and records the shown
 * lines in a property.
 */
#include "platform/blank_wrap.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace {
const QChar Blank(QLatin1Char(' '));

void WrapParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width, QStringList& lines)
{
    QString line;
    qsizetype at = 0;
    // The blanks that begin the paragraph belong to its first word.
    while (at < paragraph.size() && paragraph[at] == Blank) ++at;
    // The leading blanks become the gap before the first word, so they stay with it on the first
    // line.
    QString gap = paragraph.left(at);
    bool first = true;
    while (at < paragraph.size()) {
        qsizetype end = paragraph.indexOf(Blank, at);
        if (end < 0) end = paragraph.size();
        const QString word = paragraph.mid(at, end - at);
        const QString longer = line + gap + word;
        // The first word is always taken, even if too wide. A later word that would overflow
        // starts a new line without the gap before it. Example: with room for "ab" only, "ab  cd"
        // gives "ab" and then "cd".
        if (!first && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
        first = false;
        at = end;
        while (end < paragraph.size() && paragraph[end] == Blank) ++end;
        // The blanks after a word are kept as the next word's gap. Trailing blanks of a paragraph
        // are therefore never added to a line.
        gap = paragraph.mid(at, end - at);
        at = end;
    }
    // An empty paragraph still adds an empty line, so "a\n\nb" keeps its blank line.
    lines << line;
}
}  // namespace

QStringList WrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        WrapParagraph(paragraph, metrics, width, lines);
    }
    return lines;
}

void BlankWrapLabel::SetParts(const QString& first, const QString& second)
{
    parted_ = first + QStringLiteral("  ") + second;
    // This is the index where the second part starts in parted_. For example, a first part "12.5"
    // gives 4 + 2 = 6.
    secondPart_ = first.size() + 2;
    setText(parted_);
}

FittedLines BlankWrapLabel::Lines(const QFontMetricsF& metrics, qreal width) const
{
    // Once setText has replaced the joined text, -1 is passed in place of a part start.
    return FitTwoParts(text(), text() == parted_ ? secondPart_ : -1, metrics, width, maxLines_);
}

void BlankWrapLabel::paintEvent(QPaintEvent*)
{
    const QRect room = contentsRect();
    const FittedLines fitted = Lines(QFontMetricsF(font()), room.width());
    const QStringList& lines = fitted.lines;
    // The tooltip is cleared whenever every line fits, so it shows only for shortened text.
    setToolTip(fitted.shortened ? text() : QString());
    // Says where it broke the text, for whoever checks what a window shows.
    setProperty("shownLines", lines);
    QPainter painter(this);
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), lines.join(QLatin1Char('\n')),
                          foregroundRole());
}
