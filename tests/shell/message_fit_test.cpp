// Messages that quote a name or a path without blanks, longer than a line:
// each box shows its whole text within the screen; one taller than the screen
// shows the start and the end of its text, and its button, on the screen.
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "chemical_input/chem_window_test.h"
#include "support/long_text.h"
#include "support/shown_whole.h"

namespace {

class MessageFit : public ChemWindowTest {
protected:
    QTemporaryDir folder;
};

TEST_F(MessageFit, AMessageQuotingALongNameOrPathShowsWholeWithinTheScreen)
{
    // Letters only, and a folder name as long as a file system allows: no
    // place to break a line.
    const std::string name = Repeated("HEXABROMODIBENZOPDIOXIN", 261);
    const std::string path =
        QDir(folder.path()).filePath(QString::fromStdString(Repeated("regional_screening_runs_2024_", 240)))
            .toStdString() +
        "/Kesmodata.db";
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::string quoted;
    } cases[] = {
        {"a stored chemical of unknown type with a 261-character one-word name",
         [&] { UseTable({{QString::fromStdString(name), "4", {{"MW", 10}, {"PropertyTemp", 20}}}}); }, name},
        {"a database path of more than 260 characters",
         [&] {
             UseTable({chem_fixture::Type1("Benzene")});
             Model().DatabasePath = path;
         },
         path},
    };
    // The prompts as the program writes them, read by the tests' responder.
    std::vector<std::string> prompts;
    for (const auto& c : cases) {
        c.prepare();
        boxes.clear();
        answers.push_back(vbOK);
        ShownWindow();
        Unload<frmChemProp>();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_NE(boxes[0].prompt.find(c.quoted), std::string::npos) << c.what << ": " << boxes[0].prompt;
        prompts.push_back(boxes[0].prompt);
    }
    // The same messages on the screen.
    ShowRealMessageBoxes();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        cases[i].prepare();
        bool judged = false;
        WhenModalOpens([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(shown_whole::MessageShowsWhole(*box, prompts[i]));
            judged = true;
            box->accept();
        });
        ShownWindow();
        Unload<frmChemProp>();
        EXPECT_TRUE(judged);
    }
}

TEST_F(MessageFit, AMessageQuotingANameTallerThanTheScreenShowsItsStartItsEndAndItsButton)
{
    const std::string name = Repeated("HEXABROMODIBENZOPDIOXIN", 6000);
    UseTable({{QString::fromStdString(name), "4", {{"MW", 10}, {"PropertyTemp", 20}}}});
    answers.push_back(vbOK);
    ShownWindow();
    Unload<frmChemProp>();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string prompt = boxes[0].prompt;
    EXPECT_NE(prompt.find(name + "\" is of type"), std::string::npos) << "the name is written whole";
    ShowRealMessageBoxes();
    bool judged = false;
    WhenModalOpens([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(shown_whole::MessageShowsStartAndEnd(*box, prompt));
        judged = true;
        box->accept();
    });
    ShownWindow();
    Unload<frmChemProp>();
    EXPECT_TRUE(judged);
}

}  // namespace
