// Every chemical shipped in the program's database: OK takes it unchanged,
// it compares equal to its own record, and it computes in every shipped
// environment.
#include <QLabel>
#include <cmath>

#include "chem_window_test.h"
#include "platform/database/data_control.h"

namespace {

// The model's environment as the environment window's OK would leave it.
void PutEnvironment(const DataControl& record, ModelState& m)
{
    // Reads a named field of the record's current row as a double, so the caller must have moved
    // the record to a row first.
    auto f = [&record](const char* name) { return record.Field(QString::fromLatin1(name)).toDouble(); };
    m.EnvTempC = float(f("EnvTemp"));
    m.Area[Air] = float(f("Area_Air"));
    m.Area[Water] = float(f("Area_Wat"));
    // Soil takes the air area less the water area, worked in double and narrowed to float. For
    // example, air 100000 and water 10000 give soil 90000. Sediment takes the water area
    // unchanged.
    m.Area[Soil] = float(double(m.Area[Air]) - double(m.Area[Water]));
    m.Area[Sediment] = m.Area[Water];
    m.VegetationAreaFraction = float(f("Area_Veg"));
    m.Depth[Air] = float(f("Depth_Air"));
    m.Depth[Water] = float(f("Depth_Wat"));
    m.Depth[Soil] = float(f("Depth_Soil"));
    m.Depth[Sediment] = float(f("Depth_Sed"));
    m.Velocity[Air] = float(f("Velocity_Air"));
    m.Velocity[Water] = float(f("Velocity_Water"));
    m.VolumeFraction[Air][PhaseSolid] = float(f("VolFract_A_aer"));
    m.VolumeFraction[Water][PhaseSolid] = float(f("VolFract_W_susSed"));
    m.VolumeFraction[Water][PhaseFish] = float(f("VolFract_W_fish"));
    m.VolumeFraction[Soil][PhaseAir] = float(f("VolFract_Soi_air"));
    m.VolumeFraction[Soil][PhaseWater] = float(f("VolFract_Soi_wat"));
    m.VolumeFraction[Soil][PhaseSolid] = float(f("VolFract_Soi_solid"));
    m.VolumeFraction[Sediment][PhaseWater] = float(f("VolFract_Sed_wat"));
    m.VolumeFraction[Sediment][PhaseSolid] = float(f("VolFract_Sed_solid"));
    // This copies a value that the chemical window's OK has already set, so this function must run
    // after that OK.
    m.PhaseDensity[Soil][PhaseAir] = m.PhaseDensity[Air][PhaseAir];  // set by the chemical's OK
    // The water-phase densities are fixed at 1000 rather than read from the record.
    m.PhaseDensity[Water][PhaseWater] = 1000;
    m.PhaseDensity[Soil][PhaseWater] = 1000;
    m.PhaseDensity[Sediment][PhaseWater] = 1000;
    m.PhaseDensity[Air][PhaseSolid] = float(f("Density_A_aer"));
    m.PhaseDensity[Water][PhaseSolid] = float(f("Density_W_susSed"));
    m.PhaseDensity[Water][PhaseFish] = float(f("Density_W_Fish"));
    m.PhaseDensity[Soil][PhaseSolid] = float(f("Density_Soi_solid"));
    m.PhaseDensity[Sediment][PhaseSolid] = float(f("Density_Sed_solid"));
    m.BulkDensity[Vegetation] = float(f("Density_Veg"));
    m.OrganicCarbon[Soil] = float(f("OrgCarb_Soil"));
    m.OrganicCarbon[Sediment] = float(f("OrgCarb_Sed"));
    m.OrganicCarbon[SuspendedParticles] = float(f("OrgCarb_SusSed"));
    m.FishLipid = float(f("FishLipid"));
    m.VegetationLipid = float(f("VegLipid"));
    m.Biomass = float(f("VegBiomass"));
    m.LeafAreaIndex = float(f("LeafAreaIndex"));
    // Fields TransVel_1 to TransVel_13 fill indices 1 to 13, leaving index 0 as it was; they are
    // stored without narrowing to float.
    for (int k = 1; k <= 13; ++k) {
        m.TransportVelocity[k] = f(("TransVel_" + std::to_string(k)).c_str());
    }
    m.ScavengingRatio = float(f("Scavenging"));
    m.RainInterception = float(f("VegRain"));
}

class ShippedChemicals : public ChemWindowTest {};

TEST_F(ShippedChemicals, EachPassesOkComparesEqualAndComputesInEveryEnvironment)
{
    DataControl environments;
    environments.SetDatabaseName(QString::fromStdString(Model().DatabasePath));
    environments.SetRecordSource(QStringLiteral("Environment"));
    ASSERT_TRUE(environments.Refresh()) << environments.LastError().toStdString();
    // The counts of 3 environments and 21 chemicals are fixed to the shipped database, so a change
    // to either table fails here first.
    ASSERT_EQ(environments.RecordCount(), 3);

    frmChemProp& w = ShownWindow();
    ASSERT_EQ(w.cboChemName->count(), 21);
    for (int i = 0; i < w.cboChemName->count(); ++i) {
        const QString name = w.cboChemName->itemText(i);
        SCOPED_TRACE(name.toStdString());
        // OK hides the window (checked below), so it is shown again before each chemical is
        // picked.
        ShownWindow();
        Pick(w, name);
        ASSERT_TRUE(w.Search_DB());
        EXPECT_EQ(Model().RecordFound, -1);
        w.CompareFields();
        EXPECT_EQ(Model().FieldsMatch, -1) << "a shipped record equals itself as shown";
        w.cmdCPOK->click();
        ASSERT_EQ(Model().InputError, 0);
        ASSERT_FALSE(w.isVisible());
        // OK must accept each shipped chemical without raising any message box.
        ASSERT_TRUE(boxes.empty());
        for (int e = 0; e < environments.RecordCount(); ++e) {
            environments.MoveTo(e);
            SCOPED_TRACE(environments.Field(0).toString().toStdString());
            // This runs after this chemical's OK, so the soil air-phase density copies that
            // chemical's air value.
            PutEnvironment(environments, Model());
            ASSERT_NO_THROW(RunModel(Model()));
            const double persistence = Model().Persistence[EmitToAir];
            // Each chemical must give a finite, positive persistence for emission to air in every
            // environment.
            EXPECT_TRUE(std::isfinite(persistence) && persistence > 0) << persistence;
        }
    }
}

}  // namespace
