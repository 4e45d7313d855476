// Transparent labels placed in twips that can also be painted, as text, on a
// painter whose unit is the twip (the printer's), so paper keeps real text.
#pragma once

#include <QLabel>

#include "platform/text/fit_lines.h"
#include "platform/widgets/form_kit.h"

class QPainter;

// A transparent label that remembers its box in twips and wraps its text at
// blanks only (into the lines it is given), on screen and on paper alike.
BlankWrapLabel* MakeTwipsLabel(QWidget* parent, const char* name, TwipsBox box, Qt::Alignment alignment,
                       const QFont& font);
QRect LabelTwipsBox(const QLabel* label);
// Moves the label to box (in twips), on screen and on paper alike.
void SetLabelTwipsBox(QLabel* label, TwipsBox box);
// The height, in twips, the label's text takes when wrapped at widthTwips.
double WrappedTwipsHeight(const BlankWrapLabel* label, double widthTwips);

// Paints the label's text in its twips box and notes it as printed; a
// hidden label paints nothing.
void PaintTwipsLabel(QPainter& painter, const BlankWrapLabel* label);
