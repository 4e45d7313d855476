// Writing a file so that it is either whole or not replaced at all.
#pragma once

#include <QByteArray>
#include <QString>

struct FileWriteOutcome {
    bool ok = false;
    QString error;  // the system's reason the write failed ("File too large"); empty on success
};

// Writes the bytes to a temporary file of a short name of its own in the
// target's folder, puts them on disk, and renames it over the target, so a
// failure at any step keeps any earlier file whole and leaves no temporary
// file behind. The target's name may be as long as the system allows.
// A symbolic link stays and the file it names is written. A new file gets
// the usual permissions (0666 less the umask); a file replaced keeps its
// own. A file this user may not write, a name too long, a folder, a full
// disk or a file size limit fail with the reason of the system call that
// refused.
FileWriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes);
