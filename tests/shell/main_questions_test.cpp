// New Simulation and Quit: their exact questions and what each answer does;
// the close box and Esc.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/frmMain.h"
#include "shell/frmUseID.h"
#include "shell_test_support.h"

namespace {

// The lines end in "\r\n" and the first one has a trailing blank, and the prompt must match all of
// it exactly.
const std::string NewSimulationPrompt =
    "\"New Simulation\" results in all program \r\n"
    "forms resetting to their default values\r\n"
    "in order to begin a new simulation.\r\n"
    "Select \"OK\" to proceed.";

class MainQuestions : public ShellTest {
protected:
    // Computed puts the main window into its computed state and fills the ID, the comments and a
    // chemical name, so the test can see which of them a reset clears.
    frmMain& Computed()
    {
        frmMain& main = Form<frmMain>();
        main.show();
        ReportComputed(main);
        Model().SimID = "Run 1";
        Model().SimComment = "first try";
        Model().ChemName = "kept";
        return main;
    }
};

TEST_F(MainQuestions, NewSimulationAsksAndOnlyOkResets)
{
    const struct {
        int answer;
        bool resets;
        const char* focus;
    } cases[] = {
        {vbCancel, false, "cmdPrint"},
        {vbOK, true, "cmdUseID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        frmMain& main = Computed();
        // The dialog is loaded but not shown, so IsLoaded tells whether OK unloaded it.
        Form<frmUseID>();
        boxes.clear();
        answers = {c.answer};
        main.cmdNewSm->click();

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, " New Simulation ");
        EXPECT_EQ(boxes[0].prompt, NewSimulationPrompt);
        EXPECT_EQ(boxes[0].style, vbOKCancel + vbQuestion);
        // The answer is stored in the model as its decimal text.
        EXPECT_EQ(Model().MsgAnswer, std::to_string(c.answer));
        EXPECT_EQ(Model().SimID.empty(), c.resets);
        EXPECT_EQ(Model().SimComment.empty(), c.resets);
        EXPECT_EQ(Model().ChemName, "kept") << "only the ID and comments are cleared";
        // OK unloads the dialog, disables Run, hides Image2 and moves the focus to cmdUseID, while
        // Cancel leaves all of these alone and puts the focus on cmdPrint.
        EXPECT_EQ(IsLoaded<frmUseID>(), !c.resets);
        EXPECT_EQ(main.cmdRunSm->isEnabled(), !c.resets);
        EXPECT_EQ(main.Image2->isVisible(), !c.resets);
        EXPECT_EQ(FocusName(main), c.focus);
        Unload<frmMain>();
    }
}

TEST_F(MainQuestions, QuitAsksAndOnlyOkEndsTheProgram)
{
    const struct {
        int answer;
        bool ends;
    } cases[] = {
        {vbCancel, false},
        {vbOK, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        frmMain& main = Computed();
        // The dialog is shown, so Quit has to close a second visible window as well as the main
        // one.
        Form<frmUseID>().show();
        boxes.clear();
        // The count is reset on every pass, so an OK answer must end the program exactly once.
        programEnds = 0;
        answers = {c.answer};
        main.cmdQuit->click();

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, " Program Exit ");
        EXPECT_EQ(boxes[0].prompt, " Do you wish to exit the Kesmo Program? ");
        EXPECT_EQ(boxes[0].style, vbOKCancel + vbQuestion);
        EXPECT_EQ(Model().MsgAnswer, std::to_string(c.answer));
        EXPECT_EQ(programEnds, c.ends ? 1 : 0);
        // Every window goes, shown or hidden.
        EXPECT_EQ(IsLoaded<frmMain>(), !c.ends);
        EXPECT_EQ(IsLoaded<frmUseID>(), !c.ends);
        FormRegistry::unloadAll();
        // Pending deferred deletions are carried out before the next pass builds its forms.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainQuestions, CloseBoxEndsWithoutAskingAndEscDoesNothing)
{
    frmMain& main = Computed();
    // Esc does nothing, while the close box ends the program at once, with no question and with
    // the window unloaded.
    QTest::keyClick(&main, Qt::Key_Escape);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(programEnds, 0);

    main.close();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(IsLoaded<frmMain>());
}

}  // namespace
