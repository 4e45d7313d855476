// Control positions are given in twips: 15 twips to a pixel at 96 dpi.
#pragma once

#include <QRect>
#include <QWidget>

constexpr int Twips(int twips) { return twips / 15; }
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// Places a control inside its window or frame (positions relative to it).
inline void PlaceTwips(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(TwipsRect(left, top, width, height));
}

// Moves a control without changing its size.
inline void MoveTwips(QWidget* control, int left, int top)
{
    control->move(Twips(left), Twips(top));
}
