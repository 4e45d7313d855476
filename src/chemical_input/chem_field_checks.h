// The pieces every chemical entry check is built from: the refusal of one
// box, the name check, the numeric check and the rule of each field. Each
// returns true when the box passes; on a refusal it has cleared (where the
// failure clears), highlighted and focused the box, shown the message and
// set InputError to -1, and the caller examines no further box.
#pragma once

#include <string>

class QLineEdit;
class QWidget;

// Whether the message box or the focus comes first in a refusal.
enum class RefusalOrder { MessageThenFocus, FocusThenMessage };

struct RefusalText {
    const std::string& title;
    const std::string& prompt;
    const std::string& style;  // decimal text, as the catalogue holds it
};

void Refuse(QWidget* box, bool clearText, const RefusalText& text,
            RefusalOrder order = RefusalOrder::MessageThenFocus);

// A name that is empty, or only spaces, is refused.
bool NameCheck(QWidget* nameBox);

// Empty, not numeric, unreadable, or a magnitude outside 3E-38 .. 3E+38
// (zero allowed). Leaves the value read in CheckValue. `readFailure` replaces
// the prompt of an unreadable number (the new-chemical Log Kow box).
bool NumericCheck(QLineEdit* box, const std::string* readFailure = nullptr);

// The field rules, on CheckValue.
bool PositiveRule(QLineEdit* box, RefusalOrder order = RefusalOrder::MessageThenFocus);
bool LogKowRule(QLineEdit* box);
bool HalfLifeRule(QLineEdit* box);
// Box k of a row of partition coefficients: only box 0 may be zero.
bool CoefficientRule(QLineEdit* box, int k);
// A temperature at or below absolute zero has no air density.
bool AboveAbsoluteZeroRule(QLineEdit* box);

// The type is one of "1", "2", "3"; anything else cannot be computed or stored.
bool TypeSelectedCheck(const std::string& typeCaption);
