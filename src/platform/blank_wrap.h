// Lines broken only at blanks: a number such as 8.89E+15 or a unit such as
// µmol/m³ is never split across two lines, where the general line breaking
// of the toolkit would break after a "/" or a "-".
#pragma once

#include <QLabel>
#include <QStringList>

class QFontMetricsF;

// The lines of text no wider than width, broken at blanks (the blanks at a
// break are dropped); a line feed always breaks, and the blanks that begin a
// paragraph stay. A word wider than width stands alone on its line.
QStringList WrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width);

// A label that wraps its text at its width, breaking only at blanks. text()
// is always the whole text.
class BlankWrapLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
