/*
 * Asks the system about paths: whether a file or a folder may be written, which folder holds a
 * file, what kind of thing a path names, and its device and inode identity. Each function uses
 * stat or faccessat with the effective user and groups. FolderHolding resolves symbolic links
 * before taking the folder.
 */
#include "platform/files/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MayWriteFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return false;
    }
    // AT_EACCESS: the effective user and groups, those the writes will use.
    return ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) == 0;
}

QString FolderHolding(const QString& path)
{
    const QFileInfo file(path);
    // canonicalFilePath is empty for a path that does not exist, so the absolute path is used
    // instead.
    const QString resolved = file.canonicalFilePath();
    return QFileInfo(resolved.isEmpty() ? file.absoluteFilePath() : resolved).absolutePath();
}

bool MayWriteFolder(const QString& folder)
{
    // Creating and removing entries needs both write and search permission on the folder.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

PathTarget TargetOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        // errno is saved before later calls can overwrite it.
        const int error = errno;
        if (error == ENOENT) {
            return {PathTarget::Missing, {}};
        }
        return {PathTarget::Unreachable, QString::fromLocal8Bit(std::strerror(error))};
    }
    if (S_ISDIR(status.st_mode)) {
        return {PathTarget::Folder, {}};
    }
    // Anything neither folder nor regular file, such as a device or socket, is OtherKind.
    return {S_ISREG(status.st_mode) ? PathTarget::File : PathTarget::OtherKind, {}};
}

std::optional<FileIdentity> IdentityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}
