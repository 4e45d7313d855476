// The real message box: the answer each way of closing it gives, and the
// keyboard going back to the window it was asked over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/widgets/msgbox.h"

namespace {

class RealMsgBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearMsgBoxResponder();
        owner.setWindowTitle(QStringLiteral("owner"));
        owner.show();
        owner.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    }

    // Runs `close` on the box once it is up; returns the box's answer.
    int Ask(int style, std::function<void(QMessageBox&)> close)
    {
        QTimer::singleShot(0, [this, close] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownTitle = box->windowTitle();
            shownText = box->text();
            close(*box);
        });
        return MsgBox("first line\r\nsecond line", style, " Title ");
    }

    QDialog owner;
    QString shownTitle;
    QString shownText;
};

TEST_F(RealMsgBox, AnswersByStyleAndKey)
{
    const struct {
        const char* how;
        int style;
        std::function<void(QMessageBox&)> close;
        int answer;
    } cases[] = {
        {"OK/Cancel, Enter", vbOKCancel + vbQuestion, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); },
         vbOK},
        {"OK/Cancel, Escape", vbOKCancel + vbQuestion, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); },
         vbCancel},
        {"OK/Cancel, Cancel button", vbOKCancel + vbQuestion,
         [](QMessageBox& b) { b.button(QMessageBox::Cancel)->click(); }, vbCancel},
        {"OK only, Escape", vbOKOnly + vbInformation, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); },
         vbOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(Ask(c.style, c.close), c.answer);
        EXPECT_EQ(shownTitle, " Title ");
        EXPECT_EQ(shownText, "first line\nsecond line");
        EXPECT_FALSE(MsgBoxShowing());
    }
}

TEST_F(RealMsgBox, TheKeyboardGoesBackToTheWindowItWasAskedOver)
{
    Ask(vbOKCancel + vbQuestion, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); });
    QCoreApplication::processEvents();
    // Otherwise the window's access keys stay dead until it is clicked.
    EXPECT_EQ(QApplication::activeWindow(), &owner);
}

}  // namespace
