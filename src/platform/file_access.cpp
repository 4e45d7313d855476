/*
 * Asks the system whether this process may write a file and which file a path names. Both
 * functions stat the path. MayWriteFile adds an access check for the effective user.
 */
#include "platform/file_access.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MayWriteFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // Root would pass faccessat on a file with no write bit at all; this check refuses such a file
    // first.
    if (::stat(native.constData(), &status) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return false;
    }
    // AT_EACCESS: the effective user and groups, those the writes will use.
    return ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) == 0;
}

std::optional<FileIdentity> IdentityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}
