#include "platform/files/whole_file.h"

#include <QSaveFile>

FileWriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    // Unbuffered, and written on until the system refuses: a write that the
    // system cuts short (a full disk, a file size limit) ends with a call
    // that fails outright, and only that call leaves the system's reason in
    // the error string; a short count through a buffer leaves "Unknown
    // error".
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {false, file.errorString()};
    }
    const auto fail = [&file] {
        const QString error = file.errorString();
        file.cancelWriting();
        return FileWriteOutcome{false, error};
    };
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return fail();
        }
        done += written;
    }
    if (!file.commit()) {
        return fail();
    }
    return {true, {}};
}
