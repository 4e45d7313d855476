/*
 * Adds the operating system's own reason to SQLite's input/output errors. Handle digs the
 * connection's sqlite3 pointer out of the Qt driver, and SystemReasonOfIoError asks SQLite for the
 * connection's last system error number, then turns it into text.
 */
#include "platform/database/sqlite_system_reason.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <cstring>
#include <sqlite3.h>

namespace {
sqlite3* Handle(const QSqlDatabase& db)
{
    if (db.driver() == nullptr) {
        return nullptr;
    }
    const QVariant handle = db.driver()->handle();
    // Handle gives null unless the driver's handle names a sqlite3 pointer, so no other driver's
    // handle is read as one.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}
}  // namespace

QString SystemReasonOfIoError(const QSqlDatabase& db, const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // The extended codes (SQLITE_IOERR_WRITE, ...) keep the primary code in their low byte.
    if (!numeric || (code & 0xff) != SQLITE_IOERR) {
        return {};
    }
    sqlite3* handle = Handle(db);
    const int systemError = handle != nullptr ? sqlite3_system_errno(handle) : 0;
    if (systemError == 0) {
        return {};
    }
    return QStringLiteral(" The system reports: %1.").arg(QString::fromLocal8Bit(std::strerror(systemError)));
}
