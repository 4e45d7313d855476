#include "platform/files/whole_file.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

FileWriteOutcome Refused(int error) { return {false, SystemReason(error)}; }

// The folder part of a path, with its closing "/", so that a name can follow.
QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArrayLiteral("./") : path.left(slash + 1);
}

// The file a path names once symbolic links are followed: a link keeps
// pointing at the file it names, and a link to nowhere makes that file.
struct Target {
    QByteArray path;
    std::optional<mode_t> existing;  // the file's mode, where there is one
    int error = 0;                   // why the path cannot be followed
};

Target FollowLinks(QByteArray path)
{
    // As many links as the system follows in one path.
    constexpr int MaxLinks = 40;
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0) {
            return {path, std::nullopt, errno == ENOENT ? 0 : errno};
        }
        if (!S_ISLNK(status.st_mode)) {
            return {path, status.st_mode, 0};
        }
        char linked[4096];
        const ssize_t length = ::readlink(path.constData(), linked, sizeof linked);
        if (length < 0) {
            return {path, std::nullopt, errno};
        }
        if (length == ssize_t(sizeof linked)) {
            return {path, std::nullopt, ENAMETOOLONG};
        }
        const QByteArray next(linked, length);
        path = next.startsWith('/') ? next : FolderOf(path) + next;
    }
    return {path, std::nullopt, ELOOP};
}

// A new file with a short name of its own in a folder: however long the
// target's name, the temporary one fits beside it.
class TemporaryFile {
public:
    TemporaryFile(const QByteArray& folder, mode_t mode)
    {
        static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray name = folder + ".kesmo-";
            for (int i = 0; i < 8; ++i) {
                name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
            }
            fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                name_ = name;
                return;
            }
            error_ = errno;
            if (error_ != EEXIST) {
                return;
            }
        }
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!name_.isEmpty()) {
            ::unlink(name_.constData());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Zero once the file is made, else why it could not be.
    int error() const { return fd_ >= 0 ? 0 : error_; }
    int fd() const { return fd_; }

    // Zero once the file is closed, else the system's reason.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        // Interrupted, Linux has closed the file all the same, and its bytes
        // are already on disk.
        return result == 0 || errno == EINTR ? 0 : errno;
    }
    // Zero once the file has the path's name, else the system's reason.
    int renameTo(const QByteArray& path)
    {
        if (::rename(name_.constData(), path.constData()) != 0) {
            return errno;
        }
        name_.clear();
        return 0;
    }

private:
    int fd_ = -1;
    int error_ = EEXIST;
    QByteArray name_;
};

// Zero once every byte is handed to the system, else the system's reason: a
// write that the system cuts short (a full disk, a file size limit) is
// written on until a call fails outright.
int WriteAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += written;
    }
    return 0;
}

// Zero once the bytes are on disk, else the system's reason. A file system
// that cannot sync a file at all (some network and user-space ones) keeps
// what it keeps; that is no failure of this write.
int SyncToDisk(int fd)
{
    if (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS) {
        return 0;
    }
    return errno;
}

}  // namespace

FileWriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    const Target target = FollowLinks(QFile::encodeName(path));
    if (target.error != 0) {
        return Refused(target.error);
    }
    // A file this user may not write is not replaced, though the folder
    // would let a rename replace it.
    if (target.existing && ::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0) {
        return Refused(errno);
    }
    // Until it has the permissions of the file it replaces, the new file is
    // private: that file may have been.
    TemporaryFile temporary(FolderOf(target.path), target.existing ? 0600 : 0666);
    if (temporary.error() != 0) {
        return Refused(temporary.error());
    }
    if (target.existing) {
        // A file system that keeps no permissions (a FAT memory stick)
        // refuses them; the file is written all the same.
        (void)::fchmod(temporary.fd(), *target.existing & 0777);
    }
    int error = WriteAll(temporary.fd(), bytes);
    if (error == 0) {
        error = SyncToDisk(temporary.fd());
    }
    if (error == 0) {
        error = temporary.close();
    }
    // The one step that puts the new file in the old one's place, whole.
    if (error == 0) {
        error = temporary.renameTo(target.path);
    }
    if (error != 0) {
        return Refused(error);
    }
    return {true, {}};
}
