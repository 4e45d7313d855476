// Whole-file writes on a real file system: names as long as the system
// allows, the system's own reason for a write it refuses (also at the last
// step, the rename over the earlier file), the permissions of a file made or
// replaced, and symbolic links. Nothing is ever left beside the file.
#include "platform/files/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/as_another_user.h"
#include "support/file_bytes.h"

namespace {

// Every entry of a folder, hidden ones and links too, in name order: "a | b".
std::string Entries(const QString& folder)
{
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(" | ")
        .toStdString();
}

mode_t PermissionsOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void MakeLink(const QString& link, const QString& target)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

class WholeFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString inFolder(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

// One name may take 255 bytes (NAME_MAX), counted in UTF-8, where "é" takes
// two and "日" three. Such a file is made, and replaced as any other.
TEST_F(WholeFile, AFileWhoseNameTakesTheWholeLimitIsMadeAndReplaced)
{
    const QString names[] = {
        QString(251, u'a') + ".csv",                 // 251 + 4
        QString(125, QChar(0xE9)) + "a.csv",          // 125 * 2 + 1 + 4
        QString(83, QChar(0x65E5)) + "ab.pdf",        // 83 * 3 + 2 + 4
    };
    for (const QString& name : names) {
        ASSERT_EQ(QFile::encodeName(name).size(), 255) << "the test's own count";
        const QString path = inFolder(name);
        for (const QByteArray& content : {QByteArray("first content"), QByteArray("second, longer content")}) {
            const FileWriteOutcome outcome = WriteFileAtomically(path, content);
            EXPECT_TRUE(outcome.ok) << outcome.error.toStdString() << " " << name.size() << " characters";
            EXPECT_EQ(ReadAll(path), content) << name.size() << " characters";
        }
        EXPECT_EQ(Entries(folder.path()), name.toStdString());
        ASSERT_TRUE(QFile::remove(path));
    }
}

// One byte more, however few the characters, and the system refuses the name.
TEST_F(WholeFile, ANameOverTheLimitIsRefusedWithTheSystemsReason)
{
    const QString names[] = {
        QString(252, u'b') + ".csv",         // 256 bytes
        QString(126, QChar(0xE9)) + ".csv",  // 256 bytes in 130 characters
    };
    for (const QString& name : names) {
        ASSERT_EQ(QFile::encodeName(name).size(), 256) << "the test's own count";
        const FileWriteOutcome outcome = WriteFileAtomically(inFolder(name), "content");
        EXPECT_FALSE(outcome.ok) << name.size() << " characters";
        EXPECT_EQ(outcome.error.toStdString(), "File name too long") << name.size() << " characters";
    }
    EXPECT_EQ(Entries(folder.path()), "");
}

// A folder at the path lets every step succeed up to the last: the rename of
// the finished file over it, which the system refuses whoever asks, root too.
// What the folder holds stays as it was, and the finished file goes.
TEST_F(WholeFile, ARenameTheSystemRefusesFailsWithItsReasonAndLeavesNothingBehind)
{
    const QString longName = QString(251, u'd') + ".csv";
    ASSERT_TRUE(QDir(folder.path()).mkpath(longName));
    WriteAll(inFolder(longName + "/earlier.csv"), "earlier content");
    MakeLink(inFolder("link.csv"), longName);

    for (const QString& name : {longName, QStringLiteral("link.csv")}) {
        const FileWriteOutcome outcome = WriteFileAtomically(inFolder(name), "new content");
        EXPECT_FALSE(outcome.ok) << name.toStdString();
        EXPECT_EQ(outcome.error.toStdString(), "Is a directory") << name.toStdString();
        EXPECT_EQ(ReadAll(inFolder(longName + "/earlier.csv")), "earlier content") << name.toStdString();
        EXPECT_EQ(Entries(inFolder(longName)), "earlier.csv") << name.toStdString();
        EXPECT_EQ(Entries(folder.path()), longName.toStdString() + " | link.csv") << name.toStdString();
    }
}

// A new file: 0666 less the umask. A file replaced keeps its own
// permissions, whatever the umask.
TEST_F(WholeFile, ANewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn)
{
    struct Case {
        mode_t umask;
        mode_t earlier;  // 0: no earlier file
        mode_t expected;
    };
    const Case cases[] = {
        {022, 0, 0644}, {077, 0, 0600}, {002, 0, 0664},
        {022, 0600, 0600}, {077, 0664, 0664}, {022, 0750, 0750},
    };
    const mode_t before = ::umask(022);
    for (const Case& c : cases) {
        const QString path = inFolder("Sim1.csv");
        QFile::remove(path);
        if (c.earlier != 0) {
            WriteAll(path, "earlier content");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.earlier), 0);
        }
        ::umask(c.umask);
        const FileWriteOutcome outcome = WriteFileAtomically(path, "new content");
        ::umask(022);
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
        EXPECT_EQ(ReadAll(path), "new content");
        EXPECT_EQ(PermissionsOf(path), c.expected) << std::oct << "umask " << c.umask << ", earlier " << c.earlier;
    }
    ::umask(before);
}

