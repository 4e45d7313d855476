// The field checks of the chemical window (OK) and of the new-chemical
// dialog: which one box is refused, how, and in what order.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "chem_window_test.h"
#include "chemical_input/frmNewChem.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/entry_box.h"

namespace {
using chem_fixture::Type1;
using chem_fixture::Type2;
using chem_fixture::Type3;

// One text to put into one box before a press; the box is found by object name with findChild,
// e.g. "txtChemT1Data(2)".
struct Edit {
    const char* box;
    const char* text;
};

// What a refusal looks like; an empty box means the entries pass.
struct Refusal {
    // Object name of the one box expected to be refused; ExpectOutcome treats an empty name as
    // "the entries pass" and skips every other field.
    const char* box = "";
    // True when the refused box is expected to be emptied; false when it must still hold the text
    // the case typed.
    bool cleared = false;
    // Pointers to MessageCatalogue members, read from Model().Messages only when checked, so a
    // case names a message without its text.
    std::string MessageCatalogue::*title = nullptr;
    std::string MessageCatalogue::*prompt = nullptr;
    // A string member parsed with std::stoi and compared with the message box's style; warning
    // unless a case asks otherwise.
    std::string MessageCatalogue::*style = &MessageCatalogue::MsgStyleWarn;
    // Whether the focus was already in the refused box when the message appeared, as the responder
    // recorded it in focusAtBox.
    bool focusBeforeMessage = false;
};

// One case: the chemical picked from the list, the edits made after picking, and the expected
// outcome of a press.
struct CheckCase {
    const char* what;
    const char* chemical;  // picked before the edits
    std::vector<Edit> edits;
    Refusal refusal;
};

using M = MessageCatalogue;
// Default Refusal: empty box name, so every press is expected to pass.
const Refusal Passes{};
// Refused with the typed text left in the box, warning style, focus set only after the message.
Refusal Kept(const char* box, std::string M::*title, std::string M::*prompt) { return {box, false, title, prompt}; }
// Refused with the box emptied; the style may differ, as for a zero half-life, which uses
// MsgStyleInfo.
Refusal Cleared(const char* box, std::string M::*title, std::string M::*prompt,
                std::string M::*style = &M::MsgStyleWarn)
{
    return {box, true, title, prompt, style};
}

class FieldChecks : public ChemWindowTest {
protected:
    void SetUp() override
    {
        ChemWindowTest::SetUp();
        // One chemical of each type, so a case reaches the type-1, type-2 or type-3 boxes by
        // picking Benzene, Lindane or Mercury.
        UseTable({Type1("Benzene"), Type2("Lindane"), Type3("Mercury")});
    }

    // The boxes a check may touch, and whether each is highlighted.
    static std::vector<std::string> Highlighted(const QWidget& window)
    {
        // Collects the object names of highlighted line edits and combos; ExpectOutcome compares
        // the list whole, so an extra highlight fails a case.
        std::vector<std::string> names;
        for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
            // The name combo's own edit line shows the combo's colour.
            if (IsHighlighted(box) && !box->objectName().isEmpty()) {
                names.push_back(box->objectName().toStdString());
            }
        }
        for (const QComboBox* box : window.findChildren<QComboBox*>()) {
            if (IsHighlighted(box)) {
                names.push_back(box->objectName().toStdString());
            }
        }
        return names;
    }

