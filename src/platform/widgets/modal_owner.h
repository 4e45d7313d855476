// The window that a window opened now belongs to: the one the user sees in
// front, which the new window has to stay above.
#pragma once

class QWidget;

// The topmost modal window that is up; else the active window; else the
// program's one visible main window. Null when there is none. `opening` is
// never its own owner.
//
// The modal windows come first: the desktop reports a window's activation
// only some time after it is shown, so a window opened from a dialog at
// once would otherwise belong to the window behind that dialog, or to none,
// and the desktop would be free to stack the dialog below the main window.
QWidget* ModalOwner(const QWidget* opening = nullptr);
