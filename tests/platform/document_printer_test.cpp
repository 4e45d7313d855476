/*
 * Tests that PrintDocument writes a whole document, or only its selection, to a PDF file and
 * reports cancelled and failed jobs. Each test fixture swaps the file question and message boxes
 * for responders. The file responder counts its calls and returns the fixture's pdf path. The
 * message box responder records every call and answers OK. Tests then check the outcome, the
 * recorded messages, and the words pulled back out of the written PDF.
 */
#include "platform/print/document_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/widgets/msgbox.h"
#include "platform/pdf_text.h"
#include "platform/files/process_start.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace {

class DocumentPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("printed.pdf");
        // The lambda reads pdf when it is called, not when it is set, so a test that assigns pdf
        // after SetUp changes where the job writes.
        SetPdfFileResponder([this] {
            ++asked;
            return pdf;
        });
        SetMsgBoxResponder([this](const MsgBoxCall& call) {
            messages.push_back(call);
            // Every message box gets OK; the replace test relies on printing going on after that
            // answer.
            return int(vbOK);
        });
    }
    void TearDown() override
    {
        // Both responders capture this fixture, so they are cleared before it is destroyed.
        ClearPdfFileResponder();
        ClearMsgBoxResponder();
    }

    QTemporaryDir folder;
    QString pdf;
    int asked = 0;
    std::vector<MsgBoxCall> messages;
};

TEST_F(DocumentPrinter, WholeDocumentWhenNothingIsSelected)
{
    QTextDocument document;
    document.setPlainText("Alpha paragraph\nBeta paragraph");
    EXPECT_EQ(PrintDocument(document, QTextDocumentFragment()), PrintOutcome::Printed);
    EXPECT_EQ(asked, 1);
    const QStringList words = Words(PdfText(pdf));
    EXPECT_TRUE(words.contains("Alpha"));
    EXPECT_TRUE(words.contains("Beta"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentPrinter, SelectionPrintsOnlyTheSelection)
{
    QTextDocument document;
    document.setPlainText("Alpha paragraph\nBeta paragraph\nGamma paragraph");
    QTextCursor cursor(&document);
    // The selection runs from the start of "Beta" to the end of that block, leaving out the first
    // and third paragraphs.
    cursor.setPosition(document.toPlainText().indexOf("Beta"));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    EXPECT_EQ(PrintDocument(document, cursor.selection()), PrintOutcome::Printed);
    const QStringList words = Words(PdfText(pdf));
    EXPECT_TRUE(words.contains("Beta"));
    EXPECT_FALSE(words.contains("Alpha"));
    EXPECT_FALSE(words.contains("Gamma"));
}

TEST_F(DocumentPrinter, LongDocumentKeepsEveryPage)
{
    QStringList lines;
    for (int i = 1; i <= 300; ++i) {
        lines << QStringLiteral("Line%1").arg(i);
    }
    QTextDocument document;
    document.setPlainText(lines.join('\n'));
    ASSERT_EQ(PrintDocument(document, QTextDocumentFragment()), PrintOutcome::Printed);
    const QStringList words = Words(PdfText(pdf));
    // Checking the first, a middle and the last line shows that text from the start, middle and
    // end all reached the file.
    EXPECT_TRUE(words.contains("Line1"));
    EXPECT_TRUE(words.contains("Line150"));
    EXPECT_TRUE(words.contains("Line300"));
}

TEST_F(DocumentPrinter, NoFileNamedPrintsNothing)
{
    // An empty name stands for a declined file question: the outcome is Cancelled, with no file
    // and no message.
    SetPdfFileResponder([] { return QString(); });
    QTextDocument document;
    document.setPlainText("Alpha");
    EXPECT_EQ(PrintDocument(document, QTextDocumentFragment()), PrintOutcome::Cancelled);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentPrinter, FileThatCannotBeWrittenIsReported)
{
    // The parent folders do not exist, so the write fails, and the single message must contain the
    // full path.
    pdf = folder.filePath("no/such/folder/printed.pdf");
    QTextDocument document;
    document.setPlainText("Alpha");
    EXPECT_EQ(PrintDocument(document, QTextDocumentFragment()), PrintOutcome::Failed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].prompt.find(pdf.toStdString()), std::string::npos) << messages[0].prompt;
}

// A name as long as the system allows (255 bytes, "日" taking three): the
// earlier file is replaced as any other, and nothing is left beside it.
TEST_F(DocumentPrinter, AnEarlierFileWhoseNameTakesTheWholeLimitIsReplaced)
{
    // Worked size: 83 characters of three bytes each make 249 bytes, plus 2 for "ab" and 4 for
    // ".pdf", for 255.
    const QString name = QString(83, QChar(0x65E5)) + "ab.pdf";  // 83 * 3 + 2 + 4 bytes
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    pdf = folder.filePath(name);
    WriteAll(pdf, "earlier document");
    QTextDocument document;
    document.setPlainText("Alpha paragraph");
    EXPECT_EQ(PrintDocument(document, QTextDocumentFragment()), PrintOutcome::Printed);
    ASSERT_EQ(messages.size(), 1u) << "the replace question only";
    EXPECT_TRUE(Words(PdfText(pdf)).contains("Alpha"));
    // Only the named file may remain, so no temporary file may be left beside it after the
    // replacement.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// A file size limit (ulimit -f) that the PDF file outgrows: prepared as the
// program prepares itself at its start, the process lives on, the job says
// so with the system's reason, and the file of that name from before is left
// as it was, with nothing beside it.
TEST_F(DocumentPrinter, AFileCutShortByAFileSizeLimitIsReportedWithTheSystemsReasonAndTheEarlierFileKept)
{
    {
        // The inner scope closes the earlier file before printing starts.
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier document");
    }
    QStringList lines;
    for (int i = 1; i <= 300; ++i) {
        lines << QStringLiteral("Line%1").arg(i);
    }
    QTextDocument document;
    document.setPlainText(lines.join('\n'));

    // The child may grow a file to 4 KB only, far less than the document
    // takes.
    const int status = RunWithFileSizeLimit(4096, [&] {
        PrepareProcess();
        const PrintOutcome outcome = PrintDocument(document, QTextDocumentFragment());
        // Faults are bits, so one status can carry several of them; the values match the legend
        // printed when the test fails.
        int faults = 0;
        if (outcome != PrintOutcome::Failed) {
            faults |= 1;
        }
        // The question whether to replace the earlier file, then the failure.
        if (messages.size() != 2) {
            faults |= 2;
        } else if (messages[1].prompt.find(pdf.toStdString() + "\" could not be written (File too large)") ==
                   std::string::npos) {
            // messages[1] must hold the quoted path followed by the system's reason text.
            faults |= 4;
        }
        return faults;
    });
    // This status means the limit was never applied, so the other checks would prove nothing.
    ASSERT_NE(status, FileSizeLimitNotSet) << "the file size limit could not be set";
    EXPECT_EQ(status, 0) << "1: not reported as failed, 2: not the two messages expected, "
                            "4: the failure does not name the file and the system's reason, "
                            "negative: a signal ended the process";
    // The earlier contents must still be intact after the failed job.
    QFile earlier(pdf);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier document");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"printed.pdf"});
}

}  // namespace
