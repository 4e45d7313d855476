// The new-chemical dialog: a fresh dialog, its Negligible boxes, the copy
// into the chemical window on OK, and Cancel.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "chem_window_test.h"
#include "chemical_input/frmNewChem.h"
#include "help/frmHelp3.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/title_strip.h"
#include "support/box_view.h"

namespace {
using chem_fixture::Type1;
using chem_fixture::Type2;

// Fixture whose table lists Lindane, a type-2 chemical, ahead of Benzene, a type-1 chemical. The
// tests below expect the chemical window to open on Lindane: Label4 reads "2" and the name box
// shows "Lindane".
class NewChemical : public ChemWindowTest {
protected:
    void SetUp() override
    {
        ChemWindowTest::SetUp();
        UseTable({Type2("Lindane"), Type1("Benzene")});
    }
};

TEST_F(NewChemical, OkCopiesTheSelectedTypeIntoTheChemicalWindow)
{
    frmChemProp& w = ShownWindow();
    ASSERT_EQ(w.Label4->text(), "2");
    bool stripGreyInside = false;
    bool stripBackBeforeMessage = false;
    // The callback is registered before the New Chemical click below. The checks after that click
    // rely on the dialog having been used and closed inside it.
    WhenModalOpens([&] {
        frmNewChem& d = Form<frmNewChem>();
        // This is read while the dialog is up, so it records whether the chemical window's title
        // strip is greyed during the dialog.
        stripGreyInside = BackColour(w.lblTitle) == TitleGreyColour;
        // A fresh dialog starts on type 1, with the type-1 frame shown and OK already enabled.
        EXPECT_TRUE(d.optType1->isChecked());
        EXPECT_FALSE(d.fmType1->isHidden());
        EXPECT_TRUE(d.cmdNC_OK->isEnabled());
        // fromUtf8 is needed so the superscript three in the unit compares as one character.
        EXPECT_EQ(d.Label7->text(), QString::fromUtf8("Water Solubility (g/m\u00B3)"));
        d.Text1->setText("Newone");
        // Typed for type 2, kept while type 1 is chosen again.
        d.optType2->setChecked(true);
        d.txtT23HL[1]->setText("5");
        d.optType1->setChecked(true);
        EXPECT_EQ(d.txtT23HL[1]->text(), "5");
        d.txtMolMass[1]->setText("100.50");
        d.txtDatTemp[1]->setText("20");
        // All six boxes get "1.0", which is the text later expected in the window's first type-1
        // data box.
        for (QLineEdit* box : {d.Text4, d.Text5, d.Text6, d.Text7, d.txtDeltaH[0], d.txtDeltaH[1]}) {
            box->setText("1.0");
        }
        // The half-life and energy rows are indexed from 1 to 5, not from 0.
        for (int row = 1; row <= 5; ++row) {
            d.txtT1HL[row]->setText("100");
            d.txtEnergy[row]->setText("30");
        }
        // Ticking Negligible overwrites the half-life box with "1.00E+11".
        d.chkT1HL[3]->setChecked(true);
        EXPECT_EQ(d.txtT1HL[3]->text(), "1.00E+11");
        // Ticking and then clearing row 4 gives back the "100" typed before the tick.
        d.chkT1HL[4]->setChecked(true);
        d.chkT1HL[4]->setChecked(false);
        EXPECT_EQ(d.txtT1HL[4]->text(), "100");
        // 2e11 is above the 1.00E+11 bound, so typing it ticks the row's Negligible box with no
        // click.
        d.txtT1HL[5]->setText("2e11");
        EXPECT_TRUE(d.chkT1HL[5]->isChecked());
        // The responder checks, at the moment the message shows, that the strip has its normal
        // colour and the dialog is already unloaded. It answers OK.
        SetMsgBoxResponder([&](const MsgBoxCall& call) {
            boxes.push_back(call);
            stripBackBeforeMessage = BackColour(w.lblTitle) == TitleColour && !IsLoaded<frmNewChem>();
            return int(vbOK);
        });
        d.cmdNC_OK->click();
    });
    w.cmdNewChem->click();
    EXPECT_TRUE(stripGreyInside);
    EXPECT_TRUE(stripBackBeforeMessage);
    // Exactly one message appears: the question about adding the chemical to the database
    // permanently.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgAddChemPermanently);
    EXPECT_EQ(boxes[0].title, Model().Messages.TitleSaveToDatabase);
    EXPECT_EQ(w.cboChemName->currentText(), "Newone");
    // The new name sits in the edit text only; OK does not add it to the drop-down list.
    EXPECT_EQ(w.cboChemName->findText("Newone"), -1) << "not in the list";
    // The window now follows the dialog's type 1, showing the type-1 frames and hiding both type-2
    // frames.
    EXPECT_EQ(w.Label4->text(), "1");
    EXPECT_FALSE(w.FrameType1->isHidden());
    EXPECT_FALSE(w.fmHLT1->isHidden());
    EXPECT_TRUE(w.FrameType2->isHidden() && w.fmHLT23->isHidden());
    EXPECT_EQ(w.Text1->text(), "100.50") << "as typed";
    EXPECT_EQ(w.txtChemT1Data[0]->text(), "1.0");
    EXPECT_TRUE(w.chkT1HL[3]->isChecked());
    EXPECT_TRUE(w.chkT1HL[5]->isChecked());
    EXPECT_FALSE(w.chkT1HL[4]->isChecked());
    EXPECT_EQ(w.txtChemT2Data[4]->text(), "400") << "the other type's boxes keep their texts";
}

TEST_F(NewChemical, AHalfLifeLongerThanItsBoxShowsItsStartOnceLeft)
{
    ShownWindow();
    WhenModalOpens([&] {
        frmNewChem& d = Form<frmNewChem>();
        // The dialog is made the active window so that focus changes and key clicks reach its
        // boxes.
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.optType2->setChecked(true);
        d.txtT23HL[1]->setFocus();
        ASSERT_TRUE(d.txtT23HL[1]->hasFocus());
        // 99999999999.5 is half below 100000000000, which is the 1.00E+11 bound. So leaving the
        // box with Tab must not tick Negligible.
        QTest::keyClicks(d.txtT23HL[1], QStringLiteral("99999999999.5"));
        QTest::keyClick(d.txtT23HL[1], Qt::Key_Tab);
        EXPECT_FALSE(d.chkT23HL[1]->isChecked()) << "below the negligible value";
        EXPECT_TRUE(ShowsStartOfText(*d.txtT23HL[1]));
        // Cancel closes the dialog so that the click that opened it returns.
        d.cmdNC_Canc->click();
    });
    Form<frmChemProp>().cmdNewChem->click();
}

// A clear that leaves the half-life box empty gives it the focus, so that
// the next keys fill it; a tick, and a clear that gives a value below the
// bound back, leave the focus on the Negligible box. Both columns.
TEST_F(NewChemical, ClearingANegligibleBoxThatEmptiesItsHalfLifeGivesThatBoxTheFocus)
{
    const struct {
        const char* typed;
        const char* afterClear;
        bool focusInBox;
    } cases[] = {
        {"2e11", "", true},  // nothing below the bound to give back
        {"170", "170", false},
    };
    ShownWindow();
    WhenModalOpens([&] {
        frmNewChem& d = Form<frmNewChem>();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // The same cases run in each column; choosing the type first shows that type's frame.
        for (int type : {1, 2}) {
            (type == 1 ? d.optType1 : d.optType2)->setChecked(true);
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string("type ") + std::to_string(type) + ", typed " + c.typed);
                QLineEdit* halfLife = (type == 1 ? d.txtT1HL : d.txtT23HL)[2];
                QCheckBox* negligible = (type == 1 ? d.chkT1HL : d.chkT23HL)[2];
                // A mouse click gives the box focus as a user would. selectAll then makes the
                // typed text replace the previous case's value.
                QTest::mouseClick(halfLife, Qt::LeftButton);
                ASSERT_TRUE(halfLife->hasFocus());
                halfLife->selectAll();
                QTest::keyClicks(halfLife, QString::fromLatin1(c.typed));

                QTest::mouseClick(negligible, Qt::LeftButton);
                ASSERT_TRUE(negligible->isChecked());
                ASSERT_EQ(halfLife->text(), "1.00E+11");
                EXPECT_TRUE(negligible->hasFocus()) << "a tick leaves the focus";

                QTest::mouseClick(negligible, Qt::LeftButton);
                ASSERT_FALSE(negligible->isChecked());
                EXPECT_EQ(halfLife->text(), QString::fromLatin1(c.afterClear));
                EXPECT_EQ(halfLife->hasFocus(), c.focusInBox);
                EXPECT_EQ(negligible->hasFocus(), !c.focusInBox);
                if (c.focusInBox) {
                    // Keys are sent to whatever widget has focus, so the box fills only if the
                    // clear really moved focus into it.
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
                    EXPECT_EQ(halfLife->text(), "42") << "the keys after the clear fill the emptied box";
                    EXPECT_FALSE(negligible->isChecked());
                }
            }
        }
        d.cmdNC_Canc->click();
    });
    Form<frmChemProp>().cmdNewChem->click();
}

