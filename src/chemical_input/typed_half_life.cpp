/*
 * Keeps a half-life box's text and its Negligible tick in step, with the row's kept text holding
 * what a clear gives back. A text below the bound clears the tick at once. A negligible value the
 * user types waits for JudgeTypedHalfLife, which runs when typing is done. HalfLifeRow and
 * UserLeftBox let an event filter find the row, and tell a real leave from a popup or a message
 * box.
 */
#include "chemical_input/typed_half_life.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <cmath>

#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/widgets/msgbox.h"

namespace {
// A number too large to read is beyond any half-life too.
bool ReadsBelowNegligible(const std::string& text)
{
    // An unreadable text becomes HUGE_VAL, which is never below the bound, so it is neither kept
    // nor clears the tick.
    return LeadingNumber(text).value_or(HUGE_VAL) < NegligibleHalfLife;
}
}  // namespace

// QLineEdit::setText resets the modified flag, so a 1.00E+11 written by the program does not count
// as typed.
bool HoldsTypedText(const QLineEdit* box) { return box->isModified(); }

bool TypedHalfLifeIsNegligible(const std::string& text)
{
    if (!IsNumericText(text)) {
        return false;
    }
    const std::optional<double> value = LeadingNumber(text);
    return value && *value >= NegligibleHalfLife && std::fabs(*value) <= MaxMagnitude;
}

void NegligibleToggled(QLineEdit* box, bool ticked, std::string& keptText)
{
    if (ticked) {
        keptText = box->text().toStdString();
        box->setText(QString::fromStdString(FormatPattern(NegligibleHalfLife, "scientific")));
        return;
    }
    // A kept text at the bound would tick the box again at once.
    const QString back = ReadsBelowNegligible(keptText) ? QString::fromStdString(keptText) : QString();
    if (box->text() != back) {
        box->setText(back);
    }
}

void HalfLifeTextChanged(QLineEdit* box, QCheckBox* negligible, std::string& keptText)
{
    const std::string text = box->text().toStdString();
    if (ReadsBelowNegligible(text)) {
        keptText = text;
        negligible->setChecked(false);
    } else if (!HoldsTypedText(box)) {
        negligible->setChecked(true);
    }
}

void JudgeTypedHalfLife(QLineEdit* box, QCheckBox* negligible, std::string& keptText)
{
    if (!HoldsTypedText(box) || !TypedHalfLifeIsNegligible(box->text().toStdString())) {
        return;
    }
    if (negligible->isChecked()) {
        // toggled fires only on a change, so an already ticked box would not react to
        // setChecked(true); the text is kept and replaced here instead.
        NegligibleToggled(box, true, keptText);
    } else {
        negligible->setChecked(true);
    }
}

int HalfLifeRow(const QObject* control, const std::array<QLineEdit*, 6>& halfLives)
{
    for (int row = 1; row <= 5; ++row) {
        if (control == halfLives[row]) {
            return row;
        }
    }
    return 0;
}

bool UserLeftBox(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut) {
        return false;
    }
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !MsgBoxShowing();
}
