// Text fitted into a few lines of a given width, so that it is never cut
// unseen: broken at blanks, and where it needs more lines than it is given
// (or a word is wider than a line), its last line shows the start of what is
// left and "…".
#pragma once

#include <QString>
#include <QStringList>

class QFontMetricsF;

struct FittedLines {
    QStringList lines;
    bool shortened = false;  // some of the text is left out
};

// maxLines 0: as many lines as the text needs (only a word wider than width
// is shortened, and what follows it left out).
FittedLines FitAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width, int maxLines);

// A text of two parts, the second from secondPart on (a chemical, and the
// environment it is in): as FitAtBlanks when the whole fits its lines; else
// each part starts a line of its own, the first on at most maxLines - 1 lines
// and the second on those left, so that both are seen.
FittedLines FitTwoParts(const QString& text, qsizetype secondPart, const QFontMetricsF& metrics, qreal width,
                        int maxLines);
