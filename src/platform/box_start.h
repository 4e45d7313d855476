// An entry box the user is not typing in shows the start of its text.
#pragma once

class QLineEdit;

// From now on the box shows the start of its text after the program fills
// it (with a new text or with the text it already holds), and after the
// user leaves it. While the user types, the cursor stays where typing puts it.
void KeepStartShown(QLineEdit* box);
