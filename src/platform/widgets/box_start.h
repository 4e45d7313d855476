// An entry box the user is not typing in shows the start of its text.
#pragma once

class QLineEdit;
class QWidget;

// From now on the box shows the start of its text after the program fills
// it (with a new text or with the text it already holds), and after the
// user leaves it. While the user types, the cursor stays where typing puts it.
// keysFrom is a widget that hands the user's keys on to the box (a combo box
// for its edit line).
void KeepStartShown(QLineEdit* box, QWidget* keysFrom = nullptr);
