// "Save To File" on the main window: the dialog's settings and proposed name,
// the counter, the focus, the replace question and a save that fails.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/widgets/form.h"
#include "platform/widgets/msgbox.h"
#include "platform/files/whole_file.h"
#include "platform/files/process_start.h"
#include "platform/files/program_folder.h"
#include "shell/frmMain.h"
#include "shell/save_dialog.h"
#include "shell/shell_test_support.h"
#include "shell/unwritable_folder.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace {

class SaveToFile : public testing::Test {
protected:
    void SetUp() override
    {
        Model() = ModelState{};
        ASSERT_TRUE(folder.isValid());
        main = &Form<frmMain>();
        main->show();
        main->activateWindow();
        // As after Compute, when the button can be pressed.
        ReportComputed(*main);
        main->cmdFile->setFocus();
        ASSERT_EQ(focus(), main->cmdFile);
        SetMsgBoxResponder([this](const MsgBoxCall& call) {
            boxes.push_back(call);
            return answers.empty() ? int(vbOK) : answers[boxes.size() - 1];
        });
    }
    void TearDown() override
    {
        ClearSaveDialogChooser();
        ClearMsgBoxResponder();
        FormRegistry::unloadAll();
        Model() = ModelState{};
    }

    // The dialog answers with these paths in turn, then with Cancel.
    void chooseInTurn(std::vector<QString> paths)
    {
        SetSaveDialogChooser([this, paths](const SaveDialogRequest& request) {
            requests.push_back(request);
            return requests.size() <= paths.size() ? paths[requests.size() - 1] : QString();
        });
    }
    QString inFolder(const QString& name) const { return folder.filePath(name); }
    QWidget* focus() const { return main->focusWidget(); }

    QTemporaryDir folder;
    frmMain* main = nullptr;
    std::vector<SaveDialogRequest> requests;
    std::vector<MsgBoxCall> boxes;
    std::vector<int> answers;  // for the message boxes in turn; OK when empty
};

TEST_F(SaveToFile, DialogSettingsAndProposedName)
{
    chooseInTurn({});
    main->cmdFile_Click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Save Simulation Data");
    EXPECT_EQ(requests[0].filter, "CSV (*.csv)");
    EXPECT_EQ(requests[0].defaultSuffix, "csv");
    EXPECT_EQ(requests[0].directory, ProgramFolder());
    EXPECT_EQ(requests[0].proposedName, "Sim1.csv");
}

TEST_F(SaveToFile, CompletedSaveCountsOnAndMovesFocusToAbout)
{
    struct Case {
        int16_t countBefore;
        const char* proposed;
        int16_t countAfter;
        bool focusToAbout;
    };
    const Case cases[] = {
        {1, "Sim1.csv", 2, true},
        {9, "Sim9.csv", 10, true},
        // The count cannot grow past its range: the file is written, but the
        // click ends as an unfinished save, the focus staying on the button.
        {32767, "Sim32767.csv", 32767, false},
    };
    for (const Case& c : cases) {
        requests.clear();
        Model().SaveFileCount = c.countBefore;
        main->cmdFile->setFocus();
        const QString name = QStringLiteral("run%1").arg(c.countBefore);
        chooseInTurn({inFolder(name)});
        main->cmdFile_Click();

        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].proposedName, c.proposed);
        EXPECT_FALSE(ReadAll(inFolder(name + ".csv")).isEmpty()) << "the dialog adds the extension";
        EXPECT_EQ(Model().SaveFileCount, c.countAfter);
        EXPECT_EQ(focus(), c.focusToAbout ? main->cmdAbout : main->cmdFile) << c.countBefore;
        EXPECT_EQ(Model().ScenarioIndex, 2);
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(SaveToFile, CancelChangesNothing)
{
    Model().SaveFileCount = 4;
    chooseInTurn({});
    main->cmdFile_Click();
    EXPECT_EQ(Model().SaveFileCount, 4);
    EXPECT_EQ(focus(), main->cmdFile);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SaveToFile, ExistingFileIsReplacedOnlyAfterTheQuestion)
{
    struct Case {
        int answer;
        bool replaced;
    };
    for (const Case c : {Case{vbOK, true}, Case{vbCancel, false}}) {
        requests.clear();
        boxes.clear();
        answers = {c.answer};
        Model().SaveFileCount = 1;
        const QString earlier = inFolder("earlier.csv");
        WriteAll(earlier, "earlier content");
        // Typed without the extension: the question must still come.
        chooseInTurn({inFolder("earlier")});
        main->cmdFile_Click();

        ASSERT_EQ(boxes.size(), 1u) << c.answer;
        EXPECT_EQ(boxes[0].title, "Save Simulation Data");
        EXPECT_NE(boxes[0].prompt.find("earlier.csv"), std::string::npos);
        EXPECT_EQ(boxes[0].style & 7, vbOKCancel);
        const QByteArray after = ReadAll(earlier);
        if (c.replaced) {
            EXPECT_TRUE(after.startsWith("Kesmo MODEL\r\n"));
            EXPECT_EQ(Model().SaveFileCount, 2);
        } else {
            EXPECT_EQ(after, "earlier content");
            EXPECT_EQ(Model().SaveFileCount, 1);
            // Declining brings the dialog back with the chosen name.
            ASSERT_EQ(requests.size(), 2u);
            EXPECT_EQ(requests[1].proposedName, "earlier.csv");
            EXPECT_EQ(QDir(requests[1].directory), QDir(folder.path()));
        }
    }
}

