/*
 * Builds the chemical entry checks on one refusal routine: a failing check has Refuse clear the
 * box when asked, highlight it, show a catalogue message and focus the box in the chosen order,
 * and set InputError to -1. NumericCheck reads the box text and leaves the number in the model's
 * CheckValue; each field rule tests only CheckValue, so it must run right after a passing
 * NumericCheck on the same box.
 */
#include "chemical_input/chem_field_checks.h"

#include <QLineEdit>
#include <cmath>

#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/widgets/entry_box.h"
#include "platform/widgets/msgbox.h"

namespace {
// Bounds are inclusive: -3 and 12 pass, 12.5 is refused.
constexpr double LogKowLowest = -3;
constexpr double LogKowHighest = 12;
constexpr double AbsoluteZeroC = -273.15;

const MessageCatalogue& Messages() { return Model().Messages; }

void Show(const RefusalText& text)
{
    const int answer = MsgBox(text.prompt, std::stoi(text.style), text.title);
    Model().MsgAnswer = std::to_string(answer);
}

// Only the space character counts, so a tab is content; an empty string also gives true.
bool OnlySpaces(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }
}  // namespace

void Refuse(QWidget* box, bool clearText, const RefusalText& text, RefusalOrder order)
{
    if (clearText) {
        SetBoxText(box, "");  // its change reaction resets the colour; the highlight follows
    }
    SetBackColour(box, HighlightColour);
    if (order == RefusalOrder::FocusThenMessage) {
        box->setFocus();
        Show(text);
    } else {
        Show(text);
        box->setFocus();
    }
    Model().InputError = -1;
}

bool NameCheck(QWidget* nameBox)
{
    const std::string name = BoxText(nameBox);
    if (name.empty() || OnlySpaces(name)) {
        const auto& m = Messages();
        // An empty name is refused as it is, while a name of spaces only is cleared first, since
        // clearText is !name.empty().
        Refuse(nameBox, !name.empty(), {m.TitleIncompleteField, m.MsgFieldNotCompleted, m.MsgStyleWarn});
        return false;
    }
    return true;
}

bool NumericCheck(QLineEdit* box, const std::string* readFailure)
{
    const auto& m = Messages();
    const std::string text = box->text().toStdString();
    if (text.empty()) {
        // An empty box is not cleared, as it holds nothing.
        Refuse(box, false, {m.TitleIncompleteField, m.MsgFieldNotCompleted, m.MsgStyleWarn});
        return false;
    }
    if (!IsNumericText(text)) {
        Refuse(box, true, {m.TitleNonNumeric, m.MsgNonNumeric, m.MsgStyleWarn});
        return false;
    }
    const std::optional<double> value = LeadingNumber(text);
    if (!value) {
        // readFailure replaces only the prompt; the title stays the out-of-bounds one.
        Refuse(box, true, {m.TitleOutsideBounds, readFailure ? *readFailure : m.MsgExponentTooLarge, m.MsgStyleWarn});
        return false;
    }
    // CheckValue is written before the magnitude test, so a refused out-of-range number is still
    // left there.
    Model().CheckValue = *value;
    const double magnitude = std::fabs(*value);
    // Zero is exempt: 0 passes, while a nonzero value whose magnitude is below MinMagnitude or
    // above MaxMagnitude is refused.
    if (*value != 0 && (magnitude < MinMagnitude || magnitude > MaxMagnitude)) {
        Refuse(box, true, {m.TitleOutsideBounds, m.MsgExponentTooLarge, m.MsgStyleWarn});
        return false;
    }
    return true;
}

bool PositiveRule(QLineEdit* box, RefusalOrder order)
{
    const auto& m = Messages();
    const double value = Model().CheckValue;
    if (value == 0) {
        Refuse(box, true, {m.TitleZeroNotPermitted, m.MsgZeroNotAllowed, m.MsgStyleWarn}, order);
        return false;
    }
    if (value < 0) {
        Refuse(box, true, {m.TitleNegativeValue, m.MsgNegativeValue, m.MsgStyleWarn}, order);
        return false;
    }
    return true;
}

bool LogKowRule(QLineEdit* box)
{
    const auto& m = Messages();
    const double value = Model().CheckValue;
    if (value < LogKowLowest || value > LogKowHighest) {
        Refuse(box, true, {m.TitleOutsideBounds, m.MsgLogKowBounds, m.MsgStyleWarn});
        return false;
    }
    return true;
}

bool HalfLifeRule(QLineEdit* box)
{
    const auto& m = Messages();
    const double value = Model().CheckValue;
    if (value < 0) {
        Refuse(box, true, {m.TitleNegativeValue, m.MsgNegativeValue, m.MsgStyleWarn});
        return false;
    }
    // Negative is tested first; zero gets its own prompt, in the info style, under the
    // negative-value title.
    if (value == 0) {
        Refuse(box, true, {m.TitleNegativeValue, m.MsgZeroHalfLife, m.MsgStyleInfo});
        return false;
    }
    return true;
}

bool CoefficientRule(QLineEdit* box, int k)
{
    const auto& m = Messages();
    const double value = Model().CheckValue;
    // Zero passes only in box 0: k = 0 with 0 passes, k = 3 with 0 is refused; a negative value is
    // refused in any box.
    if (value == 0 && k != 0) {
        Refuse(box, true, {m.TitleZeroNotPermitted, m.MsgZeroNotAllowed, m.MsgStyleWarn});
        return false;
    }
    if (value < 0) {
        Refuse(box, true, {m.TitleNegativeValue, m.MsgNegativeValue, m.MsgStyleWarn});
        return false;
    }
    return true;
}

bool AboveAbsoluteZeroRule(QLineEdit* box)
{
    const auto& m = Messages();
    // The test is <=, so -273.15 itself is refused while -273.14 passes.
    if (Model().CheckValue <= AbsoluteZeroC) {
        Refuse(box, true, {m.TitleOutsideBounds, m.MsgBelowAbsoluteZero, m.MsgStyleWarn});
        return false;
    }
    return true;
}

bool TypeSelectedCheck(const std::string& typeCaption)
{
    // Only these exact strings pass, so "1.0" or " 1" is refused.
    if (typeCaption == "1" || typeCaption == "2" || typeCaption == "3") {
        return true;
    }
    const auto& m = Messages();
    // No box is involved, so nothing is cleared, highlighted or focused; only the message is shown
    // and InputError set.
    Show({m.TitleIncompleteChemType, m.MsgChemTypeNotSelected, m.MsgStyleWarn});
    Model().InputError = -1;
    return false;
}
