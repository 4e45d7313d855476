#include "shell/results_file_save.h"

#include <QDateTime>
#include <QLocale>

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
