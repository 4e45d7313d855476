/*
 * Tests for the calculations help window. It must show the same text as reading Calcs.rtf
 * directly, and Close unloads it. In the base fixture each print goes through the PDF responder to
 * a file in a temporary folder, so tests read the printed words back from that PDF. Print sends
 * the whole document, or only the selection when there is one. A refusal by a printer, or by a
 * CUPS queue of the test's own scheduler, is reported in one message box naming the printer and
 * its reason.
 */
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <vector>

#include "help/frmCalcs.h"
#include "platform/print/document_printer.h"
#include "platform/widgets/form.h"
#include "platform/widgets/msgbox.h"
#include "platform/pdf_text.h"
#include "platform/help_reader/rtf_reader.h"
#include "support/model_gui_test.h"
#include "support/cups_scheduler.h"
#include "support/refusing_printer.h"

namespace {

class CalcsWindow : public ModelGuiTest {
protected:
    void SetUp() override
    {
        ModelGuiTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("calcs.pdf");
        // The lambda is asked for the file at print time, so every print lands in calcs.pdf in
        // this test's folder.
        SetPdfFileResponder([this] { return pdf; });
    }
    void TearDown() override
    {
        // The responder is cleared before the folder member is destroyed with the fixture, so it
        // never points at a removed folder.
        ClearPdfFileResponder();
        ModelGuiTest::TearDown();
    }

    QTemporaryDir folder;
    QString pdf;
};

// The system's printer is a CUPS queue of the test's own scheduler.
using CalcsWindowOnCupsQueue = WithCupsScheduler<CalcsWindow>;

TEST_F(CalcsWindow, ShowsTheCalculationsDocument)
{
    frmCalcs& calcs = Form<frmCalcs>();
    EXPECT_EQ(calcs.Label1->text(), "Level III Model Calculations");
    QTextDocument expected;
    ASSERT_TRUE(ReadRtfFile(QCoreApplication::applicationDirPath() + "/HelpFile/Calcs.rtf", expected).ok);
    EXPECT_FALSE(calcs.RichTextBox1->toPlainText().trimmed().isEmpty());
    // The whole plain text must match a copy read independently from the program's HelpFile
    // folder.
    EXPECT_EQ(calcs.RichTextBox1->toPlainText(), expected.toPlainText());

    calcs.cmdClose->click();
    EXPECT_FALSE(IsLoaded<frmCalcs>());
}

TEST_F(CalcsWindow, PrintWithNothingSelectedPrintsTheWholeDocument)
{
    frmCalcs& calcs = Form<frmCalcs>();
    const QStringList shown = Words(calcs.RichTextBox1->toPlainText());
    ASSERT_FALSE(shown.isEmpty());

    calcs.cmdPrint->click();
    // A successful print shows no message box.
    EXPECT_TRUE(boxes.empty());
    const QStringList printed = Words(PdfText(pdf));
    // Every plain word of the document reaches the paper, the last page too.
    for (const QString& word : shown) {
        // Only words of four or more ASCII letters are looked for. Shorter words, numbers and
        // words with other characters are not checked.
        static const QRegularExpression plainWord("^[A-Za-z]{4,}$");
        if (plainWord.match(word).hasMatch()) {
            EXPECT_TRUE(printed.contains(word)) << word.toStdString();
        }
    }
}

TEST_F(CalcsWindow, PrintWithASelectionPrintsOnlyTheSelection)
{
    frmCalcs& calcs = Form<frmCalcs>();
    // The document is replaced by three short paragraphs. The cursor then runs from "Persistence"
    // to the end of its block, which selects only the second paragraph.
    ReadRtf(R"({\rtf1 {\b Fugacity} first paragraph\par Persistence second paragraph\par Distance third})",
            *calcs.RichTextBox1->document());
    QTextCursor cursor = calcs.RichTextBox1->textCursor();
    cursor.setPosition(calcs.RichTextBox1->toPlainText().indexOf("Persistence"));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    calcs.RichTextBox1->setTextCursor(cursor);

    calcs.cmdPrint->click();
    const QStringList printed = Words(PdfText(pdf));
    EXPECT_TRUE(printed.contains("Persistence"));
    EXPECT_TRUE(printed.contains("second"));
    EXPECT_FALSE(printed.contains("Fugacity"));
    EXPECT_FALSE(printed.contains("Distance"));
}

TEST_F(CalcsWindow, APrinterThatDoesNotAcceptTheJobIsReported)
{
    frmCalcs& calcs = Form<frmCalcs>();
    // The printer refuses only at the end of the job, through its result. The box must name the
    // printer in quotes and say it did not accept.
    RefusingPrinter printer(RefusedAt::End, RefusedBy::Result);
    PrinterOverrideScope printingOn(printer);
    answers.push_back(vbOK);
    calcs.cmdPrint->click();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].prompt.find("\"Office\""), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("did not accept"), std::string::npos) << boxes[0].prompt;
    // The whole document went to the printer before it refused.
    EXPECT_GT(printer.PagesStarted(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(CalcsWindowOnCupsQueue, AQueueThatDoesNotAcceptJobsIsReportedWithTheSchedulersReason)
{
    // The queue rejects jobs with this reason. The box must quote the queue's name and pass on the
    // scheduler's reason word for word.
    ASSERT_TRUE(Scheduler().Reject("closed for maintenance"));
    ClearPdfFileResponder();  // print on the system's printer
    frmCalcs& calcs = Form<frmCalcs>();
    calcs.show();
    answers.push_back(vbOK);
    QTest::mouseClick(calcs.cmdPrint, Qt::LeftButton);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].prompt.find("\"kesmo-test\""), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("closed for maintenance"), std::string::npos) << boxes[0].prompt;
    // No job reached the scheduler, neither finished nor still running.
    EXPECT_EQ(Scheduler().CompletedJobs() + Scheduler().ActiveJobs(), 0);
}

TEST_F(CalcsWindowOnCupsQueue, AQueueThatAcceptsTheJobPrintsItWithoutAWord)
{
    ClearPdfFileResponder();  // print on the system's printer
    frmCalcs& calcs = Form<frmCalcs>();
    calcs.show();
    QTest::mouseClick(calcs.cmdPrint, Qt::LeftButton);

    EXPECT_TRUE(boxes.empty()) << boxes.front().prompt;
    // The scheduler completes the job on its own time, so the test waits for exactly one completed
    // job.
    EXPECT_TRUE(CupsScheduler::WaitFor([&] { return Scheduler().CompletedJobs() == 1; }))
        << Scheduler().CompletedJobs() << " jobs completed";
}

}  // namespace
