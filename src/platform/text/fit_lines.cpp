/*
 * Breaks text into lines at blanks, and shortens it where it is given too few lines. WrapAtBlanks
 * wraps each line-fed paragraph, and WrapWithin splits any line still too wide between graphemes.
 * FitAtBlanks walks the wrapped lines against the original text, so a shortened last line holds
 * the rest elided with an ellipsis. FitTwoParts fits two parts separately when the whole is
 * shortened, and BlankWrapLabel paints what it gives.
 */
#include "platform/text/fit_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {
const QChar Blank(QLatin1Char(' '));

void WrapParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width, QStringList& lines)
{
    QString line;
    qsizetype at = 0;
    // The blanks that begin the paragraph belong to its first word.
    while (at < paragraph.size() && paragraph[at] == Blank) ++at;
    // Leading blanks become the gap before the first word, so they stay on the first line.
    QString gap = paragraph.left(at);
    bool first = true;
    while (at < paragraph.size()) {
        qsizetype end = paragraph.indexOf(Blank, at);
        if (end < 0) end = paragraph.size();
        const QString word = paragraph.mid(at, end - at);
        const QString longer = line + gap + word;
        // The first word is taken whatever its width, so no line is empty. For example, "  ab cd"
        // where only "  ab" fits gives "  ab" and "cd", and the blank at the break is dropped.
        if (!first && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
        first = false;
        at = end;
        while (end < paragraph.size() && paragraph[end] == Blank) ++end;
        // The run of blanks is kept as the gap for the next word; blanks that end the paragraph
        // are never used.
        gap = paragraph.mid(at, end - at);
        at = end;
    }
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

QStringList WrapWithin(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines;
    for (const QString& line : WrapAtBlanks(text, metrics, width)) {
        if (metrics.horizontalAdvance(line) <= width) {
            lines << line;
            continue;
        }
        // A word wider than the line. A letter and the accents on it stay together.
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, line);
        qsizetype start = 0;
        qsizetype fits = 0;
        for (qsizetype at = letters.toNextBoundary(); at > 0; at = letters.toNextBoundary()) {
            // The fits > start test keeps at least one grapheme on each line, even one wider than
            // width.
            if (fits > start && metrics.horizontalAdvance(line.mid(start, at - start)) > width) {
                lines << line.mid(start, fits - start);
                start = fits;
            }
            fits = at;
        }
        lines << line.mid(start);
    }
    return lines;
}

QStringList WithoutMiddleLines(const QStringList& lines, qsizetype maxLines)
{
    maxLines = std::max<qsizetype>(maxLines, 1);
    if (lines.size() <= maxLines) return lines;
    // For maxLines 4, last is 1 and first is 2, giving two lines, "…", then one line; for maxLines
    // 1 only "…" is left.
    const qsizetype last = (maxLines - 1) / 2;
    const qsizetype first = maxLines - 1 - last;
    return lines.mid(0, first) + QStringList{QString(QChar(0x2026))} + lines.mid(lines.size() - last);
}

QStringList WithinHeight(const QStringList& lines, qreal height,
                         const std::function<qreal(const QStringList&)>& heightOf)
{
    if (heightOf(lines) <= height) return lines;
    // Fewer lines never stand taller: halve the span between what fits and
    // what does not.
    qsizetype fits = 1;
    // fits starts at 1 without measuring, so one line is returned even when it is too tall.
    qsizetype tooMany = lines.size();
    while (tooMany - fits > 1) {
        const qsizetype tried = (fits + tooMany) / 2;
        if (heightOf(WithoutMiddleLines(lines, tried)) <= height) {
            fits = tried;
        } else {
            tooMany = tried;
        }
    }
    return WithoutMiddleLines(lines, fits);
}

FittedLines FitAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width, int maxLines)
{
    const QStringList wrapped = WrapAtBlanks(text, metrics, width);
    FittedLines fitted;
    qsizetype at = 0;
    for (qsizetype i = 0; i < wrapped.size(); ++i) {
        const QString& line = wrapped[i];
        // Each line is a piece of the text, in order.
        const qsizetype start = std::max(at, text.indexOf(line, at));
        const bool lastGiven = maxLines > 0 && fitted.lines.size() + 1 == maxLines;
        // A line that is too wide, or the last allowed line while more remain, ends the fitting.
        // That line becomes the rest of the text from this point, with line feeds turned to blanks
        // and elided to width.
        if (metrics.horizontalAdvance(line) > width || (lastGiven && i + 1 < wrapped.size())) {
            QString rest = text.mid(start);
            rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
            fitted.lines << metrics.elidedText(rest, Qt::ElideRight, width);
            fitted.shortened = true;
            return fitted;
        }
        fitted.lines << line;
        at = start + line.size();
    }
    return fitted;
}

FittedLines FitTwoParts(const QString& text, qsizetype secondPart, const QFontMetricsF& metrics, qreal width,
                        int maxLines)
{
    const FittedLines whole = FitAtBlanks(text, metrics, width, maxLines);
    // The whole is kept when it fits, when there is no room for two parts, or when secondPart lies
    // outside the text.
    if (!whole.shortened || maxLines < 2 || secondPart <= 0 || secondPart >= text.size()) {
        return whole;
    }
    QString first = text.left(secondPart);
    while (first.endsWith(QLatin1Char(' '))) first.chop(1);
    FittedLines parts = FitAtBlanks(first, metrics, width, maxLines - 1);
    // The second part gets the lines the first left: with maxLines 3 and one first line, it gets
    // two.
    const FittedLines second =
        FitAtBlanks(text.mid(secondPart), metrics, width, maxLines - int(parts.lines.size()));
    parts.lines += second.lines;
    parts.shortened = parts.shortened || second.shortened;
    return parts;
}

void BlankWrapLabel::SetParts(const QString& first, const QString& second)
{
    parted_ = first + QStringLiteral("  ") + second;
    // For first "abc", secondPart_ is 5, just after the two blanks.
    secondPart_ = first.size() + 2;
    setText(parted_);
}

FittedLines BlankWrapLabel::Lines(const QFontMetricsF& metrics, qreal width) const
{
    // Once setText has changed the text, -1 makes it a single part.
    return FitTwoParts(text(), text() == parted_ ? secondPart_ : -1, metrics, width, maxLines_);
}

void BlankWrapLabel::paintEvent(QPaintEvent*)
{
    const QRect room = contentsRect();
    const FittedLines fitted = Lines(QFontMetricsF(font()), room.width());
    const QStringList& lines = fitted.lines;
    setToolTip(fitted.shortened ? text() : QString());
    // Says where it broke the text, for whoever checks what a window shows.
    setProperty("shownLines", lines);
    QPainter painter(this);
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), lines.join(QLatin1Char('\n')),
                          foregroundRole());
}
