// A print job on a printer of the system's that does not accept it, at its
// start, at a page or at its end, whether the printer says so by a call's
// result or by its state: the failure is said, never taken for a print.
#include "platform/print/print_job.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/widgets/msgbox.h"
#include "platform/print/printer.h"
#include "support/refusing_printer.h"

namespace {

// One way a printer refuses: what names the test, at and by tell RefusingPrinter where and how to
// refuse, and said is text the single message must contain.
struct Refusal {
    const char* what;
    RefusedAt at;
    RefusedBy by;
    const char* said;  // words of the message
};

class PrintJobRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(PrintJobRefused, IsReportedAndNotCountedAsPrinted)
{
    const Refusal& c = GetParam();
    std::vector<MsgBoxCall> messages;
    // Every message box is recorded and answered with OK, so no test waits on a dialog.
    SetMsgBoxResponder([&](const MsgBoxCall& call) {
        messages.push_back(call);
        return int(vbOK);
    });
    RefusingPrinter printer(c.at, c.by);
    // The body prints across two pages so that a refusal at the start, at the new page or at the
    // end is each reached.
    const PrintOutcome outcome = PrintOnPrinter(printer, [] {
        ThePrinter().PrintLine(QStringLiteral("First page"));
        ThePrinter().NewPage();
        ThePrinter().PrintLine(QStringLiteral("Second page"));
        return true;
    });
    // Cleared before the assertions: a failing ASSERT returns early and would otherwise leave the
    // responder holding the destroyed vector.
    ClearMsgBoxResponder();
    EXPECT_EQ(outcome, PrintOutcome::Failed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].prompt.find("\"Office\""), std::string::npos) << messages[0].prompt;
    EXPECT_NE(messages[0].prompt.find(c.said), std::string::npos) << messages[0].prompt;
    // The printer must be closed after a failure too.
    EXPECT_FALSE(ThePrinter().IsOpen());
}

// Refusals at the start must say "could not be opened"; those at a page or at the end must say
// "did not accept". Tests are named from what.
INSTANTIATE_TEST_SUITE_P(
    WhereAndHow, PrintJobRefused,
    ::testing::Values(Refusal{"StartByResult", RefusedAt::Start, RefusedBy::Result, "could not be opened"},
                      Refusal{"StartByState", RefusedAt::Start, RefusedBy::State, "could not be opened"},
                      Refusal{"PageByResult", RefusedAt::NextPage, RefusedBy::Result, "did not accept"},
                      Refusal{"PageByState", RefusedAt::NextPage, RefusedBy::State, "did not accept"},
                      Refusal{"EndByResult", RefusedAt::End, RefusedBy::Result, "did not accept"},
                      Refusal{"EndByState", RefusedAt::End, RefusedBy::State, "did not accept"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PrintJob, AJobThePrinterTakesWholeIsPrintedWithoutAWord)
{
    std::vector<MsgBoxCall> messages;
    SetMsgBoxResponder([&](const MsgBoxCall& call) {
        messages.push_back(call);
        return int(vbOK);
    });
    // Nowhere: the printer refuses nothing, so the kind of refusal plays no part.
    RefusingPrinter printer(RefusedAt::Nowhere, RefusedBy::Result);
    const PrintOutcome outcome = PrintOnPrinter(printer, [] {
        ThePrinter().PrintLine(QStringLiteral("First page"));
        ThePrinter().NewPage();
        return true;
    });
    ClearMsgBoxResponder();
    EXPECT_EQ(outcome, PrintOutcome::Printed);
    EXPECT_TRUE(messages.empty());
    // The page begun at the start plus the one from NewPage.
    EXPECT_EQ(printer.PagesStarted(), 2);
}

}  // namespace
