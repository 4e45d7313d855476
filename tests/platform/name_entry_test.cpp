// An entry box for a name or comment longer than the box: typed in key by
// key it scrolls as any box does; left, it shows the text's start and "…"
// with the whole text as tip, and text() stays whole.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/name_entry.h"
#include "support/gui_test.h"

namespace {

class NameEntryBox : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        box = MakeControl<NameEntry>(&window, "txtName", {120, 120, 2775, 285}, FormFont(8.25));
        next = MakeControl<QLineEdit>(&window, "txtNext", {120, 600, 2775, 285}, FormFont(8.25));
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // What the box drew when last painted.
    QString Shown()
    {
        (void)window.grab();
        return box->property("shownText").toString();
    }

    QWidget window;
    NameEntry* box = nullptr;
    QLineEdit* next = nullptr;
};

TEST_F(NameEntryBox, ALongTextShowsItsStartAndEllipsisWhenLeft)
{
    QString name;
    while (name.size() < 250) name += QStringLiteral("Hexabromo-dibenzo test compound of type 1 ");
    name.truncate(250);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, name);
    // Typing: the box scrolls with the cursor and draws what it holds.
    EXPECT_EQ(Shown().toStdString(), name.toStdString());
    EXPECT_TRUE(box->toolTip().isEmpty());

    next->setFocus(Qt::TabFocusReason);
    const QString shown = Shown();
    EXPECT_EQ(box->text().toStdString(), name.toStdString());
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)) && shown.size() > 10)
        << shown.toStdString();
    EXPECT_LE(box->fontMetrics().horizontalAdvance(shown), box->width());
    EXPECT_EQ(box->toolTip().toStdString(), name.toStdString());

    // Back in the box, the whole text is edited again.
    box->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Shown().toStdString(), name.toStdString());
}

TEST_F(NameEntryBox, AShortTextShowsWholeWithoutTip)
{
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, QStringLiteral("Benzene"));
    next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Shown().toStdString(), "Benzene");
    EXPECT_TRUE(box->toolTip().isEmpty());
}

// Where a box the size, font and text of this one, not scrolled, draws its
// caret before the character at.
int UnscrolledCaretX(const QLineEdit& box, int at)
{
    QLineEdit unscrolled;
    unscrolled.setFont(box.font());
    unscrolled.resize(box.size());
    unscrolled.setText(box.text());
    unscrolled.setCursorPosition(at);
    (void)unscrolled.grab();
    return unscrolled.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// A click into a box that shows its one-word text shortened puts the caret
// at the letter under the pointer, and the text stays where it was drawn.
TEST_F(NameEntryBox, AClickPutsTheCaretAtTheLetterUnderThePointer)
{
    QString word;
    while (word.size() < 260) word += QStringLiteral("HEXABROMODIBENZO-P-DIOXIN-");
    word.truncate(260);
    const struct {
        const char* how;
        std::function<void()> fill;
    } cases[] = {
        {"typed and left", [&] {
             box->setFocus(Qt::MouseFocusReason);
             QTest::keyClicks(box, word);
             (void)window.grab();
             next->setFocus(Qt::TabFocusReason);
         }},
        {"filled by the program", [&] {
             next->setFocus(Qt::TabFocusReason);
             box->setText(word);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        box->clear();
        c.fill();
        ASSERT_TRUE(Shown().endsWith(QChar(0x2026)));
        for (const int letter : {0, 7, 20}) {
            if (box->hasFocus()) next->setFocus(Qt::TabFocusReason);
            (void)window.grab();
            const int x = UnscrolledCaretX(*box, letter) + box->fontMetrics().horizontalAdvance(word[letter]) / 3;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
            (void)window.grab();
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->cursorPosition(), letter);
            EXPECT_EQ(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(), UnscrolledCaretX(*box, letter))
                << "the text moved under the pointer";
        }
    }
}

}  // namespace