    // Checks the result of one press; textBefore is the text the case put into the refused box, or
    // empty if it edited none.
    void ExpectOutcome(const QWidget& window, const Refusal& r, const std::string& textBefore)
    {
        const M& m = Model().Messages;
        // A pass needs only InputError 0 and no highlight; the message count is not checked here
        // because the responder already fails on any unexpected box.
        if (std::string(r.box).empty()) {
            EXPECT_EQ(Model().InputError, 0);
            EXPECT_TRUE(Highlighted(window).empty());
            return;
        }
        // A refusal must set InputError to -1 and raise exactly one message, whose answer leaves
        // MsgAnswer at "1".
        EXPECT_EQ(Model().InputError, -1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, m.*r.title);
        EXPECT_EQ(boxes[0].prompt, m.*r.prompt);
        EXPECT_EQ(boxes[0].style, std::stoi(m.*r.style));
        EXPECT_EQ(Model().MsgAnswer, "1");
        EXPECT_EQ(Highlighted(window), std::vector<std::string>{r.box});
        QWidget* box = window.findChild<QWidget*>(QString::fromLatin1(r.box));
        ASSERT_NE(box, nullptr);
        // A kept box still holds what was typed (e.g. "" for an empty name); a cleared one is
        // empty whatever was typed.
        EXPECT_EQ(BoxText(box), r.cleared ? std::string() : textBefore);
        EXPECT_EQ(FocusName(window), r.box);
        // Equality checks both ways: focusAtBox must name the refused box only when
        // focusBeforeMessage is set, as for molar mass 0 or -5 in the window.
        EXPECT_EQ(focusAtBox[0] == r.box, r.focusBeforeMessage) << "focus at the message: " << focusAtBox[0];
        // A message asks the user to act: never under the wait pointer.
        EXPECT_FALSE(waitingAtBox[0]);
        // After the message the pointer is expected back at the default shape.
        EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
    }
};