TEST_F(SaveToFile, FailedSaveKeepsTheEarlierFileAndSaysWhy)
{
    const QString earlier = inFolder("earlier.csv");
    WriteAll(earlier, "earlier content");
    UnwritableFolder locked(folder.path().toStdString());
    if (!locked.locked()) {
        GTEST_SKIP() << "cannot make a folder unwritable here";
    }
    Model().SaveFileCount = 3;
    answers = {vbOK, vbOK};  // replace it; then the failure message
    chooseInTurn({earlier});
    main->cmdFile_Click();

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].prompt.find("could not be written"), std::string::npos);
    EXPECT_NE(boxes[1].prompt.find("earlier.csv"), std::string::npos);
    EXPECT_EQ(boxes[1].style & 7, vbOKOnly);
    EXPECT_EQ(ReadAll(earlier), "earlier content");
    EXPECT_EQ(Model().SaveFileCount, 3);
    EXPECT_EQ(focus(), main->cmdFile);
}

// A name as long as the system allows (255 bytes, "é" taking two): the
// earlier file is replaced as any other, and nothing is left beside it.
TEST_F(SaveToFile, AnEarlierFileWhoseNameTakesTheWholeLimitIsReplaced)
{
    const QString name = QString(125, QChar(0xE9)) + "a.csv";  // 125 * 2 + 1 + 4 bytes
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    WriteAll(inFolder(name), "earlier content");
    Model().SaveFileCount = 3;
    answers = {vbOK};  // replace it
    chooseInTurn({inFolder(name)});
    main->cmdFile_Click();

    ASSERT_EQ(boxes.size(), 1u) << "the replace question only";
    EXPECT_TRUE(ReadAll(inFolder(name)).startsWith("Kesmo MODEL\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    EXPECT_EQ(Model().SaveFileCount, 4);
}

// One byte more, and the message says what the system says of the name.
TEST_F(SaveToFile, ANameOverTheLimitIsRefusedWithTheSystemsReason)
{
    const QString name = QString(126, QChar(0xE9)) + ".csv";  // 126 * 2 + 4 bytes
    ASSERT_EQ(QFile::encodeName(name).size(), 256);
    Model().SaveFileCount = 3;
    chooseInTurn({inFolder(name)});
    main->cmdFile_Click();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].prompt.find("\n\nFile name too long"), std::string::npos) << boxes[0].prompt;
    EXPECT_EQ(boxes[0].prompt.find("Unknown error"), std::string::npos) << boxes[0].prompt;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_EQ(Model().SaveFileCount, 3);
    EXPECT_EQ(focus(), main->cmdFile);
}

