// The environment window on a table of 10 000 environments: opening it (the
// sorted name list, the first record, the snapshot) and OK with every check.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "environment_input/frmEnvProp.h"
#include "model/model.h"
#include "platform/widgets/msgbox.h"
#include "platform/files/program_folder.h"
#include "shell/frmMain.h"

namespace {
// A copy of the shipped database grown to 10 000 environments.
class LargeTable {
public:
    LargeTable()
    {
        path = folder.filePath(QStringLiteral("Kesmodata.db"));
        QFile::copy(ProgramPath("/DataFile/Kesmodata.db"), path);
        // The copy is made writable by its owner, so the inserts below succeed even when the
        // shipped file is read-only.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery query(db);
            // The recursive count yields i = 1 to 9997; for each i, every row named Ostrel
            // Environment is copied under the name Region (10000 - i), from Region 9999 down to
            // Region 3.
            query.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9997) "
                "INSERT INTO Environment SELECT 'Region ' || (10000 - n.i), e.EnvTemp, e.Area_Air, e.Area_Wat, "
                "e.Area_Veg, e.Depth_Air, e.Depth_Wat, e.Depth_Soil, e.Depth_Sed, e.Velocity_Air, e.Velocity_Water, "
                "e.VolFract_A_aer, e.VolFract_W_susSed, e.VolFract_W_fish, e.VolFract_Soi_air, e.VolFract_Soi_wat, "
                "e.VolFract_Soi_solid, e.VolFract_Sed_wat, e.VolFract_Sed_solid, e.Density_A_aer, "
                "e.Density_W_susSed, e.Density_W_Fish, e.Density_Soi_solid, e.Density_Sed_solid, e.Density_Veg, "
                "e.OrgCarb_Soil, e.OrgCarb_Sed, e.OrgCarb_SusSed, e.FishLipid, e.VegLipid, e.VegBiomass, "
                "e.LeafAreaIndex, e.TransVel_1, e.TransVel_2, e.TransVel_3, e.TransVel_4, e.TransVel_5, "
                "e.TransVel_6, e.TransVel_7, e.TransVel_8, e.TransVel_9, e.TransVel_10, e.TransVel_11, "
                "e.TransVel_12, e.TransVel_13, e.Scavenging, e.VegRain FROM n, Environment e "
                "WHERE e.EnvName = 'Ostrel Environment'"));
            db.close();
        }
        // Removed after the block, when no handle to the connection remains.
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    }
    QTemporaryDir folder;
    QString path;
};

void Prepare(const LargeTable& table)
{
    SetMsgBoxResponder([](const MsgBoxCall&) { return int(vbOK); });
    Form<frmMain>();
    // The model's database path names the enlarged copy.
    Model().DatabasePath = table.path.toStdString();
    Model().PhaseDensity[Air][PhaseAir] = 1.185f;
}

void BM_OpenWindowOn10000Records(benchmark::State& state)
{
    LargeTable table;
    Prepare(table);
    for (auto _ : state) {
        frmEnvProp& window = Form<frmEnvProp>();
        window.show();
        // The names counter reports how many entries the name list holds.
        state.counters["names"] = window.cboEnvName->count();
        // Unloading stays outside the timed part, so only the opening is measured.
        state.PauseTiming();
        Unload<frmEnvProp>();
        state.ResumeTiming();
    }
    // Windows unload before the local table and its folder are destroyed at the end of the
    // function.
    FormRegistry::unloadAll();
}
BENCHMARK(BM_OpenWindowOn10000Records)->Unit(benchmark::kMillisecond);

void BM_OkWithAllChecks(benchmark::State& state)
{
    LargeTable table;
    Prepare(table);
    frmEnvProp& window = Form<frmEnvProp>();
    // A reference name: OK also finds its record and compares the values.
    window.cboEnvName->setEditText(QStringLiteral("Ostrel Environment"));
    // The name box's click reaction runs once before timing, so the loop measures only OK.
    window.cboEnvName_Click();
    for (auto _ : state) {
        // The window is shown before every OK, so each iteration starts from a visible window.
        window.show();
        window.cmdEP_OK_Click();
        benchmark::DoNotOptimize(Model().InputError);
    }
    FormRegistry::unloadAll();
}
BENCHMARK(BM_OkWithAllChecks)->Unit(benchmark::kMillisecond);
}  // namespace
