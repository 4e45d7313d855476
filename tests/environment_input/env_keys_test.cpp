// Up and Down through the boxes of the window and the dialog, and the area
// boxes' check when the focus leaves them: one message per departure, none
// when the window itself loses the focus.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "env_test_support.h"
#include "environment_input/frmNewEP.h"

namespace {
struct ArrowCase {
    bool dialog;
    const char* box;
    int key;
    bool depthsZero;  // water and sediment depths read 0
    const char* focus;
    int page;
};

const std::vector<ArrowCase> Arrows = {
    {false, "txtTemp", Qt::Key_Down, false, "txtArea_1", 0},
    {false, "txtDepth_1", Qt::Key_Down, false, "txtDepth_2", 0},
    {false, "txtDepth_1", Qt::Key_Down, true, "txtDepth_3", 0},
    {false, "txtDepth_2", Qt::Key_Down, true, "txtDepth_2", 0},
    {false, "txtDepth_3", Qt::Key_Down, true, "txtArea_3", 0},
    {false, "txtDepth_3", Qt::Key_Up, true, "txtDepth_1", 0},
    {false, "txtDepth_3", Qt::Key_Up, false, "txtDepth_2", 0},
    {false, "txtDepth_4", Qt::Key_Down, false, "txtArea_3", 0},
    {false, "txtArea_3", Qt::Key_Up, true, "txtDepth_3", 0},
    {false, "txtArea_3", Qt::Key_Up, false, "txtDepth_4", 0},
    {false, "txtVolFract_8", Qt::Key_Down, false, "txtDensity_1", 1},
    {false, "txtDensity_1", Qt::Key_Up, false, "txtVolFract_8", 0},
    {false, "txtDensity_6", Qt::Key_Down, false, "txtOrgCarb_3", 2},
    {false, "txtOrgCarb_3", Qt::Key_Up, false, "txtDensity_6", 1},
    {false, "txtOrgCarb_5", Qt::Key_Down, false, "txtLipid_0", 2},
    {false, "txtLeafArea", Qt::Key_Down, false, "txtTransVelocities_1", 3},
    {false, "txtTransVelocities_1", Qt::Key_Up, false, "txtLeafArea", 2},
    {false, "txtTransVelocities_13", Qt::Key_Down, false, "txtScavenging", 3},
    {false, "txtVegRain", Qt::Key_Down, false, "cmdEP_OK", 3},
    {true, "txtNewEnv", Qt::Key_Up, false, "cmdEP_OK", 0},
    {true, "txtNewEnv", Qt::Key_Down, false, "txtArea_1", 0},
    {true, "txtTemp", Qt::Key_Down, false, "txtTemp", 0},
    {true, "txtDepth_1", Qt::Key_Down, true, "txtDepth_2", 0},
    {true, "txtDepth_4", Qt::Key_Down, false, "txtArea_3", 0},
    {true, "txtArea_2", Qt::Key_Down, false, "txtDepth_1", 0},
    {true, "txtDensity_6", Qt::Key_Down, false, "txtOrgCarb_3", 2},
    {true, "txtLeafArea", Qt::Key_Down, false, "txtTransVelocities_1", 3},
    {true, "txtVegRain", Qt::Key_Down, false, "cmdEP_OK", 3},
};

using EnvKeysTest = EnvWindowTest;

TEST_F(EnvKeysTest, ArrowKeysFollowTheChains)
{
    frmEnvProp& window = OpenWindow();
    for (const ArrowCase& c : Arrows) {
        SCOPED_TRACE(std::string(c.dialog ? "dialog " : "window ") + c.box + (c.key == Qt::Key_Up ? " Up" : " Down") +
                     (c.depthsZero ? " depths 0" : ""));
        EnvEntryForm* form = &window;
        if (c.dialog) {
            form = &Form<frmNewEP>();
            form->show();
        }
        FillBoxes(*form, StandardTexts());
        if (c.depthsZero) {
            form->txtDepth[2]->setText(QStringLiteral("0"));
            form->txtDepth[4]->setText(QStringLiteral("0"));
        }
        auto* box = form->findChild<QWidget*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        form->FocusOnPage(box);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ShiftModifier);
        QApplication::sendEvent(box, &press);
        EXPECT_EQ(FocusName(*form), c.focus);
        EXPECT_EQ(form->SSTab1->currentIndex(), c.page);
        if (c.dialog) {
            Unload<frmNewEP>();
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EnvKeysTest, LeavingAnAreaBoxChecksItOnce)
{
    frmEnvProp& window = OpenWindow();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The window losing the keyboard to another program is no departure.
    window.txtArea[1]->setFocus();
    window.txtArea[1]->setText(QStringLiteral("abc"));
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(window.txtArea[1], &away);
    EXPECT_TRUE(boxes.empty());

    // Leaving for Cancel: one message, then Cancel closes the window.
    answers.push_back(vbOK);
    window.cmdEP_Canc->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, Model().Messages.TitleNonNumeric);
    window.cmdEP_Canc->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(boxes.size(), 1u);

    // A refused air area takes the focus back without a second message.
    frmEnvProp& again = OpenWindow();
    again.txtArea[1]->setFocus();
    again.txtArea[1]->setText(QStringLiteral("0"));

    answers.push_back(vbOK);
    again.txtTemp->setFocus(Qt::TabFocusReason);
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(again.txtArea[1], &tab);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(FocusName(again), "txtArea_1");

    // Water area 0 on leaving: the water and sediment depths read 0, disabled;
    // water 5 enables them again, still at 0.
    again.txtArea[1]->setText(QStringLiteral("1E+11"));
    again.txtArea[2]->setText(QStringLiteral("0"));
    again.txtArea_LostFocus(2);
    EXPECT_EQ(again.txtDepth[2]->text(), QStringLiteral("0"));
    EXPECT_FALSE(again.txtDepth[4]->isEnabled());
    EXPECT_EQ(Model().Area[Soil], 1e11f);
    again.txtArea[2]->setText(QStringLiteral("5"));
    again.txtArea_LostFocus(2);
    EXPECT_TRUE(again.txtDepth[4]->isEnabled());
    EXPECT_EQ(again.txtDepth[4]->text(), QStringLiteral("0"));
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(EnvKeysTest, LettersInTheAirAreaAreRefusedOnceNotAgainAtEveryMove)
{
    const MessageCatalogue& msg = Model().Messages;
    frmEnvProp& window = OpenWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.cboEnvName->setEditText(QStringLiteral("Test Environment"));
    window.txtArea[1]->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(window.txtArea[1], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window.txtArea[1], QStringLiteral("abc"));

    answers.push_back(vbOK);
    QTest::keyClick(window.txtArea[1], Qt::Key_Tab);
    ASSERT_EQ(FocusName(window), "txtArea_2");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, msg.TitleNonNumeric);
    EXPECT_EQ(window.txtArea[1]->text(), QString());

    // Back and forth between the water and the empty air box: the water box
    // passes its own check, and the empty air area is no cause to compare.
    QTest::keyClick(window.txtArea[2], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(window), "txtArea_1");
    answers.push_back(vbOK);  // leaving the empty air box: its own check
    window.txtArea[2]->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, msg.TitleIncompleteField);
    window.txtArea[1]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(FocusName(window), "txtArea_1");
    EXPECT_EQ(boxes.size(), 2u) << boxes.back().prompt;
    for (const MsgBoxCall& call : boxes) {
        EXPECT_NE(call.prompt, msg.MsgAirAreaOverWater);
    }

    // OK refuses the empty air area by its own check, with its own message.
    boxes.clear();
    answers.push_back(vbOK);
    window.cmdEP_OK_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, msg.TitleIncompleteField);
    EXPECT_TRUE(window.isVisible());

    // With a number in the air box the two are compared again.
    ASSERT_EQ(FocusName(window), "txtArea_1");
    window.txtArea[1]->setText(QStringLiteral("1000"));
    window.txtArea[2]->setText(QStringLiteral("1000"));
    answers.push_back(vbOK);
    window.txtArea[2]->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].prompt, msg.MsgAirAreaOverWater);
}
}  // namespace
