/*
 * Breaks text into lines of a given width. FitAtBlanks takes the lines from WrapAtBlanks, locates
 * each one in the text, and stops at the first line that is too wide or is the last one allowed
 * while more remain; that line becomes the elided rest of the text. FitTwoParts fits a two-part
 * text as a whole, and only when that gets shortened does it fit each part on lines of its own.
 */
#include "platform/fit_lines.h"

#include <QFontMetricsF>
#include <algorithm>

#include "platform/blank_wrap.h"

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
        // With maxLines 2 and three wrapped lines, at i = 1 this is the last given line while one
        // more follows, so it shows the elided rest.
        if (metrics.horizontalAdvance(line) > width || (lastGiven && i + 1 < wrapped.size())) {
            QString rest = text.mid(start);
            // The rest goes on a single line, so its line breaks become blanks.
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
    // The whole is returned as it is when it fits, when there is no room for two parts, or when
    // the split point lies outside the text.
    if (!whole.shortened || maxLines < 2 || secondPart <= 0 || secondPart >= text.size()) {
        return whole;
    }
    QString first = text.left(secondPart);
    while (first.endsWith(QLatin1Char(' '))) first.chop(1);
    FittedLines parts = FitAtBlanks(first, metrics, width, maxLines - 1);
    // The second part gets the lines the first did not use.
    const FittedLines second =
        FitAtBlanks(text.mid(secondPart), metrics, width, maxLines - int(parts.lines.size()));
    parts.lines += second.lines;
    parts.shortened = parts.shortened || second.shortened;
    return parts;
}
