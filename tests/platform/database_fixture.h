// A small property database in a temporary folder, made from the real schema
// of data/ and a few records, and an independent view of its tables (a plain
// SQLite connection, not the cursor under test) to compare before and after.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

#include "database_builder.h"

inline std::string ReadDataScript(const std::string& name)
{
    std::ifstream in(std::string(KESMO_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Table order deliberately differs from name order; Lead holds a 0 and, like
// every type-2 record, no value in the type-1 fields.
inline const char* kFixtureRecords = R"sql(
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv,
    HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg)
VALUES ('Toluene', '1', 92.14, 25, 515, 3800, 2.73, -95, 0, 31.6, 46, 550, 1700, 5500, 550, 0, 65.4, 65.4, 65.4, 65.4);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, Kaw, Ksoil_wat, Ksed_wat, Kpart_wat, BCF_Fish, Kaer_wat,
    Kveg_wat, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h)
VALUES ('Lead (Pb2+)', '2', 207.2, 25, 0, 5000, 1.3E+05, 4E+05, 50, 12000, 45, 1E+11, 1E+11, 1E+11, 1E+11, 1E+11);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv,
    HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg)
VALUES ('Benzene', '1', 78.11, 25, 1780, 12700, 2.13, 5.5, 0, 29.1, 210, 170, 550, 1700, 170, 0, 65.4, 65.4, 65.4, 65.4);
INSERT INTO Environment (EnvName, EnvTemp, VolFract_W_susSed, Density_W_susSed, Density_W_Fish)
VALUES ('Pond', 12, 5E-06, 2400, 1000);
)sql";

class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("Kesmodata.db"));
        std::string error;
        ASSERT_TRUE(BuildDatabaseFromScripts(path.toStdString(), {ReadDataScript("schema.sql"), kFixtureRecords},
                                             error))
            << error;
    }

    // Every row of a table, in rowid order, each value with its storage class.
    std::vector<std::string> Dump(const char* table) const
    {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            ADD_FAILURE() << "cannot open " << path.toStdString();
            return rows;
        }
        sqlite3_stmt* statement = nullptr;
        const std::string sql = std::string("SELECT rowid, * FROM \"") + table + "\" ORDER BY rowid";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
        }
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const int type = sqlite3_column_type(statement, i);
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row += std::to_string(type) + ":" + (text != nullptr ? text : "") + "|";
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    QTemporaryDir folder;
    QString path;
};