// Under a file size limit the results file outgrows, Save To File says so
// with the system's reason, keeps the earlier file, and the program goes on
// with the simulation.
TEST_F(SaveToFile, AFileSizeLimitIsReportedWithTheSystemsReasonAndTheProgramGoesOn)
{
    // The child would share the parent's connection to a display server.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        GTEST_SKIP() << "runs on the offscreen platform only";
    }
    const QString earlier = inFolder("earlier.csv");
    WriteAll(earlier, "earlier content");
    Model().SaveFileCount = 3;
    answers = {vbOK, vbOK};  // replace it; then the failure message
    chooseInTurn({earlier});

    const int status = RunWithFileSizeLimit(1024, [&] {
        PrepareProcess();
        main->cmdFile_Click();
        int faults = 0;
        if (boxes.size() != 2) {
            return 1;
        }
        if (boxes[1].prompt.find("earlier.csv") == std::string::npos ||
            boxes[1].prompt.find("File too large") == std::string::npos) {
            faults |= 2;
        }
        if (Model().SaveFileCount != 3 || focus() != main->cmdFile) {
            faults |= 4;
        }
        return faults;
    });
    ASSERT_NE(status, FileSizeLimitNotSet) << "the file size limit could not be set";
    EXPECT_EQ(status, 0) << "1: not the two messages expected, 2: the message does not name the file and the "
                            "system's reason, 4: counted or moved on as a save, negative: a signal ended the program";
    EXPECT_EQ(ReadAll(earlier), "earlier content");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.csv"});
}

// A file size limit (ulimit -f) that the file outgrows: the child may grow a
// file to 4 KB only, so the last buffered bytes fail only when they are
// flushed. Prepared as the program prepares itself at its start, the process
// lives on, and the failure carries the system's own reason.
TEST(ResultsFileWrite, AFileCutShortByAFileSizeLimitFailsWithTheSystemsReasonAndKeepsTheEarlierFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("Sim1.csv"));
    WriteAll(target, "earlier content");
    const QByteArray results(12000, 'x');

    const int status = RunWithFileSizeLimit(4096, [&] {
        PrepareProcess();
        const FileWriteOutcome outcome = WriteFileAtomically(target, results);
        if (outcome.ok) {
            return 1;
        }
        return outcome.error == QStringLiteral("File too large") ? 0 : 2;
    });
    ASSERT_NE(status, FileSizeLimitNotSet) << "the file size limit could not be set";
    EXPECT_EQ(status, 0) << "1: a write cut short was reported as saved, 2: the reason is not the system's, "
                            "negative: a signal ended the process";
    EXPECT_EQ(ReadAll(target), "earlier content");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Sim1.csv"});
}

}  // namespace

// Latin-1 has no place for "Δ" or "日": the file is still written, with "?",
// and a message names the texts that lost characters. "é" and "µ" fit, also
// where the "é" is typed as "e" and a combining accent.
TEST_F(SaveToFile, TextsThatLatin1CannotHoldAreSavedAndNamed)
{
    struct Case {
        const char* id;
        const char* comment;
        const char* named;  // nullptr: no message
        const char* idInFile;
    };
    const Case cases[] = {
        {"Café µg", "", nullptr, "Caf\xE9 \xB5g"},
        {"Run Δ1", "plain", "some characters of the simulation ID cannot", "Run ?1"},
        {"Run 2", "日本", "some characters of the comment cannot", "Run 2"},
        {"Δ", "日", "some characters of the simulation ID and the comment cannot", "?"},
        // An accent typed as a combining mark after its letter is the Latin-1 letter.
        {"Re\u0301gion Est", "Cafe\u0301", nullptr, "R\xE9" "gion Est"},
        {"Re\u0301gion", "Cafe\u0301 \u0394", "some characters of the comment cannot", "R\xE9" "gion"},
    };
    int n = 0;
    for (const Case& c : cases) {
        boxes.clear();
        requests.clear();
        Model().SimID = c.id;
        Model().SimComment = c.comment;
        const QString name = QStringLiteral("latin%1.csv").arg(++n);
        chooseInTurn({inFolder(name)});
        main->cmdFile_Click();

        const QByteArray file = ReadAll(inFolder(name));
        EXPECT_TRUE(file.contains(QByteArray("Simulation ID:,") + c.idInFile + "\r\n")) << c.id;
        if (c.named == nullptr) {
            EXPECT_TRUE(boxes.empty()) << c.id;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.id;
        EXPECT_EQ(boxes[0].title, "Save Simulation Data");
        EXPECT_EQ(boxes[0].style, vbOKOnly + vbInformation);
        EXPECT_NE(boxes[0].prompt.find(std::string("The file was saved, but ") + c.named), std::string::npos)
            << boxes[0].prompt;
        EXPECT_EQ(focus(), main->cmdAbout) << "the save completed";
    }
}