TEST_F(FieldChecks, TheWindowRefusesTheFirstFailingBoxInItsOrder)
{
    // The cases pin the window's order and bounds: the name before molar mass, Log Kow before
    // solubility, type-2 half-lives before coefficients; -273.15 is refused but -273.1 passes, and
    // 3E-38 passes but 2.9E-38 is refused.
    const std::vector<CheckCase> cases = {
        {"a stored chemical as shown", "Benzene", {}, Passes},
        {"empty name and empty molar mass: only the name", "Benzene", {{"cboChemName", ""}, {"Text1", ""}},
         Kept("cboChemName", &M::TitleIncompleteField, &M::MsgFieldNotCompleted)},
        {"a name of spaces", "Benzene", {{"cboChemName", "   "}},
         Cleared("cboChemName", &M::TitleIncompleteField, &M::MsgFieldNotCompleted)},
        {"a name with leading spaces", "Benzene", {{"cboChemName", "  Benzene"}}, Passes},
        {"molar mass 0: focus first", "Benzene", {{"Text1", "0"}},
         {"Text1", true, &M::TitleZeroNotPermitted, &M::MsgZeroNotAllowed, &M::MsgStyleWarn, true}},
        {"molar mass -5: focus first", "Benzene", {{"Text1", "-5"}},
         {"Text1", true, &M::TitleNegativeValue, &M::MsgNegativeValue, &M::MsgStyleWarn, true}},
        {"molar mass of blanks", "Benzene", {{"Text1", "   "}}, Cleared("Text1", &M::TitleNonNumeric, &M::MsgNonNumeric)},
        {"molar mass followed by letters", "Benzene", {{"Text1", "12abc"}},
         Cleared("Text1", &M::TitleNonNumeric, &M::MsgNonNumeric)},
        {"molar mass with blanks around it", "Benzene", {{"Text1", " 5 "}}, Passes},
        {"molar mass too large for a double", "Benzene", {{"Text1", "1e400"}},
         Cleared("Text1", &M::TitleOutsideBounds, &M::MsgExponentTooLarge)},
        {"empty data temperature", "Benzene", {{"Text2", ""}},
         Kept("Text2", &M::TitleIncompleteField, &M::MsgFieldNotCompleted)},
        {"data temperature 1E+39", "Benzene", {{"Text2", "1E+39"}},
         Cleared("Text2", &M::TitleOutsideBounds, &M::MsgExponentTooLarge)},
        {"data temperature 0", "Benzene", {{"Text2", "0"}}, Passes},
        {"data temperature -40", "Benzene", {{"Text2", "-40"}}, Passes},
        {"melting point 0", "Benzene", {{"txtChemT1Data(3)", "0"}}, Passes},
        {"data temperature at absolute zero", "Benzene", {{"Text2", "-273.15"}},
         Cleared("Text2", &M::TitleOutsideBounds, &M::MsgBelowAbsoluteZero)},
        {"data temperature below absolute zero", "Benzene", {{"Text2", "-300"}},
         Cleared("Text2", &M::TitleOutsideBounds, &M::MsgBelowAbsoluteZero)},
        {"data temperature just above absolute zero", "Benzene", {{"Text2", "-273.1"}}, Passes},
        {"solubility 3E+38 and vapour pressure 3E-38", "Benzene",
         {{"txtChemT1Data(0)", "3E+38"}, {"txtChemT1Data(1)", "3E-38"}}, Passes},
        {"vapour pressure 2.9E-38", "Benzene", {{"txtChemT1Data(1)", "2.9E-38"}},
         Cleared("txtChemT1Data(1)", &M::TitleOutsideBounds, &M::MsgExponentTooLarge)},
        {"solubility 0 and Log Kow 15: Log Kow first", "Benzene",
         {{"txtChemT1Data(0)", "0"}, {"txtChemT1Data(2)", "15"}},
         Cleared("txtChemT1Data(2)", &M::TitleOutsideBounds, &M::MsgLogKowBounds)},
        {"solubility 0", "Benzene", {{"txtChemT1Data(0)", "0"}},
         Cleared("txtChemT1Data(0)", &M::TitleZeroNotPermitted, &M::MsgZeroNotAllowed)},
        {"Log Kow at both bounds, melting point and enthalpy below zero", "Benzene",
         {{"txtChemT1Data(2)", "-3"}, {"txtChemT1Data(3)", "-10"}, {"txtDeltaH(1)", "-5"}}, Passes},
        {"Log Kow 12.5", "Benzene", {{"txtChemT1Data(2)", "12.5"}},
         Cleared("txtChemT1Data(2)", &M::TitleOutsideBounds, &M::MsgLogKowBounds)},
        {"half-life 0", "Benzene", {{"txtT1HL(2)", "0"}},
         Cleared("txtT1HL(2)", &M::TitleNegativeValue, &M::MsgZeroHalfLife, &M::MsgStyleInfo)},
        {"half-life -2", "Benzene", {{"txtT1HL(4)", "-2"}},
         Cleared("txtT1HL(4)", &M::TitleNegativeValue, &M::MsgNegativeValue)},
        {"empty activation energy", "Benzene", {{"txtEnergy(5)", ""}},
         Kept("txtEnergy(5)", &M::TitleIncompleteField, &M::MsgFieldNotCompleted)},
        {"type 2: air-water 0, and type-1 boxes not examined", "Lindane",
         {{"txtChemT2Data(0)", "0"}, {"txtChemT1Data(0)", "junk"}}, Passes},
        {"type 2: half-lives before the coefficients", "Lindane",
         {{"txtChemT2Data(1)", "0"}, {"txtT23HL(5)", "0"}},
         Cleared("txtT23HL(5)", &M::TitleNegativeValue, &M::MsgZeroHalfLife, &M::MsgStyleInfo)},
        {"type 2: soil-water 0", "Lindane", {{"txtChemT2Data(1)", "0"}},
         Cleared("txtChemT2Data(1)", &M::TitleZeroNotPermitted, &M::MsgZeroNotAllowed)},
        {"type 2: air-water -1", "Lindane", {{"txtChemT2Data(0)", "-1"}},
         Cleared("txtChemT2Data(0)", &M::TitleNegativeValue, &M::MsgNegativeValue)},
        {"type 3: water-air 0", "Mercury", {{"txtChemT3Data(0)", "0"}}, Passes},
        {"type 3: vegetation-air 0", "Mercury", {{"txtChemT3Data(6)", "0"}},
         Cleared("txtChemT3Data(6)", &M::TitleZeroNotPermitted, &M::MsgZeroNotAllowed)},
    };
    // One window serves every case; a case that passes hides it and it is shown again before the
    // next.
    frmChemProp& w = ShownWindow();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        Pick(w, QString::fromLatin1(c.chemical));
        std::string before;
        for (const Edit& e : c.edits) {
            // Keeps the last text the case typed into the refused box, e.g. "15" for Log Kow in
            // the "Log Kow first" case.
            if (c.refusal.box == std::string(e.box)) {
                before = e.text;
            }
        }
        const bool refused = !std::string(c.refusal.box).empty();
        // OK, and for a refusal Save too: both check the boxes first.
        for (QPushButton* press : refused ? std::vector{w.cmdCPOK, w.cmdSave} : std::vector{w.cmdCPOK}) {
            SCOPED_TRACE(press->objectName().toStdString());
            // The edits are made again before each press because a cleared refusal has emptied the
            // box, and Save must see the same entries OK saw.
            for (const Edit& e : c.edits) {
                SetBoxText(w.findChild<QWidget*>(QString::fromLatin1(e.box)), e.text);
            }
            // Cleared so that index 0 holds this press's message and focus record.
            boxes.clear();
            focusAtBox.clear();
            waitingAtBox.clear();
            if (refused) {
                // One vbOK per expected message; a passing case queues none, so any message it
                // raises fails through the responder.
                answers.push_back(vbOK);
            }
            // Focus starts on the button, so focusAtBox shows whether the check moved the focus
            // before its message.
            press->setFocus();
            press->click();
            ExpectOutcome(w, c.refusal, before);
        }
        // A passing OK closes the window; a refusal leaves it up.
        EXPECT_EQ(w.isVisible(), refused);
        if (!w.isVisible()) {
            ShownWindow();
        }
        // Editing a refused box gives it its colour back.
        if (QWidget* refused = w.findChild<QWidget*>(QString::fromLatin1(c.refusal.box))) {
            SetBoxText(refused, "1");
            EXPECT_FALSE(IsHighlighted(refused));
        }
    }
}

