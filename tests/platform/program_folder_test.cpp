// Files beside the program: paths with either separator, and pictures.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/widgets/picture.h"
#include "platform/files/program_folder.h"

namespace {

// Tails written with backslashes or forward slashes both resolve to the application folder joined
// with forward slashes.
TEST(ProgramFolder, FixedTailsResolveUnderTheProgramFolder)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const struct {
        const char* tail;
        const char* after;
    } cases[] = {
        {"\\Images\\Check.ico", "/Images/Check.ico"},
        {"/DataFile/Kesmodata.db", "/DataFile/Kesmodata.db"},
        {"/HelpFile/Calcs.rtf", "/HelpFile/Calcs.rtf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramPath(c.tail), folder + c.after) << c.tail;
    }
}

TEST(Pictures, TheProgramsIconsLoadAndAMissingOneIsEmpty)
{
    // Each of the four icons must load at 32 × 32 as a pixmap and as a non-null icon.
    for (const char* icon :
         {"\\Images\\Kesmo.ico", "\\Images\\Check.ico", "\\Images\\Point.ico", "\\Images\\W95Info.ico"}) {
        const QPixmap picture = LoadPicture(icon);
        EXPECT_EQ(picture.size(), QSize(32, 32)) << icon;
        EXPECT_FALSE(LoadIcon(icon).isNull()) << icon;
    }
    // A missing file yields a null pixmap and a null icon rather than an error.
    EXPECT_TRUE(LoadPicture("\\Images\\NoSuchPicture.ico").isNull());
    EXPECT_TRUE(LoadIcon("\\Images\\NoSuchPicture.ico").isNull());
}

}  // namespace
