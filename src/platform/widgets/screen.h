// The desktop size, as the main window's layout compares it with the screen
// sizes it knows.
#pragma once

#include <QSize>
#include <optional>
#include <string>

// "W" "x" "H" in pixels, as in "1280x1024": the primary screen's full size.
// "0x0" when there is no screen at all.
std::string GetScreenResolution();

// Tests set the desktop size here; std::nullopt goes back to the real screen.
void SetScreenSizeOverride(std::optional<QSize> size);
