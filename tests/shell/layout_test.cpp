// The main window's containers by desktop size.
#include <QGroupBox>
#include <QPushButton>

#include "platform/text/twips.h"
#include "shell/frmMain.h"
#include "shell/main_window_layout.h"
#include "shell_test_support.h"

namespace {

// Each field is a position in twips, one field for each container that the layout moves.
struct Positions {
    QPoint fmInputs, cmdRunSm, fmOutpt, fmCalc, Frame3, Frame2;  // twips
};

// These positions belong to 640x480 and are also used for any size that has no row of its own, as
// the 1366x768 and 1920x1080 cases show.
const Positions Design{{120, 315}, {3375, 3045}, {4620, 315}, {7455, 370}, {7455, 1800}, {7455, 4275}};

using Layout = ShellTest;

TEST_F(Layout, ContainersStandWhereTheDesktopSizeAsks)
{
    const struct {
        QSize screen;
        Positions at;
    } cases[] = {
        {{640, 480}, Design},
        {{800, 600}, {{840, 1440}, {4200, 3800}, {5520, 1440}, {9000, 1540}, {9000, 2955}, {9000, 5400}}},
        {{1024, 768}, {{1400, 2660}, {5500, 5430}, {7500, 2660}, {12000, 2660}, {12000, 4095}, {12000, 6615}}},
        {{1152, 864}, {{2100, 3250}, {6200, 5900}, {8500, 3250}, {13500, 3250}, {13500, 4685}, {13500, 7205}}},
        {{1280, 1024}, {{3000, 4500}, {7150, 7000}, {9500, 4500}, {14300, 4500}, {14300, 5935}, {14300, 8455}}},
        {{1366, 768}, Design},
        {{1920, 1080}, Design},
    };
    for (const auto& c : cases) {
        // The override is set before the form loads, and the form is unloaded at the end of every
        // pass, so each size gets a freshly placed window.
        SetScreenSizeOverride(c.screen);
        frmMain& main = Form<frmMain>();
        const std::pair<const QWidget*, QPoint> containers[] = {
            {main.fmInputs, c.at.fmInputs}, {main.cmdRunSm, c.at.cmdRunSm}, {main.fmOutpt, c.at.fmOutpt},
            {main.fmCalc, c.at.fmCalc},     {main.Frame3, c.at.Frame3},     {main.Frame2, c.at.Frame2},
        };
        for (const auto& [container, twips] : containers) {
            // At 15 twips a pixel, the design point (120, 315) becomes (8, 21).
            EXPECT_EQ(container->pos(), QPoint(Twips(twips.x()), Twips(twips.y())))
                << c.screen.width() << "x" << c.screen.height() << " " << container->objectName().toStdString();
        }
        // Sizes stay as designed: 3015 x 5895 twips at 15 twips a pixel.
        EXPECT_EQ(main.fmInputs->size(), QSize(201, 393));
        Unload<frmMain>();
    }
}

// The design positions in pixels, worked out by hand (15 twips a pixel,
// cut to whole pixels), so the table above is not only checked through the
// conversion it shares with the window.
TEST_F(Layout, DesignPositionsInPixels)
{
    SetScreenSizeOverride(QSize(640, 480));
    frmMain& main = Form<frmMain>();
    // These values divide by 15 and drop the fraction, for example 3375/15 = 225, and 370/15 =
    // 24.67, which becomes 24.
    EXPECT_EQ(main.fmInputs->pos(), QPoint(8, 21));
    EXPECT_EQ(main.cmdRunSm->pos(), QPoint(225, 203));
    EXPECT_EQ(main.fmOutpt->pos(), QPoint(308, 21));
    EXPECT_EQ(main.fmCalc->pos(), QPoint(497, 24));
    EXPECT_EQ(main.Frame3->pos(), QPoint(497, 120));
    EXPECT_EQ(main.Frame2->pos(), QPoint(497, 285));
}

TEST_F(Layout, OnlyTheExactScreenTextSelectsALayout)
{
    // An upper-case X, a blank before or after the text, an empty string and "0x0" all miss the
    // table, so each one falls back to the design positions.
    for (const char* text : {"1024X768", "1024x768 ", " 800x600", "", "0x0"}) {
        EXPECT_EQ(ContainerPositionsFor(text).fmInputs, Design.fmInputs) << '"' << text << '"';
        EXPECT_EQ(ContainerPositionsFor(text).cmdRunSm, Design.cmdRunSm) << '"' << text << '"';
    }
}

}  // namespace
