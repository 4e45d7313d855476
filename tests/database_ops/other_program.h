// Another program on the same database file: a connection of its own that
// never waits for a lock, so a write it cannot make at once fails.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariantList>
#include <gtest/gtest.h>

class OtherProgram {
public:
    explicit OtherProgram(const QString& path) : name_(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~OtherProgram()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // One statement with its values bound; false, with the reason in
    // Error(), when it fails.
    bool Exec(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        query.prepare(sql);
        for (const QVariant& value : values) {
            query.addBindValue(value);
        }
        const bool done = query.exec();
        error_ = done ? QString() : query.lastError().text();
        return done;
    }
    std::string Error() const { return error_.toStdString(); }

private:
    QString name_;
    QString error_;
};