TEST_F(FieldChecks, AWindowWithoutATypeIsRefusedAsTypeless)
{
    frmChemProp& w = ShownWindow();
    // With Label4 emptied, OK is expected to give the type-not-selected message instead of any
    // field message.
    w.Label4->setText(QString());
    answers.push_back(vbOK);
    w.cmdCPOK->click();
    EXPECT_EQ(Model().InputError, -1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, Model().Messages.TitleIncompleteChemType);
    EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgChemTypeNotSelected);
    EXPECT_FALSE(waitingAtBox[0]);
    EXPECT_TRUE(w.isVisible());
    // The refused OK must not mark the chemical as checked in the main window's workflow.
    EXPECT_FALSE(Form<frmMain>().workflow().chemicalChecked());
}

// The new-chemical dialog, filled with a valid chemical of each type.
class NewChemChecks : public FieldChecks {
protected:
    // Fills the boxes of all three types whatever type is chosen, so each case edits only the
    // boxes it tests and the rest already pass.
    frmNewChem& OpenDialog(int type)
    {
        frmNewChem& d = Form<frmNewChem>();
        d.show();
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        (type == 1 ? d.optType1 : type == 2 ? d.optType2 : d.optType3)->setChecked(true);
        d.Text1->setText(QStringLiteral("Newone"));
        // Molar mass and data temperature are indexed by type, 1 to 3; half-lives and energies by
        // row, 1 to 5.
        for (int t = 1; t <= 3; ++t) {
            d.txtMolMass[t]->setText(QStringLiteral("100"));
            d.txtDatTemp[t]->setText(QStringLiteral("25"));
        }
        for (int row = 1; row <= 5; ++row) {
            d.txtT1HL[row]->setText(QStringLiteral("100"));
            d.txtEnergy[row]->setText(QStringLiteral("30"));
            d.txtT23HL[row]->setText(QStringLiteral("200"));
        }
        for (QLineEdit* box : {d.Text4, d.Text5, d.Text6, d.Text7, d.txtDeltaH[0], d.txtDeltaH[1]}) {
            box->setText(QStringLiteral("2"));
        }
        // Seven coefficient boxes for each of types 2 and 3, indices 0 to 6.
        for (int k = 0; k < 7; ++k) {
            d.txtChemT2Data[k]->setText(QStringLiteral("3"));
            d.txtChemT3Data[k]->setText(QStringLiteral("4"));
        }
        return d;
    }
};

