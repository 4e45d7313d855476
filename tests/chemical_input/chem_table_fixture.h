// A small "Chemicals" table in a temporary database file, for the chemical
// window and the database dialogs, and a dump of it read on a connection of
// its own.
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "model/model.h"

namespace chem_fixture {

// The record's fields in the table's column order; the name comes first.
inline const QStringList Columns = {
    "ChemName",  "Type",      "MW",       "PropertyTemp", "S",        "VP",       "LogKow",   "MP",
    "DelHs",     "DelHv",     "HLAir_h",  "HLWater_h",    "HLSoil_h", "HLSed_h",  "HLVeg_h",  "AeAir",
    "AeWater",   "AeSoil",    "AeSed",    "AeVeg",        "Kaw",      "Ksoil_wat", "Ksed_wat", "Kpart_wat",
    "BCF_Fish",  "Kaer_wat",  "Kveg_wat", "Kwat_air",     "Ksoil_air", "Ksed_air", "Kpart_air", "KFish_air",
    "Kaer_air",  "Kveg_air"};

// One record: the name, the type text and the fields that hold a value.
struct Row {
    QString name;
    QString type;
    std::map<QString, QVariant> values;
};

inline Row Type1(const QString& name, double molarMass = 78.11, double halfLifeAir = 17)
{
    return {name,
            "1",
            {{"MW", molarMass}, {"PropertyTemp", 25}, {"S", 1780}, {"VP", 12700}, {"LogKow", 2.13}, {"MP", 5.5},
             {"DelHs", 20}, {"DelHv", 30}, {"HLAir_h", halfLifeAir}, {"HLWater_h", 170}, {"HLSoil_h", 550},
             {"HLSed_h", 1700}, {"HLVeg_h", 170}, {"AeAir", 10}, {"AeWater", 30}, {"AeSoil", 30}, {"AeSed", 30},
             {"AeVeg", 30}}};
}

inline Row Type2(const QString& name)
{
    return {name,
            "2",
            {{"MW", 290.8}, {"PropertyTemp", 20}, {"Kaw", 0.0002}, {"Ksoil_wat", 22}, {"Ksed_wat", 44},
             {"Kpart_wat", 88}, {"BCF_Fish", 400}, {"Kaer_wat", 1e6}, {"Kveg_wat", 50}, {"HLAir_h", 100},
             {"HLWater_h", 1e11}, {"HLSoil_h", 1000}, {"HLSed_h", 3000}, {"HLVeg_h", 100}}};
}

inline Row Type3(const QString& name)
{
    return {name,
            "3",
            {{"MW", 200.6}, {"PropertyTemp", 25}, {"Kwat_air", 3.1}, {"Ksoil_air", 5000}, {"Ksed_air", 9000},
             {"Kpart_air", 20000}, {"KFish_air", 700}, {"Kaer_air", 3e7}, {"Kveg_air", 600}, {"HLAir_h", 1e11},
             {"HLWater_h", 500}, {"HLSoil_h", 5000}, {"HLSed_h", 9000}, {"HLVeg_h", 500}}};
}

// The database file, filled with the rows in this table order; DatabasePath
// points at it. A table made without some of the fields stores no value of them.
class TableFile {
public:
    explicit TableFile(const std::vector<Row>& rows, const QStringList& without = {})
    {
        path_ = dir_.filePath(QStringLiteral("Kesmodata.db"));
        for (const QString& column : Columns) {
            if (!without.contains(column)) {
                columns_ << column;
            }
        }
        Run([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            QStringList columns;
            for (const QString& column : columns_) {
                const bool text = column == QStringLiteral("ChemName") || column == QStringLiteral("Type");
                columns << QStringLiteral("\"%1\" %2").arg(column, text ? "TEXT" : "REAL");
            }
            EXPECT_TRUE(query.exec(QStringLiteral("CREATE TABLE Chemicals (%1)").arg(columns.join(", "))))
                << query.lastError().text().toStdString();
            for (const Row& row : rows) {
                Insert(db, row);
            }
        });
        Model().DatabasePath = path_.toStdString();
    }

    const QString& path() const { return path_; }

    void Insert(const Row& row)
    {
        Run([&](QSqlDatabase& db) { Insert(db, row); });
    }

    // Every row in table order, every column as text ("NULL" for no value).
    std::vector<QStringList> Dump() const
    {
        std::vector<QStringList> rows;
        Run([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM Chemicals ORDER BY rowid")));
            while (query.next()) {
                QStringList row;
                for (int i = 0; i < query.record().count(); ++i) {
                    const QVariant value = query.value(i);
                    row << (value.isNull() ? QStringLiteral("NULL") : value.toString());
                }
                rows.push_back(row);
            }
        });
        return rows;
    }

    // The fields of the record named exactly `name`, by field name, read on a
    // connection of its own; empty when no record has the name.
    std::map<QString, QVariant> Record(const QString& name) const
    {
        std::map<QString, QVariant> fields;
        Run([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT * FROM Chemicals WHERE ChemName = ?"));
            query.addBindValue(name);
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
            if (query.next()) {
                for (int i = 0; i < query.record().count(); ++i) {
                    fields[query.record().fieldName(i)] = query.value(i);
                }
            }
        });
        return fields;
    }

    // Runs `work` on a connection of its own, opened and closed around it.
    template <typename Work>
    void Run(Work work) const
    {
        const QString connection = QStringLiteral("fixture-%1").arg(++connections_);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path_);
            EXPECT_TRUE(db.open());
            work(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

private:
    void Insert(QSqlDatabase& db, const Row& row) const
    {
        QStringList names = {"ChemName"};
        QStringList marks = {"?"};
        QVariantList values = {row.name};
        if (columns_.contains(QStringLiteral("Type"))) {
            names << QStringLiteral("Type");
            marks << QStringLiteral("?");
            values << row.type;
        }
        for (const auto& [field, value] : row.values) {
            if (columns_.contains(field)) {
                names << QStringLiteral("\"%1\"").arg(field);
                marks << QStringLiteral("?");
                values << value;
            }
        }
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO Chemicals (%1) VALUES (%2)").arg(names.join(", "), marks.join(", ")));
        for (const QVariant& value : values) {
            query.addBindValue(value);
        }
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }

    QTemporaryDir dir_;
    QString path_;
    QStringList columns_;
    static inline int connections_ = 0;
};

}  // namespace chem_fixture
