// The Negligible rules of a half-life row, one for the chemical window and the
// new-chemical dialog (the window also moves the focus). A half-life the user
// types is judged against the negligible bound once the typing is done (the
// box left, or the dialog's button pressed), not at every key: a box that
// reached 1E+11 at the twelfth key of "100000000000.5" would otherwise tick
// its Negligible box, replace the text and, with the focus moved on, send
// ".5" into the next box.
#pragma once

#include <array>
#include <string>

class QCheckBox;
class QEvent;
class QLineEdit;
class QObject;

// True while the box holds text the user typed since the program last wrote it.
bool HoldsTypedText(const QLineEdit* box);

// Whether a typed half-life, its typing done, stands for no degradation: a
// number the field checks accept at or above 1E+11. A text they refuse
// ("1E+400") is left as typed, so that OK gives their message.
bool TypedHalfLifeIsNegligible(const std::string& text);

// The Negligible box of a row toggled: ticked, the box's text is kept and the
// box shows 1.00E+11; cleared, the kept text comes back when it reads below
// 1E+11, else the box is emptied for the user to fill, so that the clear
// holds (written only when it differs, so that the cursor of a box being
// typed in stays where it is).
void NegligibleToggled(QLineEdit* box, bool ticked, std::string& keptText);

// A half-life text changed: below 1E+11 it is kept for the row and clears the
// Negligible box; at or above, it ticks the box, unless the user is still
// typing it (JudgeTypedHalfLife judges it then).
void HalfLifeTextChanged(QLineEdit* box, QCheckBox* negligible, std::string& keptText);

// Once typing is done: a box holding a typed negligible half-life ticks its
// Negligible box, whose reaction keeps the text and shows 1.00E+11; a box
// already ticked keeps the text in `keptText` and shows 1.00E+11 itself.
void JudgeTypedHalfLife(QLineEdit* box, QCheckBox* negligible, std::string& keptText);

// The row (1 to 5) of `control` among a column's half-life boxes, or 0.
int HalfLifeRow(const QObject* control, const std::array<QLineEdit*, 6>& halfLives);

// A focus-out that is the user leaving the box, not the focus going to a
// popup, another window or one of our message boxes.
bool UserLeftBox(const QEvent* event);
