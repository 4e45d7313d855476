// The print dialog: what it shows when the main window opens it, what Print
// and Cancel store, the message when nothing is ticked, a target that cannot
// be used, and one PDF file per document.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "help/frmHelp3.h"
#include "model/model.h"
#include "platform/widgets/colours.h"
#include "platform/print/printer.h"
#include "report_test_support.h"
#include "support/cups_scheduler.h"
#include "support/refusing_printer.h"

namespace {

using PrintDialog = ReportTest;
// The system's printer is a CUPS queue of the test's own scheduler.
using PrintDialogOnCupsQueue = WithCupsScheduler<ReportTest>;

TEST_F(PrintDialog, OpensFromTheMainWindowFilledFromTheModelAndPrintsTheReport)
{
    report_sentinels::Fill(Model(), 1, true);
    frmMain& main = Form<frmMain>();
    main.show();
    // The dialog is modal, so its texts are read inside the callback and checked only after the
    // click on cmdPrint has returned.
    QString chemical, environment, id, comment, date;
    // anyTick starts true, so the check that no box was ticked on opening can pass only if the
    // callback ran.
    bool dateTicked = false, anyTick = true;
    WhenModalOpens([&] {
        frmPrint& dialog = Form<frmPrint>();
        chemical = dialog.lblName[0]->text();
        environment = dialog.lblName[1]->text();
        id = dialog.Text2->text();
        comment = dialog.Text1->text();
        date = dialog.Text3->text();
        dateTicked = dialog.chkDate->isChecked();
        // On opening, none of the three document ticks is set; only the date tick is.
        anyTick = dialog.chkPrint[0]->isChecked() || dialog.chkPrint[1]->isChecked() || dialog.chkPrint[2]->isChecked();
        dialog.Text2->setText("Edited ID");
        dialog.Text1->setText("Edited comment");
        dialog.chkPrint[0]->setChecked(true);
        QTest::mouseClick(dialog.cmdPS_Print, Qt::LeftButton);
    });
    // This click opens the print dialog modally and returns once Print has hidden it.
    QTest::mouseClick(main.cmdPrint, Qt::LeftButton);

    EXPECT_EQ(chemical, "Sentinelol");
    EXPECT_EQ(environment, "Test Valley");
    EXPECT_EQ(id, "Run Sentinel-7");
    EXPECT_EQ(comment, "Comment for the sentinel run");
    // The date field holds both the date and the time, each after its label and a fixed run of
    // blanks.
    EXPECT_TRUE(date.startsWith("Date:  ") && date.contains("            Time:  ")) << date.toStdString();
    EXPECT_TRUE(dateTicked);
    EXPECT_FALSE(anyTick);

    EXPECT_EQ(Model().SimID, "Edited ID");
    EXPECT_EQ(Model().SimComment, "Edited comment");
    // proposals records each file name the PDF prompt was offered; one ticked document gives
    // exactly one prompt.
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_TRUE(proposals[0].endsWith("/Sim report.pdf")) << proposals[0].toStdString();
    const QStringList pages = PdfPages(ReportPdf());
    ASSERT_EQ(pages.size(), 7);
    // The first page carries the edited texts, which shows that they were stored before the report
    // was printed.
    EXPECT_TRUE(pages[0].contains("Edited ID"));
    EXPECT_TRUE(pages[0].contains("Edited comment"));
    // Hidden, not unloaded: the ticks stay for the next opening.
    EXPECT_TRUE(IsLoaded<frmPrint>());
    EXPECT_FALSE(Form<frmPrint>().isVisible());
    EXPECT_TRUE(Form<frmPrint>().chkPrint[0]->isChecked());
    // After printing, the focus moves on to cmdFile in the main window.
    EXPECT_EQ(FocusName(main), "cmdFile");
}

TEST_F(PrintDialog, CancelStoresNothing)
{
    // The stored texts are set before opening, because the dialog fills its fields from the model
    // when it opens.
    Model().SimID = "Stored ID";
    Model().SimComment = "Stored comment";
    frmMain& main = Form<frmMain>();
    main.show();
    WhenModalOpens([&] {
        frmPrint& dialog = Form<frmPrint>();
        dialog.Text2->setText("Edited ID");
        dialog.Text1->setText("Edited comment");
        dialog.chkPrint[0]->setChecked(true);
        QTest::mouseClick(dialog.cmdPS_Canc, Qt::LeftButton);
    });
    QTest::mouseClick(main.cmdPrint, Qt::LeftButton);

    EXPECT_EQ(Model().SimID, "Stored ID");
    EXPECT_EQ(Model().SimComment, "Stored comment");
    // Cancel proposes no file and writes no PDF.
    EXPECT_TRUE(proposals.isEmpty());
    EXPECT_FALSE(QFile::exists(ReportPdf()));
    EXPECT_FALSE(Form<frmPrint>().isVisible());
    EXPECT_EQ(FocusName(main), "cmdFile");
    // The next opening shows the stored texts again.
    WhenModalOpens([&] {
        EXPECT_EQ(Form<frmPrint>().Text2->text(), "Stored ID");
        EXPECT_EQ(Form<frmPrint>().Text1->text(), "Stored comment");
        Form<frmPrint>().cmdPS_Canc->click();
    });
    main.cmdPrint_Click();
}

TEST_F(PrintDialog, NothingTickedSaysSoPrintsNothingAndStoresTheEdits)
{
    frmPrint& dialog = Form<frmPrint>();
    dialog.show();
    dialog.Text2->setText("Edited ID");
    dialog.Text1->setText("Edited comment");
    // answers queues the reply for the next message box; this one dismisses the warning.
    answers.push_back(vbOK);
    dialog.cmdPS_Print->click();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "Please check the desired print option before continuing with printing procedure");
    EXPECT_EQ(boxes[0].title, "Select Print option");
    EXPECT_EQ(boxes[0].style, 64);
    EXPECT_TRUE(proposals.isEmpty());
    // The edits are stored even though nothing is printed, and the dialog stays open for a tick to
    // be set.
    EXPECT_EQ(Model().SimID, "Edited ID");
    EXPECT_EQ(Model().SimComment, "Edited comment");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PrintDialog, ATargetThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    report_sentinels::Fill(Model(), 1, true);
    // The responder returns this name in place of asking; its folders do not exist, so the file
    // cannot be created.
    const QString unwritable = folder.filePath("no/such/folder/Sim report.pdf");
    SetPdfFileResponder([&] { return unwritable; });
    frmPrint& dialog = Form<frmPrint>();
    dialog.show();
    dialog.chkPrint[0]->setChecked(true);
    answers.push_back(vbOK);
    dialog.cmdPS_Print->click();

