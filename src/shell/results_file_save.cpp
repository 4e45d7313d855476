#include "shell/results_file_save.h"

#include <QDateTime>
#include <QLocale>
#include <QSaveFile>

namespace {

bool FitsLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) return false;
    }
    return true;
}

}  // namespace

SaveTimestamp SaveTimestampFor(const QDateTime& moment, const QLocale& locale)
{
    // The file is Latin-1: a form it cannot hold would come out as question
    // marks, and a lost afternoon word would turn 15:04 into 3:04.
    QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    if (!FitsLatin1(date)) date = moment.date().toString(Qt::ISODate);
    QString time = locale.toString(moment.time(), QLocale::ShortFormat);
    if (!FitsLatin1(time)) time = moment.time().toString(QStringLiteral("HH:mm"));
    return SaveTimestamp{date.toStdString(), time.toStdString()};
}

SaveTimestamp SaveTimestampNow()
{
    return SaveTimestampFor(QDateTime::currentDateTime(), QLocale::system());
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
    // The last buffered bytes reach the disk only here; a commit lets their
    // failure pass unless the flush is asked first.
    if (!file.flush() || !file.commit()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    return {true, {}};
}
