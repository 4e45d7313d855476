// The mouse pointer: the default arrow or the hourglass while work runs.
#pragma once

enum class MousePointer { Default, Hourglass };

// Sets the pointer of the whole program; setting it again to the same shape
// changes nothing (the desktop keeps one pointer, not a stack of them).
void SetMousePointer(MousePointer pointer);
MousePointer CurrentMousePointer();

// Shows the hourglass for the life of the guard and then gives back the
// pointer that was there before, also when the work ends in an exception.
class HourglassGuard {
public:
    HourglassGuard();
    ~HourglassGuard();
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;

    // Gives the pointer back now (before a message box, say).
    void release();

private:
    MousePointer previous_;
    bool active_ = true;
};
