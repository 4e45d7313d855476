// A one-line label that never shows a cut text: when its text is wider than
// the label it shows the start of it, shortened with "…", and keeps the
// whole text as its tooltip. text() is always the whole text.
#pragma once

#include <QLabel>

class FittedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
