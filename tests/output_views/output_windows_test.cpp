// What the three output windows share: the main window opens each modally,
// OK (and the close box) unloads it and moves the main window's focus on,
// Esc does nothing, and Help greys the title strip while its viewer shows.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "output_views/frmChemPara.h"
#include "output_views/frmEnvParam.h"
#include "output_views/frmResults.h"
#include "output_views_test.h"
#include "platform/widgets/colours.h"

namespace {

// Picks which of the three output windows a parameterised case drives. Load and Loaded map each
// value to its form type, and Results is handled after the switch.
enum class Window { ChemPara, EnvParam, Results };

// The widgets a test needs from one window, held through the common KForm pointer so each test
// body is the same for all three windows.
struct Parts {
    KForm* window;
    QPushButton* ok;
    QPushButton* help;
    QLabel* title;
};

// Gets the window through Form<> and hands back its own OK, Help and title members. Results falls
// out of the switch to the final return, so every enum value reaches a return.
Parts Load(Window which)
{
    switch (which) {
    case Window::ChemPara: {
        frmChemPara& w = Form<frmChemPara>();
        return {&w, w.cmdCP_OK, w.cmdCP_Help, w.lblTitle};
    }
    case Window::EnvParam: {
        frmEnvParam& w = Form<frmEnvParam>();
        return {&w, w.cmdEP_OK, w.cmdEP_Help, w.lblTitle};
    }
    case Window::Results: break;
    }
    frmResults& w = Form<frmResults>();
    return {&w, w.cmdRE_OK, w.cmdRE_Help, w.lblTitle};
}

// Unlike Load, only asks whether the form is loaded and does not create it, so tests can check
// that OK or the close box unloaded the window.
bool Loaded(Window which)
{
    switch (which) {
    case Window::ChemPara: return IsLoaded<frmChemPara>();
    case Window::EnvParam: return IsLoaded<frmEnvParam>();
    case Window::Results: break;
    }
    return IsLoaded<frmResults>();
}

// mainButton is the object name of the main-window button that opens the window. focusAfterOk is
// the control expected to hold the main window's focus once the window is gone. helpKey is the
// Model().HelpTopic expected while help shows.
struct Case {
    Window which;
    const char* mainButton;
    const char* focusAfterOk;
    const char* helpKey;
};

// Lets gtest print a case by its main button name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.mainButton; }

class OutputWindows : public ModelGuiTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        ModelGuiTest::SetUp();
        // Every case starts from a computed run of chemical type 1, so the main window has results
        // to open the windows on.
        ComputedRun(Model(), 1);
    }
};

TEST_P(OutputWindows, MainWindowOpensItModallyAndOkMovesTheFocusOn)
{
    const Case c = GetParam();
    frmMain& main = ComputedMainWindow();
    bool wasModal = false;
    // The click below does not return until the modal window closes, so the checks and the OK
    // click are set up beforehand and run while the modal loop is active.
    WhenModalOpens([&] {
        Parts parts = Load(c.which);
        // The result goes into a flag checked after the click, so the test also fails if the
        // callback never ran because no modal window opened.
        wasModal = parts.window->isVisible() && parts.window->isModal();
        EXPECT_EQ(FocusName(*parts.window), parts.ok->objectName().toStdString());
        parts.ok->click();
    });
    main.findChild<QPushButton*>(QString::fromLatin1(c.mainButton))->click();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(Loaded(c.which));
    EXPECT_EQ(FocusName(main), c.focusAfterOk);
}

TEST_P(OutputWindows, EscapeDoesNothingAndTheCloseBoxRunsOk)
{
    const Case c = GetParam();
    frmMain& main = ComputedMainWindow();
    Parts parts = Load(c.which);
    if (c.which == Window::Results) {
        // For Results, the second scenario is chosen first, so the ScenarioIndex check after
        // closing shows that the close brings the index back to 0.
        Form<frmResults>().optLRT[1]->setChecked(true);
    }
    parts.window->show();
    // Esc must leave the window loaded and visible. A default reject handler would hide it.
    QTest::keyClick(parts.window, Qt::Key_Escape);
    EXPECT_TRUE(Loaded(c.which));
    EXPECT_TRUE(parts.window->isVisible());

    // close() goes through the same path as the title-bar close box, which must unload the window
    // and move the main focus exactly as OK does.
    parts.window->close();
    EXPECT_FALSE(Loaded(c.which));
    EXPECT_EQ(FocusName(main), c.focusAfterOk);
    EXPECT_EQ(Model().ScenarioIndex, 0);
}

TEST_P(OutputWindows, HelpGreysTheTitleStripWhileItsViewerShows)
{
    const Case c = GetParam();
    Parts parts = Load(c.which);
    parts.window->show();
    QColor whileOpen;
    std::string key;
    // The title colour and the help key are only observable while the viewer's modal loop runs.
    // After it closes, the title must be back to TitleColour.
    WhenModalOpens([&] {
        whileOpen = BackColour(parts.title);
        key = Model().HelpTopic;
        // The environment window opens the frmHelp2 viewer, whose close button is Command1. The
        // other two windows open frmHelp3.
        if (c.which == Window::EnvParam) {
            Form<frmHelp2>().Command1->click();
        } else {
            Form<frmHelp3>().cmdClose->click();
        }
    });
    parts.help->click();
    EXPECT_EQ(whileOpen, TitleGreyColour);
    EXPECT_EQ(key, c.helpKey);
    EXPECT_EQ(BackColour(parts.title), TitleColour);
    EXPECT_EQ(FocusName(*parts.window), parts.ok->objectName().toStdString());
}

// Test names drop the first three characters ("cmd") of the main button, giving ChemParam,
// EnvParam and Results.
INSTANTIATE_TEST_SUITE_P(Windows, OutputWindows,
                         ::testing::Values(Case{Window::ChemPara, "cmdChemParam", "cmdEnvParam", "CHEMPARA"},
                                           Case{Window::EnvParam, "cmdEnvParam", "cmdResults", "ENVPARA"},
                                           Case{Window::Results, "cmdResults", "cmdDiag", "RESULTS"}),
                         [](const auto& info) { return std::string(info.param.mainButton).substr(3); });
}  // namespace
