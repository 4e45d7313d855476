// Text fitted into lines of a given width, so that it is never cut unseen.
// Lines are broken at blanks: a number such as 8.89E+15 or a unit such as
// µmol/m³ is never split across two lines, where the general line breaking
// of the toolkit would break after a "/" or a "-". Where a text needs more
// lines than it is given (or a word is wider than a line), its last line
// shows the start of what is left and "…"; where every character must be
// seen (a tip, a message), a word wider than a line is broken between its
// letters instead (WrapWithin).
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

class QFontMetricsF;

// The lines of text no wider than width, broken at blanks (the blanks at a
// break are dropped); a line feed always breaks, and the blanks that begin a
// paragraph stay. A word wider than width stands alone on its line.
QStringList WrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width);

// The lines of text no wider than width, where every character is shown:
// broken at blanks as WrapAtBlanks breaks them, and a word wider than width
// broken between two of its letters, as many on each line as fit.
QStringList WrapWithin(const QString& text, const QFontMetricsF& metrics, qreal width);

// At most maxLines of lines (one at least): where there are more, the first
// ones and the last ones, with a line "…" between them for those left out,
// so that a text is read from its start and to its end (a message says last
// what to do).
QStringList WithoutMiddleLines(const QStringList& lines, qsizetype maxLines);

// The most of lines, kept as WithoutMiddleLines keeps them, that stand no
// taller than height as heightOf measures them; one line at least.
QStringList WithinHeight(const QStringList& lines, qreal height,
                         const std::function<qreal(const QStringList&)>& heightOf);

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

// A label that wraps its text at its width, breaking only at blanks. It may
// be given fewer lines than a long text needs: the text is then shortened
// with "…" (FitAtBlanks) and its whole text is the label's tip. text() is
// always the whole text.
class BlankWrapLabel : public QLabel {
public:
    using QLabel::QLabel;

    // At most maxLines lines; 0 (as made): as many as the text needs.
    void SetMaxLines(int maxLines) { maxLines_ = maxLines; }
    // The text "first  second", whose parts each start a line of their own
    // when the whole does not fit its lines (FitTwoParts). A text set with
    // setText is of one part.
    void SetParts(const QString& first, const QString& second);

    // The lines of the text in metrics within width.
    FittedLines Lines(const QFontMetricsF& metrics, qreal width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maxLines_ = 0;
    QString parted_;  // the text SetParts set
    qsizetype secondPart_ = -1;
};