    ASSERT_EQ(boxes.size(), 1u);
    // The message names the target that failed and says that nothing was printed.
    EXPECT_NE(boxes[0].prompt.find(unwritable.toStdString()), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("Nothing was printed"), std::string::npos) << boxes[0].prompt;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFile::exists(unwritable));
    // After the failed print, the model is left on the air case.
    EXPECT_EQ(Model().ScenarioIndex, EmitToAir);
}

// A printer whose print system stops taking the job after its first page:
// each document says so, and the dialog stays open to try again.
TEST_F(PrintDialog, EachDocumentThePrinterDoesNotAcceptIsReportedAndTheDialogStaysOpen)
{
    report_sentinels::Fill(Model(), 1, true);
    // This printer refuses the job when asked for the next page, and reports the refusal through
    // its result; the scope makes it the printer used until the test ends.
    RefusingPrinter printer(RefusedAt::NextPage, RefusedBy::Result);
    PrinterOverrideScope printingOn(printer);
    frmPrint& dialog = Form<frmPrint>();
    dialog.show();
    for (QCheckBox* tick : dialog.chkPrint) {
        tick->setChecked(true);
    }
    // One reply for each document's message: the report, the diagram and the charts.
    answers.assign(3, int(vbOK));
    dialog.cmdPS_Print->click();

    ASSERT_EQ(boxes.size(), 3u) << "the report, the diagram and the charts";
    for (const MsgBoxCall& box : boxes) {
        // Each message quotes the printer's name and says that it did not accept the document.
        EXPECT_NE(box.prompt.find("\"Office\""), std::string::npos) << box.prompt;
        EXPECT_NE(box.prompt.find("did not accept"), std::string::npos) << box.prompt;
    }
    EXPECT_TRUE(proposals.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    // No refusal leaves the printer open.
    EXPECT_FALSE(ThePrinter().IsOpen());
    EXPECT_EQ(Model().ScenarioIndex, EmitToAir);
}

// The system's printer is a CUPS queue of the test's own scheduler that does
// not accept jobs: each document says so with the printer and the
// scheduler's reason, and the dialog stays open to try again.
TEST_F(PrintDialogOnCupsQueue, EachDocumentARefusingQueueDoesNotTakeIsReportedAndTheDialogStaysOpen)
{
    // The queue is set to reject jobs with this reason; without it the rest of the test means
    // nothing, hence ASSERT.
    ASSERT_TRUE(Scheduler().Reject("closed for maintenance"));
    ClearPdfFileResponder();  // print on the system's printer
    report_sentinels::Fill(Model(), 1, true);
    frmMain& main = Form<frmMain>();
    main.show();
    bool openAfterPrint = false;
    WhenModalOpens([&] {
        frmPrint& dialog = Form<frmPrint>();
        for (QCheckBox* tick : dialog.chkPrint) {
            tick->setChecked(true);
        }
        answers.assign(3, int(vbOK));
        QTest::mouseClick(dialog.cmdPS_Print, Qt::LeftButton);
        // Visibility is read right after Print; Cancel then closes the dialog so the outer click
        // can return.
        openAfterPrint = dialog.isVisible();
        QTest::mouseClick(dialog.cmdPS_Canc, Qt::LeftButton);
    });
    QTest::mouseClick(main.cmdPrint, Qt::LeftButton);

    ASSERT_EQ(boxes.size(), 3u) << "the report, the diagram and the charts";
    for (const MsgBoxCall& box : boxes) {
        EXPECT_NE(box.prompt.find("\"kesmo-test\""), std::string::npos) << box.prompt;
        EXPECT_NE(box.prompt.find("closed for maintenance"), std::string::npos) << box.prompt;
    }
    EXPECT_TRUE(openAfterPrint);
    // Neither completed nor active: no job reached the scheduler.
    EXPECT_EQ(Scheduler().CompletedJobs() + Scheduler().ActiveJobs(), 0);
}

// The same queue taking the jobs: no word, the dialog closes, and the
// scheduler completes the three jobs.
TEST_F(PrintDialogOnCupsQueue, EveryDocumentAnAcceptingQueueTakesIsPrintedWithoutAWord)
{
    ClearPdfFileResponder();  // print on the system's printer
    report_sentinels::Fill(Model(), 1, true);
    frmMain& main = Form<frmMain>();
    main.show();
    WhenModalOpens([&] {
        frmPrint& dialog = Form<frmPrint>();
        for (QCheckBox* tick : dialog.chkPrint) {
            tick->setChecked(true);
        }
        QTest::mouseClick(dialog.cmdPS_Print, Qt::LeftButton);
    });
    QTest::mouseClick(main.cmdPrint, Qt::LeftButton);

    // boxes.front() is evaluated only when the check fails, and then boxes is not empty.
    EXPECT_TRUE(boxes.empty()) << boxes.front().prompt;
    EXPECT_FALSE(Form<frmPrint>().isVisible());
    EXPECT_EQ(FocusName(main), "cmdFile");
    // The scheduler finishes jobs on its own time, so WaitFor polls until all three are completed.
    EXPECT_TRUE(CupsScheduler::WaitFor([&] { return Scheduler().CompletedJobs() == 3; }))
        << Scheduler().CompletedJobs() << " of 3 jobs completed";
}

TEST_F(PrintDialog, EachDocumentAsksForItsOwnFileInTheLastFolderUsed)
{
    // A run with two emission cases, so the diagram and the charts each print two pages.
    report_sentinels::Fill(Model(), 2, true);
    frmPrint& dialog = Form<frmPrint>();
    dialog.show();
    for (QCheckBox* tick : dialog.chkPrint) {
        tick->setChecked(true);
    }
    dialog.cmdPS_Print->click();

    // Three tickets, three prompts: the report's prompt is checked only by its file name, and the
    // next two must be offered in folder, the folder the report was written to.
    ASSERT_EQ(proposals.size(), 3);
    const QString lastFolder = QFileInfo(proposals[0]).absolutePath();
    EXPECT_EQ(proposals[0], lastFolder + "/Sim report.pdf");
    EXPECT_EQ(proposals[1], folder.filePath("Sim diagram.pdf"));
    EXPECT_EQ(proposals[2], folder.filePath("Sim charts.pdf"));
    // Every document printed, each with one page per emission case, and
    // nothing was said: the dialog has closed.
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(PdfPages(folder.filePath("Sim diagram.pdf")).size(), 2);
    EXPECT_EQ(PdfPages(folder.filePath("Sim charts.pdf")).size(), 2);
    EXPECT_FALSE(dialog.isVisible());
    // The report is left as it was printed: the other documents did not touch it.
    EXPECT_EQ(PdfPages(ReportPdf()).size(), 7);
}

TEST_F(PrintDialog, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    report_sentinels::Fill(Model(), 1, false);
    {
        // The braces close the file before the dialog tries to write the same path.
        QFile earlier(ReportPdf());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier report");
    }
    QStringList names = {ReportPdf(), folder.filePath("Other.pdf")};
    // The first prompt answers with the existing report's name; after the refusal the second
    // prompt gives Other.pdf.
    SetPdfFileResponder([&] { return names.takeFirst(); });
    frmPrint& dialog = Form<frmPrint>();
    dialog.chkPrint[0]->setChecked(true);
    answers.push_back(vbCancel);  // do not replace: name another file
    dialog.cmdPS_Print->click();

    ASSERT_EQ(boxes.size(), 1u);
    // The replace question names the existing file.
    EXPECT_NE(boxes[0].prompt.find("Sim report.pdf"), std::string::npos) << boxes[0].prompt;
    QFile earlier(ReportPdf());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier report");
    // The refused file keeps its old content, and the report went to Other.pdf instead.
    EXPECT_EQ(PdfPages(folder.filePath("Other.pdf")).size(), 5);
}

TEST_F(PrintDialog, TheDateTickDecidesTheDateLine)
{
    // Both rounds use the same dialog; the model is filled again and the old PDF removed, so the
    // pages read come from this round's print.
    for (bool ticked : {true, false}) {
        report_sentinels::Fill(Model(), 3, true);
        frmPrint& dialog = Form<frmPrint>();
        dialog.chkDate->setChecked(ticked);
        // The date field is enabled only while the date box is ticked.
        EXPECT_EQ(dialog.Text3->isEnabled(), ticked);
        QFile::remove(ReportPdf());
        dialog.chkPrint[0]->setChecked(true);
        dialog.cmdPS_Print->click();
        const QStringList pages = PdfPages(ReportPdf());
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_EQ(pages[0].contains("Date:") && pages[0].contains("Time:"), ticked);
    }
}

TEST_F(PrintDialog, HelpGreysTheStripUntilTheViewerCloses)
{
    frmPrint& dialog = Form<frmPrint>();
    dialog.show();
    QColor whileOpen;
    std::string topic;
    WhenModalOpens([&] {
        // The title strip's colour is read while the help viewer is open, before the callback
        // closes it.
        whileOpen = dialog.lblTitle->palette().color(dialog.lblTitle->backgroundRole());
        topic = Model().HelpTopic;
        Form<frmHelp3>().cmdClose->click();
    });
    dialog.cmdPS_Help->click();
    // Help sets the topic PRINT while its viewer is open.
    EXPECT_EQ(topic, "PRINT");
    EXPECT_EQ(whileOpen, TitleGreyColour);
    // Once the viewer closes, the strip is back to its normal colour.
    EXPECT_EQ(dialog.lblTitle->palette().color(dialog.lblTitle->backgroundRole()), TitleColour);
}

TEST_F(PrintDialog, NewSimulationStartsTheDialogAfresh)
{
    frmMain& main = Form<frmMain>();
    // Non-default ticks are set first, so the check below can see them reset.
    Form<frmPrint>().chkPrint[1]->setChecked(true);
    Form<frmPrint>().chkDate->setChecked(false);
    // The reply for the message box that starting a new simulation shows.
    answers.push_back(vbOK);
    main.cmdNewSm_Click();
    // A new simulation unloads the dialog; the next Form call creates a fresh one, with its
    // default ticks: documents unticked, date ticked.
    EXPECT_FALSE(IsLoaded<frmPrint>());
    EXPECT_FALSE(Form<frmPrint>().chkPrint[1]->isChecked());
    EXPECT_TRUE(Form<frmPrint>().chkDate->isChecked());
}

}  // namespace
