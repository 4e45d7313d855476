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

// Widens a one-line label and the frame that holds it to the right, as far as
// the label's text needs but not past rightLimit (a x in the frame's parent);
// what still does not fit is shortened by a FittedLabel. The first call keeps
// the two places as laid out, and every call starts again from them, so a
// shorter text gives the room back.
void WidenToText(QLabel* label, QWidget* frame, int rightLimit);
