#include "platform/whole_file.h"

#include <QSaveFile>

FileWriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    // The last buffered bytes reach the disk only at the flush; a commit lets
    // their failure pass unless the flush is asked first.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    return {true, {}};
}
