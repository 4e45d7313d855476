// The program itself, started as a user starts it: from its first steps it
// outlives a write past a file size limit (ulimit -f), which would otherwise
// end it with SIGXFSZ and lose the simulation.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Whether the process ignores the signal, as the system shows it.
bool Ignores(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QRegularExpressionMatch line =
        QRegularExpression(QStringLiteral("^SigIgn:\\s*([0-9a-f]+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(status.readAll()));
    return line.hasMatch() && ((line.captured(1).toULongLong(nullptr, 16) >> (signal - 1)) & 1U) != 0;
}

TEST(ProgramStart, TheProgramIgnoresTheSignalOfAFileSizeLimitFromItsStart)
{
    // The program must not inherit the disposition from this test.
    struct sigaction here {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &here), 0);
    ASSERT_EQ(here.sa_handler, SIG_DFL) << "the test process ignores the signal itself";

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kesmo"), {});
    ASSERT_TRUE(program.waitForStarted(30000)) << program.errorString().toStdString();

    // Bounded, not timed: a program that never sets it fails here at last.
    bool ignored = false;
    bool ended = false;
    const QDeadlineTimer deadline(60000);
    while (!ignored && !ended && !deadline.hasExpired()) {
        ignored = Ignores(program.processId(), SIGXFSZ);
        ended = !ignored && program.waitForFinished(20);
    }
    program.kill();
    program.waitForFinished(30000);

    EXPECT_FALSE(ended) << "the program ended at its start: "
                              << program.readAllStandardError().toStdString();
    EXPECT_TRUE(ignored) << "the program does not ignore SIGXFSZ";
}

}  // namespace