TEST_F(NewChemical, CancelLeavesTheChemicalWindowAsItWas)
{
    frmChemProp& w = ShownWindow();
    const QString before = w.Text1->text();
    WhenModalOpens([] {
        frmNewChem& d = Form<frmNewChem>();
        d.Text1->setText("Newone");
        d.txtMolMass[1]->setText("1");
        // Escape in a text box closes the dialog as Cancel does, dropping the typed name and molar
        // mass.
        QTest::keyClick(d.Text1, Qt::Key_Escape);
    });
    w.cmdNewChem->click();
    EXPECT_FALSE(IsLoaded<frmNewChem>());
    EXPECT_EQ(w.cboChemName->currentText(), "Lindane");
    EXPECT_EQ(w.Text1->text(), before);
    EXPECT_EQ(BackColour(w.lblTitle), TitleColour);
}

TEST_F(NewChemical, HelpGreysTheStripUntilTheViewerCloses)
{
    frmChemProp& w = ShownWindow();
    bool grey = false;
    std::string topic;
    // The modal opened here is the help viewer. The strip colour and topic are captured while it
    // is shown, then it is closed.
    WhenModalOpens([&] {
        grey = BackColour(w.lblTitle) == TitleGreyColour;
        topic = Model().HelpTopic;
        Form<frmHelp3>().cmdClose->click();
    });
    w.cmdCPHelp->click();
    EXPECT_TRUE(grey);
    EXPECT_EQ(topic, "CHEMPROP");
    EXPECT_EQ(BackColour(w.lblTitle), TitleColour);
    EXPECT_EQ(Model().HelpTopic, "");
    EXPECT_EQ(FocusName(w), "cmdCPOK");
}

}  // namespace
