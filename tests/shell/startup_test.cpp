// Start-up: the splash, its one timer tick, and what loading the main window
// leaves in the window and in the model state.
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/files/program_folder.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "shell_test_support.h"

namespace {

using StartUp = ShellTest;

// A missing override cursor counts as no hourglass, as does any shape other than the wait cursor.
bool ShowsHourglass()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

TEST_F(StartUp, SplashShowsTheHourglassThenOpensTheMainWindowOnce)
{
    frmSplash& splash = Form<frmSplash>();
    splash.show();
    // A QPointer turns null when the timer is deleted, so the last check can ask whether the timer
    // is gone without touching a deleted object.
    QPointer<QTimer> timer = splash.SplashTimer;

    EXPECT_TRUE(ShowsHourglass());
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 3000);
    EXPECT_FALSE(IsLoaded<frmMain>());
    // The version stands on its own line at the end of Label3.
    EXPECT_TRUE(splash.Label3->text().endsWith("\nVersion 3.00"));

    // Let the tick come now instead of in three seconds.
    timer->start(0);
    // qWaitFor runs the event loop until the main window is loaded or its timeout passes; ASSERT
    // ends the test if it never loads.
    ASSERT_TRUE(QTest::qWaitFor([] { return IsLoaded<frmMain>(); }));

    EXPECT_FALSE(IsLoaded<frmSplash>());
    EXPECT_TRUE(Form<frmMain>().isVisible());
    EXPECT_TRUE(Form<frmMain>().isMaximized());
    EXPECT_FALSE(ShowsHourglass());
    // Objects deleted with deleteLater go only when DeferredDelete events are delivered;
    // delivering them here lets the next check see whether the timer went with the splash.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timer.isNull()) << "the timer goes with the splash, so it cannot tick again";
}

TEST_F(StartUp, LoadingTheMainWindowSetsTheStartingValues)
{
    // Leftovers that the start-up must overwrite.
    Model().SaveFileCount = 7;
    // Each leftover differs from its start-up value, so a value that is not reset shows as a
    // failure.
    Model().HelpTopic = "MAIN";
    Model().DbOpMode = "ADD";
    Model().RestoreSnapshot = -1;

    // Loading the form without showing it must be enough to set the values.
    Form<frmMain>();
    const ModelState& m = Model();
    // Numbers are compared as text, and each row carries its member's name for the failure
    // message.
    const struct {
        const char* member;
        std::string actual;
        std::string expected;
    } cases[] = {
        {"DatabasePath", m.DatabasePath, (ProgramFolder() + "/DataFile/Kesmodata.db").toStdString()},
        {"DegreeSign", m.DegreeSign, "\u00B0"},
        {"CubedSign", m.CubedSign, "\u00B3"},
        {"SquaredSign", m.SquaredSign, "\u00B2"},
        {"MicroSign", m.MicroSign, "\u00B5"},
        {"HelpTopic", m.HelpTopic, ""},
        {"DbOpMode", m.DbOpMode, ""},
        {"RestoreSnapshot", std::to_string(m.RestoreSnapshot), "0"},
        {"SaveFileCount", std::to_string(m.SaveFileCount), "1"},
        {"MsgStyleWarn (the catalogue is filled)", m.Messages.MsgStyleWarn, "64"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.member;
    }
    // TakeSnapshot must be set, and to false; ASSERT stops the test before an empty optional is
    // dereferenced.
    ASSERT_TRUE(m.TakeSnapshot.has_value());
    EXPECT_FALSE(*m.TakeSnapshot);
}

TEST_F(StartUp, MainWindowLoadsItsPicturesAndStartsAtTheSimulationIdStep)
{
    frmMain& main = Form<frmMain>();
    EXPECT_FALSE(main.windowIcon().isNull());
    // Equal cache keys mean Image2 and Image3 show the same pixmap as Image6, while Image1 shows
    // Image7's, which differs from Image6's.
    for (const QLabel* check : {main.Image2, main.Image3}) {
        EXPECT_EQ(check->pixmap().cacheKey(), main.Image6->pixmap().cacheKey()) << check->objectName().toStdString();
    }
    EXPECT_NE(main.Image6->pixmap().cacheKey(), main.Image7->pixmap().cacheKey());
    EXPECT_EQ(main.Image1->pixmap().cacheKey(), main.Image7->pixmap().cacheKey());
    EXPECT_EQ(main.cmdRunSm->text(), "Compute       -->");
    EXPECT_EQ(main.windowTitle(), "Kesmo");
    // Loading leaves the default mouse pointer in place.
    EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
}

}  // namespace