// A file its owner marked read-only is not replaced for him, though the
// folder would let a rename replace it; an administrator may replace it, and
// it stays read-only.
TEST_F(WholeFile, AReadOnlyFileIsReplacedOnlyForWhoMayWriteIt)
{
    const QString path = inFolder("Sim1.csv");
    WriteAll(path, "earlier content");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const auto refusedToTheOwner = [&]() -> std::string {
        const FileWriteOutcome outcome = WriteFileAtomically(path, "new content");
        if (outcome.ok) {
            return "replaced";
        }
        if (outcome.error != QStringLiteral("Permission denied")) {
            return "not the system's reason: " + outcome.error.toStdString();
        }
        return ReadAll(path) == "earlier content" ? "" : "the earlier file changed";
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(refusedToTheOwner(), "");
        EXPECT_EQ(Entries(folder.path()), "Sim1.csv");
        return;
    }
    constexpr uid_t Owner = 4721;
    constexpr gid_t OwnersGroup = 4713;
    ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), Owner, OwnersGroup), 0);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), Owner, OwnersGroup), 0);
    const std::optional<std::string> fault = AsAnotherUser(Owner, OwnersGroup, refusedToTheOwner);
    if (fault) {
        EXPECT_EQ(*fault, "") << "as the file's owner";
        EXPECT_EQ(Entries(folder.path()), "Sim1.csv");
    }

    const FileWriteOutcome outcome = WriteFileAtomically(path, "new content");
    EXPECT_TRUE(outcome.ok) << "as root: " << outcome.error.toStdString();
    EXPECT_EQ(ReadAll(path), "new content");
    EXPECT_EQ(PermissionsOf(path), mode_t(0444));
    EXPECT_EQ(Entries(folder.path()), "Sim1.csv");
}

// A link stays a link, and the file it names (through other links, or not
// there yet) is written. A link that leads back to itself names no file.
TEST_F(WholeFile, ALinkStaysAndTheFileItNamesIsWritten)
{
    WriteAll(inFolder("real.csv"), "earlier content");
    MakeLink(inFolder("near.csv"), "real.csv");
    MakeLink(inFolder("far.csv"), inFolder("near.csv"));
    MakeLink(inFolder("to-nowhere.csv"), "made.csv");
    MakeLink(inFolder("loop-a"), "loop-b");
    MakeLink(inFolder("loop-b"), "loop-a");
    struct Case {
        const char* link;
        const char* written;  // nullptr: refused
        const char* reason;
    };
    const Case cases[] = {
        {"near.csv", "real.csv", ""},
        {"far.csv", "real.csv", ""},
        {"to-nowhere.csv", "made.csv", ""},
        {"loop-a", nullptr, "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        const QByteArray content = QByteArray("written through ") + c.link;
        const FileWriteOutcome outcome = WriteFileAtomically(inFolder(c.link), content);
        EXPECT_EQ(outcome.ok, c.written != nullptr) << c.link;
        EXPECT_EQ(outcome.error.toStdString(), c.reason) << c.link;
        if (c.written != nullptr) {
            EXPECT_EQ(ReadAll(inFolder(c.written)), content) << c.link;
        }
    }
    for (const char* link : {"near.csv", "far.csv", "to-nowhere.csv", "loop-a", "loop-b"}) {
        EXPECT_TRUE(QFileInfo(inFolder(link)).isSymLink()) << link;
    }
    EXPECT_EQ(Entries(folder.path()), "far.csv | loop-a | loop-b | made.csv | near.csv | real.csv | to-nowhere.csv");
}

}  // namespace
