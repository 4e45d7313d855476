// A named, centred plain-text label placed in twips, as the splash and the
// About window lay out their texts and pictures.
#pragma once

#include <QLabel>
#include <QRect>

QLabel* MakeCentredLabel(QWidget* parent, const char* name, QRect twips);
