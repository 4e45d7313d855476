// A writable copy of the shipped database, made the program's database, for
// tests that read and write records without touching the program folder.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "model/model.h"
#include "platform/files/program_folder.h"

// The copy's path in folder, under name; empty when it could not be made.
inline QString UseCopyOfShippedDatabase(const QTemporaryDir& folder, const QString& name = QStringLiteral("Kesmodata.db"))
{
    const QString path = folder.filePath(name);
    if (!QFile::copy(ProgramPath("/DataFile/Kesmodata.db"), path)) {
        return QString();
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Model().DatabasePath = path.toStdString();
    return path;
}
