// Another program that holds a read lock on a database file and, once this
// program's COMMIT waits for that lock, renames another file over the path
// and ends its read, so that the commit goes on into the file just replaced.
//
// The moment is SQLite's own: a connection that waits for a lock calls its
// busy handler, and this program's connections on the file wait through this
// helper while it lives. So the order of events never rests on timing.
#pragma once

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

class ReplacedWhileCommitWaits {
public:
    ReplacedWhileCommitWaits(const QString& path, const QString& replacement)
        : path_(path.toUtf8()), replacement_(replacement.toUtf8())
    {
        // A read transaction that has read a page keeps a shared lock until it ends.
        EXPECT_EQ(sqlite3_open_v2(path_.constData(), &reader_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(reader_, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(reader_);
        for (const QString& name : QSqlDatabase::connectionNames()) {
            sqlite3* db = Handle(name);
            if (db != nullptr && QFileInfo(QString::fromUtf8(sqlite3_db_filename(db, "main"))) == QFileInfo(path)) {
                sqlite3_busy_handler(db, &WhileWaiting, this);
                hooked_.push_back({name, db});
            }
        }
        EXPECT_FALSE(hooked_.empty()) << "no connection of this program is open on " << path.toStdString();
    }

    // The connections still open wait as their owner set them up again.
    ~ReplacedWhileCommitWaits()
    {
        for (const auto& [name, db] : hooked_) {
            if (Handle(name) == db) {
                static const QRegularExpression option(QStringLiteral("QSQLITE_BUSY_TIMEOUT=(\\d+)"));
                const auto match = option.match(QSqlDatabase::database(name, false).connectOptions());
                sqlite3_busy_timeout(db, match.hasMatch() ? match.captured(1).toInt() : 5000);
            }
        }
        if (sqlite3_get_autocommit(reader_) == 0) {
            sqlite3_exec(reader_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close(reader_);
    }
    ReplacedWhileCommitWaits(const ReplacedWhileCommitWaits&) = delete;
    ReplacedWhileCommitWaits& operator=(const ReplacedWhileCommitWaits&) = delete;

    // Whether a commit waited and the file was replaced meanwhile.
    bool Replaced() const { return replaced_; }

private:
    struct Hooked {
        QString name;
        sqlite3* db;
    };

    static sqlite3* Handle(const QString& connection)
    {
        const QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (!db.isOpen()) {
            return nullptr;
        }
        const QVariant handle = db.driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
            return nullptr;
        }
        return *static_cast<sqlite3* const*>(handle.data());
    }

    static int WhileWaiting(void* self, int attempts)
    {
        auto& other = *static_cast<ReplacedWhileCommitWaits*>(self);
        if (!other.replaced_) {
            other.replaced_ = std::rename(other.replacement_.constData(), other.path_.constData()) == 0;
            sqlite3_exec(other.reader_, "COMMIT", nullptr, nullptr, nullptr);
        }
        return attempts < 100 ? 1 : 0;  // the lock is free now: never wait for ever
    }

    QByteArray path_;
    QByteArray replacement_;
    sqlite3* reader_ = nullptr;
    std::vector<Hooked> hooked_;
    bool replaced_ = false;
};
