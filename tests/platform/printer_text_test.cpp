// The printer's text: character columns, the wrap of a column already
// passed, line heights and widths measured on the device, the next sheet,
// and a document that printed nothing leaving the earlier file alone.
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/print/document_printer.h"
#include "platform/widgets/msgbox.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"

namespace {

// Each test gets a Printer begun on a PDF writer at 1200 dpi over an in-memory buffer, so nothing
// is written to disk; TearDown ends the document.
class PrinterText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The buffer must be open for writing before the writer is made on it.
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        pdf = std::make_unique<QPdfWriter>(&buffer);
        pdf->setResolution(1200);
        pdf->setPageLayout(PdfPageLayout());
        // Resolution and layout are set before Begin so the printer starts on the device as
        // configured.
        ASSERT_TRUE(printer.Begin(*pdf));
    }
    void TearDown() override { printer.EndDoc(); }

    QBuffer buffer;
    std::unique_ptr<QPdfWriter> pdf;
    Printer printer;
};

TEST_F(PrinterText, ColumnsAreAverageArialCharactersFromTheLeftEdge)
{
    // 904/2048 of the em: 88.28 twips at 10 pt, 105.94 at 12 pt.
    const struct {
        double points;
        // Counted from 1: column 1 is the left edge, and column n lies n - 1 average character
        // widths to its right.
        int column;
        double x;
    } cases[] = {{10, 1, 0}, {10, 2, 88.28}, {10, 116, 10152.34}, {12, 40, 4131.56}};
    for (const auto& c : cases) {
        // At 10 pt the em is 200 twips, 904/2048 of it is 88.28, and column 116 is 115 × 88.28 =
        // 10152.34; at 12 pt column 40 is 39 × 105.94 = 4131.56.
        printer.SetFontSize(c.points);
        EXPECT_NEAR(printer.ColumnX(c.column), c.x, 0.01) << c.points << " pt, column " << c.column;
    }
}

TEST_F(PrinterText, ItemsFollowEachOtherAndAPassedColumnWrapsToTheNextLine)
{
    printer.SetCurrentY(1000);
    printer.SetCurrentX(500);
    printer.PrintText("Label");
    const double afterLabel = printer.CurrentX();
    EXPECT_NEAR(afterLabel, 500 + printer.TextWidth("Label"), 0.01);
    // Label ends before column 20, so the tab moves right on the same line.
    printer.Tab(20);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), printer.ColumnX(20));
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 1000);
    printer.PrintText("a rather longer value");
    printer.Tab(20);  // passed: the same column on the next line
    EXPECT_DOUBLE_EQ(printer.CurrentX(), printer.ColumnX(20));
    EXPECT_NEAR(printer.CurrentY(), 1000 + printer.LineHeight(), 0.01);
    printer.EndLine();
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);

    // Liberation Sans: ascent plus descent, 2288/2048 of the em.
    EXPECT_NEAR(printer.LineHeight(), 223.4, 0.5);
    // At 12 pt the em is 240 twips: 2288/2048 × 240 = 268.1, against 223.4 at the default 10 pt.
    printer.SetFontSize(12);
    EXPECT_NEAR(printer.LineHeight(), 268.1, 0.5);
}

TEST_F(PrinterText, TheRecordKeepsPlaceAndStyleOfEachText)
{
    printer.SetCurrentY(700);
    printer.SetCurrentX(500);
    printer.PrintText("upright ");
    printer.SetFontItalic(true);
    printer.PrintText("italic");
    printer.SetFontItalic(false);
    printer.SetFontUnderline(true);
    printer.SetFontSize(12);
    // Style set before EndLine applies to the next text, which starts at x 0 on the new line.
    printer.EndLine();
    printer.PrintText("Title");
    const auto& printed = printer.Printed();
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_FALSE(printed[0].italic);
    EXPECT_TRUE(printed[1].italic);
    // Each record's width is what places the next text: the italic run starts where the upright
    // one ended.
    EXPECT_DOUBLE_EQ(printed[1].x, 500 + printed[0].width);
    EXPECT_DOUBLE_EQ(printed[1].y, 700);
    EXPECT_TRUE(printed[2].underline);
    EXPECT_EQ(printed[2].points, 12);
    EXPECT_DOUBLE_EQ(printed[2].x, 0);
}

TEST_F(PrinterText, WidthsAreTheSameOnDevicesOfAnyResolution)
{
    const double fine = printer.TextWidth("Air-water diffusion (water-side) 1.23E-05");
    // The fine device is ended first so the same Printer can begin anew on a coarser one.
    printer.EndDoc();
    QBuffer coarseBuffer;
    ASSERT_TRUE(coarseBuffer.open(QIODevice::WriteOnly));
    QPdfWriter coarse(&coarseBuffer);
    coarse.setResolution(300);
    ASSERT_TRUE(printer.Begin(coarse));
    // Each device measures in its own pixels; a point is a point on both.
    EXPECT_NEAR(printer.TextWidth("Air-water diffusion (water-side) 1.23E-05"), fine, fine * 0.01);
    // Ended here while the local writer and buffer still exist; TearDown runs only after they are
    // gone.
    printer.EndDoc();
}

TEST_F(PrinterText, ALineBelowTheSheetGoesOnTheNextSheet)
{
    // Ten twips above the sheet's foot leave no room for a line of about 223 twips at 10 pt.
    printer.SetCurrentY(printer.PageSizeTwips().height() - 10);
    printer.SetCurrentX(500);
    printer.PrintText("overflow");
    ASSERT_EQ(printer.Printed().size(), 1u);
    // The text moves whole to sheet 2, at its top and at the same x, rather than being drawn off
    // the sheet.
    EXPECT_EQ(printer.Printed()[0].page, 2);
    EXPECT_DOUBLE_EQ(printer.Printed()[0].y, 0);
    EXPECT_DOUBLE_EQ(printer.Printed()[0].x, 500);
}

// A document whose body reports nothing printed must not replace an existing PDF, even when the
// user agreed to replace it.
TEST(PrintJobFile, ADocumentThatPrintedNothingKeepsTheEarlierFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("Sim diagram.pdf");
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier diagram");
    }
    // The file dialog is answered with the existing file's path.
    SetPdfFileResponder([&] { return file; });
    int questions = 0;
    SetMsgBoxResponder([&](const MsgBoxCall&) {
        ++questions;
        return int(vbOK);  // replace it
    });
    EXPECT_EQ(PrintJob("Sim diagram.pdf", [] { return false; }), PrintOutcome::NothingPrinted);
    ClearMsgBoxResponder();
    ClearPdfFileResponder();
    // Exactly one message box is shown, and answering it does not by itself overwrite the file.
    EXPECT_EQ(questions, 1);
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier diagram");
}

}  // namespace
