// Every tip of the program is shown here: as typed (a name that looks like
// markup shows as typed), and within the screen. A tip as wide as the
// screen allows stays on one line; a wider one is broken into lines of about
// eighty characters, at blanks, and inside a word wider than a line. A tip
// of more lines than the screen is tall shows its first and its last lines,
// and "…" between them.
#pragma once

class QPoint;
class QString;
class QWidget;

// Shows text as the tip of widget at the point at (global).
void ShowTip(const QPoint& at, const QString& text, QWidget* widget);

// From now on the tip of every widget (its toolTip) is shown by ShowTip.
// Calls after the first change nothing.
void FitTipsToScreen();
