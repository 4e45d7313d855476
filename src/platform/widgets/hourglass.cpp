/*
 * Keeps at most one wait-cursor override on Qt's cursor stack, tracked by a flag so repeated calls
 * neither push twice nor pop what they did not push; the guard restores the shape it found.
 */
#include "platform/widgets/hourglass.h"

#include <QApplication>
#include <QCursor>

namespace {
// Whether the hourglass override is ours to take back.
bool hourglassSet = false;
}  // namespace

void SetMousePointer(MousePointer pointer)
{
    if (pointer == MousePointer::Hourglass && !hourglassSet) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        hourglassSet = true;
    } else if (pointer == MousePointer::Default && hourglassSet) {
        QApplication::restoreOverrideCursor();
        hourglassSet = false;
    }
}

MousePointer CurrentMousePointer()
{
    return hourglassSet ? MousePointer::Hourglass : MousePointer::Default;
}

HourglassGuard::HourglassGuard() : previous_(CurrentMousePointer())
{
    SetMousePointer(MousePointer::Hourglass);
}

HourglassGuard::~HourglassGuard() { release(); }

void HourglassGuard::release()
{
    // active_ makes release run once, so the destructor after an early release changes nothing.
    if (active_) {
        SetMousePointer(previous_);
        active_ = false;
    }
}
