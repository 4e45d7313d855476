// Every message box shows its whole text within the screen: a name or a path
// without blanks, wider than a line, is broken inside; a text taller than the
// screen shows its start and its end, its buttons on the screen; and the
// responder of the tests still reads the prompt as the program wrote it.
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/widgets/msgbox.h"
#include "support/gui_test.h"
#include "support/long_text.h"
#include "support/shown_whole.h"

namespace {

class MsgBoxFit : public GuiTest {};

TEST_F(MsgBoxFit, EveryBoxShowsItsWholeTextWithinTheScreen)
{
    // Letters only, and a folder name as long as a file system allows: no
    // place to break a line.
    const std::string word = Repeated("HEXABROMODIBENZOPDIOXIN", 261);
    const std::string path = "/home/user/" + Repeated("simulations_of_the_regional_run_", 240) + "/Sim1.csv";
    const struct {
        const char* what;
        std::string prompt;
        int style;
    } cases[] = {
        {"a 261-character name without blanks",
         "The stored chemical \"" + word + "\" is of type \"4\", and this program knows only types 1, 2 and 3.\r\n"
         "It cannot be used as stored: pick another chemical, or enter this one with New Chemical.",
         vbOKOnly + vbExclamation},
        {"a 261-character name with blanks",
         "The stored chemical \"" + Repeated("Hexabromo-dibenzo test compound of type 1 ", 261) +
             "\" lacks one or more values.",
         vbOKOnly + vbExclamation},
        {"a long path, no icon", "The file " + path + " could not be written:\r\nFile too large", vbOKCancel},
        {"a word alone", word, vbOKOnly + vbInformation},
        {"a word with hyphens", Repeated("HEXABROMODIBENZO-P-DIOXIN-", 261), vbOKOnly},
        {"a short text", "first line\r\nsecond line", vbOKOnly + vbCritical},
    };
    ShowRealMessageBoxes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool judged = false;
        WhenModalOpens([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(shown_whole::MessageShowsWhole(*box, c.prompt));
            judged = true;
            box->accept();
        });
        MsgBox(c.prompt, c.style, "Title");
        EXPECT_TRUE(judged);
    }
}

// Taller than any screen the tests run on: a name of 6,000 letters without a
// blank, and a list of 400 short lines.
TEST_F(MsgBoxFit, ABoxTallerThanTheScreenShowsTheStartAndTheEndOfItsTextAndItsButtons)
{
    std::string list;
    for (int i = 1; i <= 400; ++i) list += "Record " + std::to_string(i) + " could not be read.\r\n";
    const struct {
        const char* what;
        std::string prompt;
        int style;
    } cases[] = {
        {"a 6,000-character name without blanks",
         "The stored chemical \"" + Repeated("HEXABROMODIBENZOPDIOXIN", 6000) +
             "\" is of type \"4\", and this program knows only types 1, 2 and 3.\r\n"
             "It cannot be used as stored: pick another chemical, or enter this one with New Chemical.",
         vbOKOnly + vbExclamation},
        {"400 short lines", list + "Check the database file and try again.", vbOKCancel + vbCritical},
    };
    ShowRealMessageBoxes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool judged = false;
        WhenModalOpens([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(shown_whole::MessageShowsStartAndEnd(*box, c.prompt));
            judged = true;
            box->accept();
        });
        MsgBox(c.prompt, c.style, "Title");
        EXPECT_TRUE(judged);
    }
}

// A box keeps its text within half the screen and at most 500 px, less what
// it puts beside the text (its icon and margins): no line is wider, and each
// line but the last is broken only where the next word would pass that width.
TEST_F(MsgBoxFit, ItsLinesAreNoWiderThanHalfTheScreenAndAtMost500PxLessTheIcon)
{
    const QString words = QStringLiteral("Sediment half-life times ten, emission to water doubled. ");
#ifdef KESMO_OFFSCREEN_SCREENS
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        ASSERT_GT(QGuiApplication::primaryScreen()->availableGeometry().width(), 1000)
            << "the screens of " KESMO_OFFSCREEN_SCREENS " were not taken";
    }
#endif
    // Fewer lines than the lowest screen of the tests holds.
    const std::string prompt = Repeated(words.toStdString(), 1000);
    ShowRealMessageBoxes();
    bool judged = false;
    WhenModalOpens([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const int screen = box->screen()->availableGeometry().width();
        const int beside = box->width() - label->width();
        const qreal limit = std::min(screen / 2, 500) - beside;
        SCOPED_TRACE("on a screen " + std::to_string(screen) + " px wide, " + std::to_string(beside) +
                     " px beside the text");
        // The lines as the box was given them: where they are wider than it
        // keeps a text, the toolkit breaks them again, anywhere.
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        EXPECT_GT(lines.size(), 2);
        const QFontMetricsF metrics(label->font());
        qreal widest = 0;
        qsizetype brokenEarly = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            widest = std::max(widest, metrics.horizontalAdvance(lines[i]));
            const QString longer = lines[i] + QLatin1Char(' ') + lines.value(i + 1).section(QLatin1Char(' '), 0, 0);
            if (i + 1 < lines.size() && brokenEarly == 0 && metrics.horizontalAdvance(longer) <= limit) {
                brokenEarly = i + 1;
            }
        }
        EXPECT_LE(widest, limit);
        EXPECT_EQ(brokenEarly, 0) << "line " << brokenEarly << " could have held the next word";
        judged = true;
        box->accept();
    });
    MsgBox(prompt, vbOKOnly + vbInformation, "Title");
    EXPECT_TRUE(judged);
}

TEST_F(MsgBoxFit, TheResponderReadsThePromptAsWritten)
{
    const std::string prompts[] = {
        "The file /" + Repeated("a_folder_name_without_blanks_", 300) + " is gone.\r\nTry again.",
        "The stored chemical \"" + Repeated("HEXABROMODIBENZOPDIOXIN", 6000) + "\" is of type \"4\".",
    };
    for (const std::string& prompt : prompts) {
        std::string read;
        SetMsgBoxResponder([&read](const MsgBoxCall& call) {
            read = call.prompt;
            return int(vbOK);
        });
        MsgBox(prompt, vbOKOnly, "Title");
        EXPECT_EQ(read, prompt);
    }
}

}  // namespace
