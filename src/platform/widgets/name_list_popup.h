// The open list of a record window's name box shows every name whole, or,
// where a name is wider than the screen, its start and "…" with the whole
// name as the entry's tip; the list stays on the screen.
#pragma once

class QComboBox;

// Call once, when the box is made; the list follows the names it is given.
void FitNameListToScreen(QComboBox* box);
