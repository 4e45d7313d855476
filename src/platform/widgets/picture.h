// Pictures the windows load from the program folder (icons, diagrams).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

// The picture at the program folder followed by tail (as "\Images\Kesmo.ico").
// A missing or unreadable file gives an empty picture: the window then shows
// nothing in that place and carries on.
QPixmap LoadPicture(std::string_view tail);
QIcon LoadIcon(std::string_view tail);
