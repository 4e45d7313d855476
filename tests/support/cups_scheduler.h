// A CUPS scheduler of the test's own: cupsd in the foreground with its
// configuration, spool, logs and socket in a temporary folder, and one raw
// queue that writes to /dev/null as its default printer. While it runs, the
// program's print system is this scheduler (CUPS_SERVER names its socket),
// so Qt lists its queue as the system's printer.
//
// A test on its queue derives its fixture from WithCupsScheduler, which
// starts the scheduler before the test. The test skips, saying why, only
// where cupsd may be missing: not installed, or not run as root and it does
// not start. Installed and run as root (scripts/test after
// scripts/install-deps), a scheduler that does not start fails the test.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/socket.h>

#include <functional>
#include <optional>

class CupsScheduler {
public:
    static constexpr const char* QueueName = "kesmo-test";

    CupsScheduler()
    {
        const QString cupsd = Executable("cupsd");
        installed_ = !cupsd.isEmpty();
        if (cupsd.isEmpty()) {
            problem_ = QStringLiteral("cupsd is not installed (scripts/install-deps installs it)");
            return;
        }
        if (!folder_.isValid()) {
            problem_ = QStringLiteral("no temporary folder for the scheduler: ") + folder_.errorString();
            return;
        }
        if (!writeConfiguration()) {
            problem_ = QStringLiteral("the scheduler's configuration could not be written");
            return;
        }
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), path("cupsd.conf"), QStringLiteral("-s"),
                              path("cups-files.conf")});
        if (!daemon_.waitForStarted(30000)) {
            problem_ = QStringLiteral("cupsd could not be started: ") + daemon_.errorString();
            return;
        }
        previousServer_ = qEnvironmentVariableIsSet("CUPS_SERVER")
                              ? std::optional<QByteArray>(qgetenv("CUPS_SERVER"))
                              : std::nullopt;
        // Before anything looks the printers up: libcups keeps the server it
        // found first.
        qputenv("CUPS_SERVER", socket().toUtf8());
        cupsSetServer(socket().toUtf8().constData());
        if (!WaitFor([this] { return answers(); }) || daemon_.state() == QProcess::NotRunning) {
            problem_ = QStringLiteral("cupsd did not start: ") + log();
            return;
        }
        if (!tool("lpadmin", {QStringLiteral("-p"), QueueName, QStringLiteral("-v"), QStringLiteral("file:///dev/null"),
                              QStringLiteral("-E")}) ||
            !tool("lpadmin", {QStringLiteral("-d"), QueueName})) {
            problem_ = QStringLiteral("the queue could not be made: ") + log();
            return;
        }
        running_ = true;
    }

    ~CupsScheduler()
    {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(30000)) {
                daemon_.kill();
                daemon_.waitForFinished(30000);
            }
        }
        if (previousServer_) {
            qputenv("CUPS_SERVER", *previousServer_);
        } else {
            qunsetenv("CUPS_SERVER");
        }
        cupsSetServer(nullptr);
    }

    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    bool Running() const { return running_; }
    // Why the scheduler is not running.
    QString Problem() const { return problem_; }
    // Whether a test may skip for want of it: only without cupsd, or not as
    // root, where cupsd will not run.
    bool MayBeMissing() const { return !running_ && (!installed_ || ::geteuid() != 0); }

    // The queue stops taking jobs (cupsreject), with the reason given.
    bool Reject(const QString& reason) const
    {
        return tool("cupsreject", {QStringLiteral("-r"), reason, QueueName});
    }
    // The queue takes jobs but holds them (cupsdisable).
    bool Disable() const { return tool("cupsdisable", {QueueName}); }

    // The jobs of the queue that the scheduler lists as completed, or as
    // not completed yet (pending, held or printing).
    int CompletedJobs() const { return jobs(CUPS_WHICHJOBS_COMPLETED); }
    int ActiveJobs() const { return jobs(CUPS_WHICHJOBS_ACTIVE); }

    // Waits until the condition holds, looking again and again for at most a
    // minute (the scheduler finishes jobs on its own time); false when it
    // never held.
    static bool WaitFor(const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(60000);
        while (!condition()) {
            if (deadline.hasExpired()) {
                return false;
            }
            usleep(20000);
        }
        return true;
    }

    // The scheduler's log, for a failure's explanation.
    QString log()
    {
        QFile errors(path("log/error_log"));
        const QString text =
            errors.open(QIODevice::ReadOnly) ? QString::fromUtf8(errors.readAll().right(4000)) : QString();
        return text + QString::fromUtf8(daemon_.readAll());
    }

