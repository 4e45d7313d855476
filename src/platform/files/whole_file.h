// Writing a file so that it is either whole or not replaced at all.
#pragma once

#include <QByteArray>
#include <QString>

struct FileWriteOutcome {
    bool ok = false;
    QString error;  // why the write failed; empty on success
};

// Writes the bytes to a temporary file beside the path and puts it in place
// only once every byte is on disk, so a failure keeps any earlier file whole.
FileWriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes);
