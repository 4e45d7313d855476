// Colours the windows use, given as the desktop's &HBBGGRR& values.
#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

// &H00BBGGRR& to a colour.
constexpr QColor BgrColour(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline const QColor TitleColour = BgrColour(0x00404000);      // title strip
inline const QColor TitleGreyColour = BgrColour(0x00808080);  // strip while a child window shows
inline const QColor HighlightColour = BgrColour(0x00C0C000);  // box refused by a field check

// Sets a widget's background colour (and keeps it painted).
void SetBackColour(QWidget* widget, const QColor& colour);
QColor BackColour(const QWidget* widget);
