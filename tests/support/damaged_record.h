// A database file damaged in one record only, as a failing disk leaves it:
// the names of the table still read, but that record's values do not
// ("database disk image is malformed").
//
// The record gets a long text in a column of its own, which SQLite keeps on
// overflow pages beyond the record's own page; the links between those pages
// are then broken. A scan of the names reads only the record's own page; a
// read of the whole record follows the broken link.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

// False when the record could not be given its text or no overflow page was
// found. `nameField` is the table's name column.
inline bool DamageRecord(const QString& path, const QString& table, const QString& nameField, const QString& name)
{
    const QByteArray filler(20000, 'Q');  // five pages' worth at the usual 4 KB
    bool stored = false;
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN Remarks TEXT").arg(table));
            query.prepare(QStringLiteral("UPDATE \"%1\" SET Remarks = ? WHERE \"%2\" = ?").arg(table, nameField));
            query.addBindValue(QString::fromLatin1(filler));
            query.addBindValue(name);
            stored = query.exec() && query.numRowsAffected() == 1;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!stored) {
        return false;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    QByteArray bytes = file.readAll();
    // The page size is a big-endian 16-bit number at offset 16; 1 means 65536.
    const int sizeField = (uchar(bytes.at(16)) << 8) | uchar(bytes.at(17));
    const qsizetype pageSize = sizeField == 1 ? 65536 : sizeField;
    // An overflow page: the number of the next page, then the text.
    const QByteArray marker(64, 'Q');
    int broken = 0;
    for (qsizetype page = 0; page + pageSize <= bytes.size(); page += pageSize) {
        if (bytes.mid(page + 4, marker.size()) == marker) {
            bytes.replace(page, 4, QByteArray(4, '\xFF'));  // a next page far past the file's end
            ++broken;
        }
    }
    file.seek(0);
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && broken > 0;
}
