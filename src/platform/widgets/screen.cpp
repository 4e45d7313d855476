/*
 * Reports the desktop size as text: a size a test has set wins, otherwise the primary screen's
 * full geometry.
 */
#include "platform/widgets/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

std::optional<QSize>& ScreenSizeOverride()
{
    static std::optional<QSize> size;
    return size;
}

QSize DesktopSize()
{
    // The override wins even when no screen exists at all.
    if (ScreenSizeOverride()) return *ScreenSizeOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The whole screen, task bars included, as the desktop window covers it.
    return screen ? screen->geometry().size() : QSize(0, 0);
}

}  // namespace

std::string GetScreenResolution()
{
    const QSize size = DesktopSize();
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

void SetScreenSizeOverride(std::optional<QSize> size)
{
    ScreenSizeOverride() = size;
}
