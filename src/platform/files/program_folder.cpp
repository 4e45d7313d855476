/*
 * Builds paths beside the executable: the tail, with each "\" turned into "/", follows the
 * program's folder.
 */
#include "platform/files/program_folder.h"

#include <QCoreApplication>

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString ProgramPath(std::string_view tail)
{
    QString fixed = QString::fromUtf8(tail.data(), qsizetype(tail.size()));
    fixed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return ProgramFolder() + fixed;
}