TEST_F(NewChemChecks, TheDialogRefusesTheFirstFailingBoxInItsOwnOrder)
{
    // The dialog's order differs from the window's: a zero half-life is refused before an empty
    // molar mass, and solubility before Log Kow.
    const struct {
        const char* what;
        int type;
        std::vector<Edit> edits;
        Refusal refusal;
    } cases[] = {
        {"type 1 as filled", 1, {}, Passes},
        {"empty molar mass and half-life 0: the half-life first", 1, {{"txtMolMass(1)", ""}, {"txtT1HL(1)", "0"}},
         Cleared("txtT1HL(1)", &M::TitleNegativeValue, &M::MsgZeroHalfLife, &M::MsgStyleInfo)},
        {"solubility 0 and Log Kow 15: the solubility first", 1, {{"Text4", "0"}, {"Text6", "15"}},
         Cleared("Text4", &M::TitleZeroNotPermitted, &M::MsgZeroNotAllowed)},
        {"molar mass 0: message before focus", 1, {{"txtMolMass(1)", "0"}},
         Cleared("txtMolMass(1)", &M::TitleZeroNotPermitted, &M::MsgZeroNotAllowed)},
        {"Log Kow that cannot be read", 1, {{"Text6", "1e400"}},
         Cleared("Text6", &M::TitleOutsideBounds, &M::MsgLogKowBounds)},
        {"Log Kow 1E+39", 1, {{"Text6", "1E+39"}}, Cleared("Text6", &M::TitleOutsideBounds, &M::MsgExponentTooLarge)},
        {"Log Kow 12.5", 1, {{"Text6", "12.5"}}, Cleared("Text6", &M::TitleOutsideBounds, &M::MsgLogKowBounds)},
        {"Log Kow -3 and 12, temperature, melting point, enthalpy, energy at or below 0", 1,
         {{"Text6", "12"}, {"txtDatTemp(1)", "-10"}, {"Text7", "0"}, {"txtDeltaH(0)", "-1"}, {"txtEnergy(2)", "0"}},
         Passes},
        {"temperature below absolute zero", 1, {{"txtDatTemp(1)", "-300"}},
         Cleared("txtDatTemp(1)", &M::TitleOutsideBounds, &M::MsgBelowAbsoluteZero)},
        {"a name of spaces", 1, {{"Text1", "  "}}, Cleared("Text1", &M::TitleIncompleteField, &M::MsgFieldNotCompleted)},
        {"an empty name", 1, {{"Text1", ""}}, Kept("Text1", &M::TitleIncompleteField, &M::MsgFieldNotCompleted)},
        {"type 2 with wrong type-1 boxes and air-water 0", 2, {{"Text4", "x"}, {"txtChemT2Data(0)", "0"}}, Passes},
        {"type 2 soil-water 0", 2, {{"txtChemT2Data(1)", "0"}},
         Cleared("txtChemT2Data(1)", &M::TitleZeroNotPermitted, &M::MsgZeroNotAllowed)},
        {"type 2 air-water -1", 2, {{"txtChemT2Data(0)", "-1"}},
         Cleared("txtChemT2Data(0)", &M::TitleNegativeValue, &M::MsgNegativeValue)},
        {"type 3 water-air 0", 3, {{"txtChemT3Data(0)", "0"}}, Passes},
        {"type 3 soil-air 0", 3, {{"txtChemT3Data(1)", "0"}},
         Cleared("txtChemT3Data(1)", &M::TitleZeroNotPermitted, &M::MsgZeroNotAllowed)},
        {"type 3 empty molar mass", 3, {{"txtMolMass(3)", ""}},
         Kept("txtMolMass(3)", &M::TitleIncompleteField, &M::MsgFieldNotCompleted)},
    };
    // The dialog is opened over the shown chemical window in every case.
    ShownWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmNewChem& d = OpenDialog(c.type);
        std::string before;
        for (const Edit& e : c.edits) {
            SetBoxText(d.findChild<QWidget*>(QString::fromLatin1(e.box)), e.text);
            if (c.refusal.box == std::string(e.box)) {
                before = e.text;
            }
        }
        boxes.clear();
        focusAtBox.clear();
        waitingAtBox.clear();
        answers.push_back(vbOK);  // the refusal, or the closing message
        d.cmdNC_OK->setFocus();
        d.cmdNC_OK->click();
        // A passing dialog asks one closing question about adding the chemical permanently and
        // unloads itself.
        if (std::string(c.refusal.box).empty()) {
            EXPECT_EQ(Model().InputError, 0);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgAddChemPermanently);
            EXPECT_FALSE(IsLoaded<frmNewChem>());
            // Runs pending deferred deletions so the unloaded dialog is destroyed before the next
            // case opens one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            ExpectOutcome(d, c.refusal, before);
            // A refused dialog stays up, so it is unloaded here to let the next case start with a
            // fresh one.
            Unload<frmNewChem>();
        }
    }
}

}  // namespace
