// SQLite names an input/output error only as such ("disk I/O error"); what the
// user can act on is the system's own reason for it ("File too large", "No
// space left on device"), which SQLite keeps for the connection.
#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

// " The system reports: <reason>." when the error is one of SQLite's
// input/output errors and the connection kept the system's error number;
// empty otherwise.
QString SystemReasonOfIoError(const QSqlDatabase& db, const QSqlError& error);
