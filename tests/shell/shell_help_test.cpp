// The shell's Help buttons and the calculations window: which viewer opens
// with which key, the simulation ID dialog's grey strip, and where the focus
// lands when the viewer closes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "help/frmCalcs.h"
#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "platform/widgets/colours.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmUseID.h"
#include "shell_test_support.h"

namespace {

// Adds to the shell fixture a way to record which help viewer the next action opens and what it
// shows.
class ShellHelp : public ShellTest {
protected:
    // Holds what one viewer showed: which form was loaded, the model's help key while it was open,
    // and its Label1 text. A viewer that never opens leaves all three empty.
    struct Seen {
        std::string viewer;
        std::string key;
        QString title;
    };

    // Schedules a look at the viewer that the next action opens, then its Close.
    void WhenViewerOpens(Seen& seen)
    {
        WhenModalOpens([&seen] {
            // The key is read before Close so the tests can check afterwards that closing puts
            // HelpTopic back to "".
            seen.key = Model().HelpTopic;
            // The viewers are tried in this order; when none is loaded, nothing is closed and seen
            // keeps its values.
            if (IsLoaded<frmHelp3>()) {
                seen.viewer = "frmHelp3";
                seen.title = Form<frmHelp3>().Label1->text();
                Form<frmHelp3>().cmdClose->click();
            } else if (IsLoaded<frmHelp2>()) {
                seen.viewer = "frmHelp2";
                seen.title = Form<frmHelp2>().Label1->text();
                // frmHelp2's close button is Command1, not cmdClose.
                Form<frmHelp2>().Command1->click();
            } else if (IsLoaded<frmCalcs>()) {
                seen.viewer = "frmCalcs";
                seen.title = Form<frmCalcs>().Label1->text();
                Form<frmCalcs>().cmdClose->click();
            }
        });
    }
};

TEST_F(ShellHelp, MainWindowOpensTheLargeViewerAndTheCalculations)
{
    frmMain& main = Form<frmMain>();
    main.show();
    const struct {
        QPushButton* button;
        const char* viewer;
        const char* key;
        const char* title;
    } cases[] = {
        {main.cmdHelp, "frmHelp3", "MAIN", "Help  -  General Program Information"},
        {main.cmdCalcs, "frmCalcs", "", "Level III Model Calculations"},
    };
    for (const auto& c : cases) {
        // A fresh Seen for each case keeps one case's values from passing for the next.
        Seen seen;
        WhenViewerOpens(seen);
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(seen.viewer, c.viewer);
        EXPECT_EQ(seen.key, c.key);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(Model().HelpTopic, "");
        // Focus must come back to the button that opened the viewer.
        EXPECT_EQ(FocusName(main), c.button->objectName().toStdString());
    }
}

TEST_F(ShellHelp, SimulationIdHelpGreysTheStripUntilTheViewerCloses)
{
    Form<frmMain>().show();
    Seen seen;
    QColor stripWhileOpen;
    QColor stripAfter;
    std::string focusWhileOpen;
    // Runs when the simulation ID dialog opens; the looks inside are set up before its Help click,
    // so they fire on the viewer opened from within the dialog.
    WhenModalOpens([&] {
        frmUseID& dialog = Form<frmUseID>();
        WhenModalOpens([&] {
            stripWhileOpen = BackColour(Form<frmUseID>().lblUseID);
            focusWhileOpen = FocusName(Form<frmUseID>());
        });
        WhenViewerOpens(seen);
        dialog.cmdHelp->click();
        // Read after the click returns, once the viewer has closed, so the strip must be back to
        // TitleColour.
        stripAfter = BackColour(dialog.lblUseID);
        // OK closes the ID dialog, which lets the click on cmdUseID return.
        dialog.cmdUseOK->click();
    });
    Form<frmMain>().cmdUseID->click();

    EXPECT_EQ(seen.viewer, "frmHelp2");
    EXPECT_EQ(seen.key, "USERID");
    EXPECT_EQ(seen.title, "Help  -  Simulation ID");
    EXPECT_EQ(stripWhileOpen, TitleGreyColour);
    // While the viewer is open, the dialog keeps its focus on its OK button.
    EXPECT_EQ(focusWhileOpen, "cmdUseOK");
    EXPECT_EQ(stripAfter, TitleColour);
    EXPECT_EQ(Model().HelpTopic, "");
}

TEST_F(ShellHelp, NewFeaturesOpensOverAboutAndCloseStillGoesToHelp)
{
    frmMain& main = Form<frmMain>();
    main.show();
    Seen seen;
    bool aboutStillOpen = false;
    WhenModalOpens([&] {
        frmAbout& about = Form<frmAbout>();
        WhenViewerOpens(seen);
        about.CmdNFeat->click();
        // New Features is opened over About, which must still be loaded and shown after the viewer
        // closes.
        aboutStillOpen = IsLoaded<frmAbout>() && about.isVisible();
        about.cmdClose->click();
    });
    main.cmdAbout->click();

    EXPECT_EQ(seen.viewer, "frmHelp3");
    EXPECT_EQ(seen.key, "FEATURES");
    EXPECT_EQ(seen.title, "New Features");
    EXPECT_TRUE(aboutStillOpen);
    EXPECT_FALSE(IsLoaded<frmAbout>());
    // Focus ends on cmdHelp, not on cmdAbout, which opened About.
    EXPECT_EQ(FocusName(main), "cmdHelp");
}

}  // namespace
