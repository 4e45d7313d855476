// Where the keyboard is once a real message box of an area box's check is
// closed with Enter: the window hands the keyboard to the box and gets it
// back, so the focus the check set must survive the window's reactivation.
// A check that moves the focus puts it on the failing box; the window's
// empty, letters and too-large-to-convert steps leave it where the key went.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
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
    {"water 1E+400, Tab: the box the user went to", 2, "1E+400", Qt::Key_Tab, T(TitleOutsideBounds), "txtDepth_1"},
};

// Presses Enter on every message box once it is the active window, as its
// user does, and keeps the titles the boxes showed.
class EnterOnEveryBox : public QObject {
public:
    std::vector<std::string> titles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            titles.push_back(box->windowTitle().toStdString());
            QTimer::singleShot(0, [box = QPointer<QMessageBox>(box)] {
                if (box && QTest::qWaitForWindowActive(box)) {
                    QTest::keyClick(box, Qt::Key_Return);
                }
            });
        }
        return false;
    }
};

class EnvFocusAfterBoxTest : public EnvWindowTest {
protected:
    void SetUp() override
    {
        EnvWindowTest::SetUp();
        ShowRealMessageBoxes();
        qApp->installEventFilter(&enter);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&enter);
        EnvWindowTest::TearDown();
    }

    // Back in the window, with every event of its reactivation handled.
    static void WaitUntilActiveAgain(QWidget& window)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        QCoreApplication::processEvents();
    }

    EnterOnEveryBox enter;
};

TEST_F(EnvFocusAfterBoxTest, AfterAnAreaBoxMessageTheNextKeyGoesWhereTheCheckLeftTheFocus)
{
    const MessageCatalogue& msg = Model().Messages;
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

        enter.titles.clear();
        QTest::keyClick(box, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        WaitUntilActiveAgain(window);
        EXPECT_EQ(enter.titles, std::vector<std::string>{msg.*c.title});
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName().toStdString(), c.focus);
    }
}
}  // namespace
