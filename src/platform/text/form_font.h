// Fonts of the windows: sizes in points as the layouts give them.
#pragma once

#include <QFont>

// The windows' sans-serif face at the given size (8.25, 9.75, 12, 24 ...).
QFont FormFont(double points, bool bold = false);
