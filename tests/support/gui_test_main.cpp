// Entry point of every test program that drives Qt windows: tests run on the
// offscreen platform unless a display is asked for, so none ever needs a desktop.
// A program built with KESMO_OFFSCREEN_SCREENS (a JSON file) has the screens
// the file describes instead of the platform's one of 800 x 800 px.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
#ifdef KESMO_OFFSCREEN_SCREENS
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" KESMO_OFFSCREEN_SCREENS, 1);
#else
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
