// Leaves a database file as a change interrupted midway (a crash, a power
// cut) leaves it: the change in the file, and beside it the journal that
// undoes it (SQLite calls it hot).
#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

inline void LeaveInterruptedChange(const QString& path, const char* change)
{
    const QByteArray file = path.toUtf8();
    const QString journal = path + QStringLiteral("-journal");
    const QString kept = path + QStringLiteral(".kept");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Unsynced, the journal counts as valid from its start, as a synced one
    // does from the moment the commit begins to write the file.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA synchronous = OFF; BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, change, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    ASSERT_TRUE(QFile::copy(journal, kept));
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_FALSE(QFile::exists(journal));
    ASSERT_TRUE(QFile::rename(kept, journal));
}
