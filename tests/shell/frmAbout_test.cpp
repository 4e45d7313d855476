// The About window: its version line, and Close handing the focus to Help.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell_test_support.h"

namespace {

using AboutWindow = ShellTest;

TEST_F(AboutWindow, ShowsTheVersionAndCloseGoesToHelp)
{
    frmMain& main = Form<frmMain>();
    main.show();
    QString versionLines;
    bool iconShown = false;
    // WhenModalOpens has to be set up before the click on cmdAbout below, because that click opens
    // the About window modally and only returns after the callback clicks Close.
    WhenModalOpens([&] {
        frmAbout& about = Form<frmAbout>();
        versionLines = about.Label7->text();
        iconShown = !about.imgIcon->pixmap().isNull();
        QTest::mouseClick(about.cmdClose, Qt::LeftButton);
    });
    QTest::mouseClick(main.cmdAbout, Qt::LeftButton);

    // The label holds exactly two lines, and the second one is the version.
    EXPECT_TRUE(versionLines.endsWith("\nVersion 3.00")) << versionLines.toStdString();
    EXPECT_EQ(versionLines.count('\n'), 1);
    EXPECT_TRUE(iconShown);
    // Close unloads the form rather than hiding it, and the focus lands on Help.
    EXPECT_FALSE(IsLoaded<frmAbout>());
    EXPECT_EQ(FocusName(main), "cmdHelp");
}

}  // namespace
