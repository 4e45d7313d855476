// Print jobs on a real CUPS queue, run by a scheduler of the test's own: a
// queue that refuses jobs is reported with the printer's name and the
// scheduler's reason, before the job is made or when it is sent; a queue
// that takes the job, or takes and holds it, prints without a word.
#include "platform/print/print_job.h"

#include <QPrinterInfo>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/widgets/msgbox.h"
#include "platform/print/printer.h"
#include "support/cups_scheduler.h"

namespace {

class CupsQueue : public WithCupsScheduler<> {
protected:
    void SetUp() override
    {
        WithCupsScheduler::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The program prints to the system's printer only when Qt lists it.
        QStringList printers;
        for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters()) {
            printers << printer.printerName();
        }
        ASSERT_TRUE(printers.contains(CupsScheduler::QueueName)) << printers.join(", ").toStdString();
        ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), CupsScheduler::QueueName);
        SetMsgBoxResponder([this](const MsgBoxCall& call) {
            messages.push_back(call);
            return int(vbOK);
        });
    }
    void TearDown() override
    {
        ClearMsgBoxResponder();
        WithCupsScheduler::TearDown();
    }

    // A document of two pages, as the report prints them.
    PrintOutcome PrintTwoPages(const std::function<void()>& whileMade = {})
    {
        return PrintJob(QStringLiteral("Kesmo.pdf"), [&] {
            ThePrinter().PrintLine(QStringLiteral("First page"));
            ThePrinter().NewPage();
            ThePrinter().PrintLine(QStringLiteral("Second page"));
            if (whileMade) {
                whileMade();
            }
            return true;
        });
    }

    std::vector<MsgBoxCall> messages;
};

struct QueueCase {
    const char* what;
    std::function<bool(const CupsScheduler&)> prepare;
    PrintOutcome outcome;
    std::vector<std::string> said;  // words of the one message; none: no message
    int completed;                  // jobs the scheduler finished
    int held;                       // jobs it keeps without printing
};

void PrintTo(const QueueCase& c, std::ostream* out) { *out << c.what; }

class CupsQueueState : public CupsQueue, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(CupsQueueState, IsToldAsTheSchedulerSeesIt)
{
    const QueueCase& c = GetParam();
    ASSERT_TRUE(c.prepare(Scheduler()));

    EXPECT_EQ(PrintTwoPages(), c.outcome);
    if (c.said.empty()) {
        EXPECT_TRUE(messages.empty()) << messages.front().prompt;
    } else {
        ASSERT_EQ(messages.size(), 1u);
        for (const std::string& words : c.said) {
            EXPECT_NE(messages[0].prompt.find(words), std::string::npos) << messages[0].prompt;
        }
    }
    EXPECT_TRUE(CupsScheduler::WaitFor([&] { return Scheduler().CompletedJobs() == c.completed; }))
        << Scheduler().CompletedJobs() << " completed";
    EXPECT_TRUE(CupsScheduler::WaitFor([&] { return Scheduler().ActiveJobs() == c.held; }))
        << Scheduler().ActiveJobs() << " held";
    EXPECT_FALSE(ThePrinter().IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Queues, CupsQueueState,
    ::testing::Values(
        QueueCase{"Accepting", [](const CupsScheduler&) { return true; }, PrintOutcome::Printed, {}, 1, 0},
        // Stopped (cupsdisable): the scheduler takes the job and holds it.
        QueueCase{"Stopped", [](const CupsScheduler& s) { return s.Disable(); }, PrintOutcome::Printed, {}, 0, 1},
        // Not accepting (cupsreject): no job is made.
        QueueCase{"Rejecting",
                  [](const CupsScheduler& s) { return s.Reject(QStringLiteral("closed for maintenance")); },
                  PrintOutcome::Failed,
                  {"\"kesmo-test\"", "does not accept print jobs", "closed for maintenance", "Nothing was printed"},
                  0,
                  0}),
    [](const auto& info) { return std::string(info.param.what); });

// The queue stops taking jobs after it was asked and before the document is
// sent: the scheduler's answer to the job itself is reported.
TEST_F(CupsQueue, AQueueThatStopsTakingJobsWhileTheDocumentIsMadeIsReported)
{
    bool rejected = false;
    const PrintOutcome outcome =
        PrintTwoPages([&] { rejected = Scheduler().Reject(QStringLiteral("paper jam in tray 2")); });
    ASSERT_TRUE(rejected);

    EXPECT_EQ(outcome, PrintOutcome::Failed);
    ASSERT_EQ(messages.size(), 1u);
    for (const char* words : {"\"kesmo-test\"", "did not accept the print job", "not accepting jobs",
                              "paper jam in tray 2", "Nothing was printed"}) {
        EXPECT_NE(messages[0].prompt.find(words), std::string::npos) << messages[0].prompt;
    }
    EXPECT_EQ(Scheduler().CompletedJobs() + Scheduler().ActiveJobs(), 0);
}

}  // namespace
