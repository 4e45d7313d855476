// Every message box shows its whole text within the screen: a name or a path
// without blanks, wider than a line, is broken inside, and the responder of
// the tests still reads the prompt as the program wrote it.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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

TEST_F(MsgBoxFit, TheResponderReadsThePromptAsWritten)
{
    const std::string prompt = "The file /" + Repeated("a_folder_name_without_blanks_", 300) + " is gone.\r\nTry again.";
    std::string read;
    SetMsgBoxResponder([&read](const MsgBoxCall& call) {
        read = call.prompt;
        return int(vbOK);
    });
    MsgBox(prompt, vbOKOnly, "Title");
    EXPECT_EQ(read, prompt);
}

}  // namespace
