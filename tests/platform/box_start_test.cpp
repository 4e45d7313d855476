// Entry boxes made by the form kit show the start of their text whenever the
// user is not typing in them.
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "support/box_view.h"
#include "support/gui_test.h"

namespace {
// Wider than its box at the form font, like the negligible half-life.
const QString Long = QStringLiteral("100000000000");

// Two boxes in one shown, active window: the second gives focus somewhere else to be, and
// activation lets focus changes and key clicks reach the boxes.
class BoxStart : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        box = MakeControl<QLineEdit>(&window, "txtLong", {0, 0, 975, 285}, FormFont(8.25));
        other = MakeControl<QLineEdit>(&window, "txtOther", {0, 400, 975, 285}, FormFont(8.25));
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // If the font let the text fit, every case would show its start trivially, so the fixture
        // stops here instead.
        ASSERT_GT(box->fontMetrics().horizontalAdvance(Long), box->width()) << "the text must overflow its box";
    }

    QWidget window;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(BoxStart, AFilledOrLeftBoxShowsTheStartOfItsText)
{
    const struct {
        const char* label;
        std::function<void(QLineEdit& box, QLineEdit& other)> act;
    } cases[] = {
        {"filled while the user is in another box",
         [](QLineEdit& b, QLineEdit& o) {
             o.setFocus();
             b.setText(Long);
         }},
        {"filled again with the text it holds",
         [](QLineEdit& b, QLineEdit& o) {
             o.setFocus();
             b.setText(Long);
             b.setText(Long);
         }},
        {"filled while the user is in it",
         [](QLineEdit& b, QLineEdit&) {
             b.setFocus();
             b.setText(Long);
         }},
        {"tabbed into, which selects the whole text, and left by Tab",
         [](QLineEdit& b, QLineEdit& o) {
             b.setText(Long);
             o.setFocus();
             // Backtab from the other box reaches the long box because it was created first and so
             // comes before it in tab order.
             QTest::keyClick(&o, Qt::Key_Backtab);
             ASSERT_TRUE(b.hasFocus());
             QTest::keyClick(&b, Qt::Key_Tab);
         }},
        {"typed by hand and left by Tab",
         [](QLineEdit& b, QLineEdit&) {
             b.setFocus();
             QTest::keyClicks(&b, Long);
             QTest::keyClick(&b, Qt::Key_Tab);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both boxes are emptied before each case so text and scroll position from the previous
        // case cannot carry over.
        box->clear();
        other->clear();
        c.act(*box, *other);
        EXPECT_TRUE(ShowsStartOfText(*box));
    }
}

TEST_F(BoxStart, TypingKeepsTheCursorWhereTheKeysPutIt)
{
    box->setText(QStringLiteral("10"));
    box->setFocus();
    // End puts the cursor after "10"; ten zeros make 12 characters with the cursor at 12; Left
    // moves it to 11 and Backspace removes the character before it, leaving 11 characters with the
    // cursor at 10.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("0000000000"));
    EXPECT_EQ(box->text(), Long);
    EXPECT_EQ(box->cursorPosition(), 12);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("10000000000"));
    EXPECT_EQ(box->cursorPosition(), 10);
}
}  // namespace
