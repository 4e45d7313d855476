#include "shell/results_file_save.h"

#include <QDateTime>
#include <QLocale>
#include <QSaveFile>

SaveTimestamp SaveTimestampNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return SaveTimestamp{locale.toString(now.date(), QLocale::ShortFormat).toStdString(),
                         locale.toString(now.time(), QLocale::ShortFormat).toStdString()};
}

FileWriteOutcome WriteFileAtomically(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {true, {}};
}
