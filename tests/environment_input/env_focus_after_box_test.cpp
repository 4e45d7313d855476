// Where the keyboard is once a real message box of an area box's check is
// closed with Enter: the window hands the keyboard to the box and gets it
// back, so the focus the check set must survive the window's reactivation.
// A check that moves the focus puts it on the failing box; the window's
// empty, letters and too-large-to-convert steps leave it where the key went.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "env_test_support.h"

namespace {
using Text = std::string MessageCatalogue::*;
#define T(x) &MessageCatalogue::x

struct LeavingCase {
    const char* label;
    int area;  // index of txtArea left
    const char* typed;
    Qt::Key key;
    Text title;
    const char* focus;  // where the next key goes
};

const std::vector<LeavingCase> Leaving = {
    {"air 0, Tab: the failing box", 1, "0", Qt::Key_Tab, T(TitleZeroNotPermitted), "txtArea_1"},
    {"water -5, Shift+Tab: the failing box", 2, "-5", Qt::Key_Backtab, T(TitleNegativeValue), "txtArea_2"},
    {"water 1E+39, Tab: the failing box", 2, "1E+39", Qt::Key_Tab, T(TitleOutsideBounds), "txtArea_2"},
    {"vegetation 1.5, Tab: the failing box", 3, "1.5", Qt::Key_Tab, T(TitleOutsideBounds), "txtArea_3"},
    {"air letters, Tab: the box the user went to", 1, "abc", Qt::Key_Tab, T(TitleNonNumeric), "txtArea_2"},
    {"air empty, Tab: the box the user went to", 1, "", Qt::Key_Tab, T(TitleIncompleteField), "txtArea_2"},
    {"water 1E+400, Tab: the box the user went to", 2, "1E+400", Qt::Key_Tab, T(TitleOutsideBounds), "txtArea_3"},
};

class EnvFocusAfterBoxTest : public EnvWindowTest {
protected:
    // Presses Enter on the next message box once it is the active window,
    // as its user does; the title it showed goes to `shownTitle`.
    void AnswerNextBoxWithEnter()
    {
        shownTitle.clear();
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no message box came up";
            shownTitle = box->windowTitle().toStdString();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box, Qt::Key_Return);
        });
    }

    // Back in the window, with every event of its reactivation handled.
    static void WaitUntilActiveAgain(QWidget& window)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        QCoreApplication::processEvents();
    }

    std::string shownTitle;
};

TEST_F(EnvFocusAfterBoxTest, AfterAnAreaBoxMessageTheNextKeyGoesWhereTheCheckLeftTheFocus)
{
    const MessageCatalogue& msg = Model().Messages;
    ShowRealMessageBoxes();
    frmEnvProp& window = OpenWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const LeavingCase& c : Leaving) {
        SCOPED_TRACE(c.label);
        FillBoxes(window, StandardTexts());
        QLineEdit* box = window.txtArea[c.area];
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromUtf8(c.typed));

        AnswerNextBoxWithEnter();
        QTest::keyClick(box, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(shownTitle, msg.*c.title);
        WaitUntilActiveAgain(window);
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName().toStdString(), c.focus);
    }
}
}  // namespace
