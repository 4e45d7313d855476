// Speed of the property database cursor on a large table: binding and reading
// 10 000 records (what opening an input window or a name search costs), a
// walk over every name, and one change stored in a transaction.
#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "platform/database/data_control.h"

namespace {

constexpr int kRecords = 10000;
constexpr int kNumbers = 46;  // as many as an environment record holds

// A table "Records" of kRecords rows: a name and kNumbers numbers each.
QString MakeDatabase(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("bench.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_maker"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        QString columns = QStringLiteral("Name TEXT");
        QString marks = QStringLiteral("?");
        for (int i = 1; i <= kNumbers; ++i) {
            columns += QStringLiteral(", Value_%1 REAL").arg(i);
            marks += QStringLiteral(", ?");
        }
        query.exec(QStringLiteral("CREATE TABLE Records (%1)").arg(columns));
        db.transaction();
        query.prepare(QStringLiteral("INSERT INTO Records VALUES (%1)").arg(marks));
        for (int r = 0; r < kRecords; ++r) {
            query.addBindValue(QStringLiteral("Record %1").arg((r * 7919) % kRecords));
            for (int i = 1; i <= kNumbers; ++i) {
                query.addBindValue(r * 0.001 + i);
            }
            query.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_maker"));
    return path;
}

// Walks every name and reads the first record whole, as a window's load does.
void WalkAndShowFirst(DataControl& control)
{
    QStringList names;
    for (control.MoveFirst(); !control.Eof(); control.MoveNext()) {
        names.append(control.Field(0).toString());
    }
    control.MoveFirst();
    for (int i = 0; i <= kNumbers; ++i) {
        benchmark::DoNotOptimize(control.Field(i));
    }
    benchmark::DoNotOptimize(names);
}

// A new cursor each time: opening the file and reading the table.
void BM_OpenRefreshAndWalk(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = MakeDatabase(folder);
    for (auto _ : state) {
        DataControl control;
        control.SetDatabaseName(path);
        control.SetRecordSource(QStringLiteral("Records"));
        control.Refresh();
        WalkAndShowFirst(control);
    }
}

// The same cursor again, the file unchanged: a name search's Refresh.
void BM_RefreshUnchangedAndWalk(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = MakeDatabase(folder);
    DataControl control;
    control.SetDatabaseName(path);
    control.SetRecordSource(QStringLiteral("Records"));
    control.Refresh();
    for (auto _ : state) {
        control.Refresh();
        WalkAndShowFirst(control);
    }
}

// A name search as Save runs it: Refresh, then the scan ignoring case for a
// name that only the last record has.
void BM_RefreshAndFindNameIgnoringCase(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = MakeDatabase(folder);
    DataControl control;
    control.SetDatabaseName(path);
    control.SetRecordSource(QStringLiteral("Records"));
    control.Refresh();
    control.MoveLast();
    const QString last = control.Field(0).toString().toUpper();
    for (auto _ : state) {
        control.Refresh();
        benchmark::DoNotOptimize(control.FindName(last, DataControl::NameMatch::ExactElseIgnoringCase));
    }
}

void BM_ChangeOneRecordInATransaction(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = MakeDatabase(folder);
    DataControl control;
    control.SetDatabaseName(path);
    control.SetRecordSource(QStringLiteral("Records"));
    double value = 0;
    for (auto _ : state) {
        control.BeginTrans();
        control.Refresh();
        control.MoveTo(kRecords / 2);
        control.Edit();
        for (int i = 1; i <= kNumbers; ++i) {
            control.SetField(i, value += 1);
        }
        control.Update();
        control.CommitTrans();
    }
}

BENCHMARK(BM_OpenRefreshAndWalk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RefreshUnchangedAndWalk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RefreshAndFindNameIgnoringCase)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChangeOneRecordInATransaction)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
