// Control positions are given in twips: 15 twips to a pixel at 96 dpi.
#pragma once

#include <QRect>

constexpr int Twips(int twips) { return twips / 15; }
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
