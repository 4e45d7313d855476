// The hourglass pointer: one pointer for the program, never a stack of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <stdexcept>

#include "platform/widgets/hourglass.h"

namespace {

// What the desktop shows, read from Qt rather than from our own flag.
bool ShowsHourglass()
{
    // Reads Qt's override cursor rather than the program's own state; a null cursor means no
    // override, so no hourglass is shown.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

class Hourglass : public ::testing::Test {
protected:
    // Resets the pointer after every test so that a failed check cannot leave an hourglass for the
    // next test.
    void TearDown() override { SetMousePointer(MousePointer::Default); }
};

TEST_F(Hourglass, OneDefaultUndoesAnyNumberOfHourglasses)
{
    SetMousePointer(MousePointer::Hourglass);
    SetMousePointer(MousePointer::Hourglass);
    EXPECT_TRUE(ShowsHourglass());
    // One Default after two Hourglass calls is expected to leave no override cursor at all, so the
    // calls must not stack.
    SetMousePointer(MousePointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
}

TEST_F(Hourglass, GuardGivesBackThePointerItFound)
{
    const struct {
        const char* name;
        MousePointer before;
    } cases[] = {
        {"from the default pointer", MousePointer::Default},
        {"inside work that already shows the hourglass", MousePointer::Hourglass},
    };
    for (const auto& c : cases) {
        SetMousePointer(c.before);
        {
            HourglassGuard outer;
            EXPECT_TRUE(ShowsHourglass()) << c.name;
            {
                HourglassGuard inner;
                EXPECT_TRUE(ShowsHourglass()) << c.name;
            }
            EXPECT_TRUE(ShowsHourglass()) << c.name << ": the inner guard ended the outer one's hourglass";
        }
        // The hourglass should remain after both guards end only if the case started with it.
        EXPECT_EQ(ShowsHourglass(), c.before == MousePointer::Hourglass) << c.name;
        SetMousePointer(MousePointer::Default);
    }
}

TEST_F(Hourglass, WorkThatFailsStillGivesThePointerBack)
{
    try {
        // The guard is destroyed while the exception unwinds, before the catch runs, so the check
        // below tests its destructor.
        HourglassGuard guard;
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(ShowsHourglass());
}

TEST_F(Hourglass, ReleaseEndsTheHourglassEarlyAndOnlyOnce)
{
    HourglassGuard guard;
    guard.release();
    EXPECT_FALSE(ShowsHourglass());
    SetMousePointer(MousePointer::Hourglass);  // later work of someone else
    // This second release must leave alone the hourglass set after the first release.
    guard.release();
    EXPECT_TRUE(ShowsHourglass());
}

}  // namespace
