/*
 * Checks that GetScreenResolution writes the desktop size as width, "x", height.
 * SetScreenSizeOverride puts a fixed size in place of the primary screen's, and std::nullopt goes
 * back to the screen, so the fixture clears it after every test.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/widgets/screen.h"

namespace {

class ScreenResolution : public ::testing::Test {
protected:
    void TearDown() override { SetScreenSizeOverride(std::nullopt); }
};

TEST_F(ScreenResolution, WritesWidthXHeightOfTheDesktop)
{
    const struct {
        QSize size;
        const char* text;
    } cases[] = {
        {{1280, 1024}, "1280x1024"},
        {{800, 600}, "800x600"},
        {{1024, 768}, "1024x768"},
        {{10000, 4320}, "10000x4320"},  // no thousands separator
    };
    for (const auto& c : cases) {
        SetScreenSizeOverride(c.size);
        EXPECT_EQ(GetScreenResolution(), c.text);
    }
}

TEST_F(ScreenResolution, WithoutOverrideReadsThePrimaryScreen)
{
    // Setting a size and then clearing it shows that clearing goes back to the screen rather than
    // keeping the last size, 800 x 600 here.
    SetScreenSizeOverride(QSize(800, 600));
    SetScreenSizeOverride(std::nullopt);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QSize size = screen->geometry().size();
    EXPECT_EQ(GetScreenResolution(), std::to_string(size.width()) + "x" + std::to_string(size.height()));
    // The offscreen platform's one screen is 800 x 800 pixels.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        EXPECT_EQ(GetScreenResolution(), "800x800");
    }
}

}  // namespace