private:
    // The CUPS programs live in sbin, which a user's PATH may lack.
    static QString Executable(const char* name)
    {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        return !found.isEmpty() ? found
                                : QStandardPaths::findExecutable(QString::fromLatin1(name),
                                                                 {QStringLiteral("/usr/sbin"),
                                                                  QStringLiteral("/usr/local/sbin")});
    }

    // Whether the scheduler takes a connection on its socket yet.
    bool answers()
    {
        if (daemon_.state() == QProcess::NotRunning || daemon_.waitForFinished(0)) {
            return true;  // ended: no use waiting
        }
        http_t* http = httpConnect2(socket().toUtf8().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                                    1000, nullptr);
        httpClose(http);
        return http != nullptr;
    }

    QString path(const QString& name) const { return folder_.filePath(name); }
    QString socket() const { return path("cups.sock"); }

    bool writeConfiguration()
    {
        for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log"}) {
            if (!QDir(folder_.path()).mkpath(QString::fromLatin1(sub))) {
                return false;
            }
        }
        const QString conf = QStringLiteral(
                                 "Listen %1\n"
                                 "LogLevel warn\n"
                                 "Browsing No\n"
                                 "WebInterface No\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                 .arg(socket());
        // FileDevice lets a queue write to a file: /dev/null takes the jobs.
        const QString files = QStringLiteral(
                                  "FileDevice Yes\n"
                                  "ServerRoot %1\n"
                                  "RequestRoot %1/spool\n"
                                  "TempDir %1/spool/tmp\n"
                                  "CacheDir %1/cache\n"
                                  "StateDir %1/state\n"
                                  "ErrorLog %1/log/error_log\n"
                                  "AccessLog %1/log/access_log\n"
                                  "PageLog %1/log/page_log\n")
                                  .arg(folder_.path());
        return write("cupsd.conf", conf) && write("cups-files.conf", files);
    }

    bool write(const QString& name, const QString& text) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }

    // A CUPS command against this scheduler; true when it succeeded.
    bool tool(const char* name, QStringList arguments) const
    {
        arguments.prepend(socket());
        arguments.prepend(QStringLiteral("-h"));
        const QString program = Executable(name);
        if (program.isEmpty()) {
            return false;
        }
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    int jobs(int which) const
    {
        cups_job_t* list = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, QueueName, 0, which);
        cupsFreeJobs(count, list);
        return count;
    }

    QTemporaryDir folder_;
    QProcess daemon_;
    std::optional<QByteArray> previousServer_;
    bool installed_ = false;
    bool running_ = false;
    QString problem_;
};

// The fixture Base, with a scheduler of the test's own started before each
// test, or the test skipped or failed as said above.
template <class Base = ::testing::Test>
class WithCupsScheduler : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) {
            return;
        }
        scheduler_.emplace();
        if (!scheduler_->Running()) {
            ASSERT_TRUE(scheduler_->MayBeMissing()) << scheduler_->Problem().toStdString();
            GTEST_SKIP() << "no CUPS scheduler of the test's own: " << scheduler_->Problem().toStdString();
        }
    }

    void TearDown() override
    {
        Base::TearDown();
        scheduler_.reset();
    }

    CupsScheduler& Scheduler() { return *scheduler_; }

private:
    std::optional<CupsScheduler> scheduler_;
};
