// Speed of the chemical window on a table of 10 000 chemicals: opening it
// (name list filled, first record shown) and a Save that ends in the
// "already exists" message after searching the whole table.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "chemical_input/frmChemProp.h"
#include "model/model.h"
#include "platform/widgets/form.h"
#include "platform/widgets/msgbox.h"

namespace {

// Rows in the table, and the modulus of the naming below: 7919 is odd and does not end in 0 or 5,
// so it shares no factor with 10000 and the names cover 0..9999 once each.
constexpr int kRecords = 10000;

// Type-1 chemicals named in an order unlike the table's.
QString MakeChemicals(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("Kesmodata.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("chem_bench"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral(
            "CREATE TABLE Chemicals (ChemName TEXT, Type TEXT, MW REAL, PropertyTemp REAL, S REAL, VP REAL, "
            "LogKow REAL, MP REAL, DelHs REAL, DelHv REAL, HLAir_h REAL, HLWater_h REAL, HLSoil_h REAL, "
            "HLSed_h REAL, HLVeg_h REAL, AeAir REAL, AeWater REAL, AeSoil REAL, AeSed REAL, AeVeg REAL, Kaw REAL, "
            "Ksoil_wat REAL, Ksed_wat REAL, Kpart_wat REAL, BCF_Fish REAL, Kaer_wat REAL, Kveg_wat REAL, "
            "Kwat_air REAL, Ksoil_air REAL, Ksed_air REAL, Kpart_air REAL, KFish_air REAL, Kaer_air REAL, "
            "Kveg_air REAL)"));
        // One transaction around all inserts, so the 10 000 rows are committed once rather than
        // row by row.
        db.transaction();
        query.prepare(QStringLiteral("INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, "
                                     "DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, "
                                     "AeSoil, AeSed, AeVeg) VALUES (?, '1', ?, 25, 1780, 12700, 2.13, 5.5, 0, 29.1, "
                                     "210, 170, 550, 1700, 170, 0, 65.4, 65.4, 65.4, 65.4)"));
        for (int r = 0; r < kRecords; ++r) {
            // Row r is named Chemical ((r*7919) mod 10000): row 1 gets Chemical 7919 and row 2
            // gets Chemical 5838, so every name is unique and the names run out of table order.
            query.addBindValue(QStringLiteral("Chemical %1").arg((r * 7919) % kRecords));
            // Molar mass differs by row, from 50 at row 0 to 149.99 at row 9999.
            query.addBindValue(50 + r * 0.01);
            query.exec();
        }
        db.commit();
        db.close();
    }
    // Runs after the block, once db and query are destroyed, because Qt expects no handle to a
    // connection to remain when the connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("chem_bench"));
    return path;
}

struct Program {
    QTemporaryDir folder;
    Program()
    {
        ModelState& m = Model();
        InitMessages(m.Messages);
        m.DegreeSign = "\u00B0";
        m.CubedSign = "\u00B3";
        // With TakeSnapshot false, SnapshotChemForm skips its Take branch.
        m.TakeSnapshot = false;
        m.DatabasePath = MakeChemicals(folder).toStdString();
        // Every message box answers OK at once, so the Save's message does not stop the timed
        // loop.
        SetMsgBoxResponder([](const MsgBoxCall&) { return int(vbOK); });
    }
    ~Program()
    {
        // The destructor body runs before the folder member is destroyed, so windows unload while
        // the database file still exists.
        FormRegistry::unloadAll();
        ClearMsgBoxResponder();
    }
};

void BM_OpenChemicalWindowOn10000(benchmark::State& state)
{
    Program program;
    for (auto _ : state) {
        // Unloading before Form makes each iteration load the window anew.
        Unload<frmChemProp>();
        frmChemProp& window = Form<frmChemProp>();
        benchmark::DoNotOptimize(window.cboChemName->count());
    }
}
BENCHMARK(BM_OpenChemicalWindowOn10000)->Unit(benchmark::kMillisecond);

void BM_SaveOfAStoredChemicalOn10000(benchmark::State& state)
{
    Program program;
    frmChemProp& window = Form<frmChemProp>();
    // The last record in table order: the search reads every name.
    window.cboChemName->setEditText(QStringLiteral("Chemical %1").arg(((kRecords - 1) * 7919) % kRecords));
    // The last table row holds Chemical 2081 ((9999*7919) mod 10000) and molar mass 149.99; 15
    // significant digits write that number in full.
    window.Text1->setText(QString::number(50 + (kRecords - 1) * 0.01, 'g', 15));
    for (auto _ : state) {
        window.cmdSave_Click();
        if (Model().FieldsMatch != -1) {
            state.SkipWithError("the stored chemical did not compare equal");
            break;
        }
    }
}
BENCHMARK(BM_SaveOfAStoredChemicalOn10000)->Unit(benchmark::kMillisecond);

}  // namespace
