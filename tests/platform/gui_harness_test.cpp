// The window tests' harness never lets a test block: an unexpected message
// box, a real file dialog and a forgotten modal window each fail the test
// and let it go on.
#include <gtest/gtest-spi.h>

#include <QElapsedTimer>
#include <QFileDialog>

#include "support/gui_test.h"

class frmStrayProbe : public KForm {
    Q_OBJECT
};

namespace {

class GuiHarness : public GuiTest {
protected:
    GuiHarness() { modalWatchdogSeconds = 1; }

    // Runs `action` and returns the failures it reported, without failing.
    template <typename Action>
    std::vector<std::string> FailuresOf(Action action)
    {
        testing::TestPartResultArray results;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            action();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
        return messages;
    }
};

bool Mentions(const std::vector<std::string>& failures, const std::string& text)
{
    return failures.size() == 1 && failures[0].find(text) != std::string::npos;
}

TEST_F(GuiHarness, AnUnexpectedMessageBoxFailsAndAnswersOk)
{
    int answer = 0;
    const auto failures = FailuresOf([&] { answer = MsgBox("Really?", vbOKCancel, "Question"); });
    EXPECT_TRUE(Mentions(failures, "unexpected message box \"Question\": Really?"));
    EXPECT_EQ(answer, vbOK);

    answers.push_back(vbCancel);
    EXPECT_TRUE(FailuresOf([&] { answer = MsgBox("Really?", vbOKCancel, "Question"); }).empty());
    EXPECT_EQ(answer, vbCancel);
}

TEST_F(GuiHarness, AForgottenModalWindowIsClosedByTheWatchdog)
{
    QElapsedTimer clock;
    clock.start();
    const auto failures = FailuresOf([] { Form<frmStrayProbe>().ShowModal(); });
    EXPECT_TRUE(Mentions(failures, "stayed open for more than 1 s"));
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(Form<frmStrayProbe>().isVisible());
}

TEST_F(GuiHarness, ARealFileDialogFailsAndIsCancelled)
{
    QString chosen = QStringLiteral("unchanged");
    const auto failures = FailuresOf([&] {
        chosen = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save Somewhere"), QString(), QString(),
                                              nullptr, QFileDialog::DontUseNativeDialog);
    });
    EXPECT_TRUE(Mentions(failures, "the test has no seam for it"));
    EXPECT_TRUE(chosen.isEmpty());
}

// A step waits for a window that never opens: it fails the test that queued
// it and is dropped, so that it cannot act in a later test's window. A step
// that has run is not counted.
TEST_F(GuiHarness, AStepForAModalWindowThatNeverOpensFailsItsTestAndNeverRuns)
{
    bool ran = false;
    WhenModalOpens([&ran] { ran = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(FailuresOf([] { FailOnStepsThatNeverRan(); }).empty());

    bool late = false;
    WhenModalOpens([&late] { late = true; });
    WhenModalOpens([&late] { late = true; });
    EXPECT_TRUE(Mentions(FailuresOf([] { FailOnStepsThatNeverRan(); }), "2 step(s) queued for a modal window"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);
}

}  // namespace

#include "gui_harness_test.moc"
