// Single values of a run checked against calculations done by hand, with the
// rounding to single precision where the member is single.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model_fixtures.h"

namespace {

using fixtures::Plants;
using fixtures::WaterBody;

ModelState ComputeFor(void (*chemical)(ModelState&), WaterBody water = WaterBody::Present,
               Plants plants = Plants::Present)
{
    ModelState m{};
    fixtures::RegionalEnvironment(m, water, plants);
    chemical(m);
    RunModel(m);
    return m;
}

void Type1(ModelState& m) { fixtures::Type1Chemical(m); }
void Type2(ModelState& m) { fixtures::Type2Chemical(m); }

TEST(Partitioning, AirZValueIsTakenAtTheDataTemperature)
{
    const ModelState m = ComputeFor(Type1);  // environment at 10 °C, data at 25 °C
    EXPECT_EQ(m.PhaseZ[Air][PhaseAir], static_cast<float>(1 / (8.314 * 298.15)));
    EXPECT_EQ(m.PhaseZ[Soil][PhaseAir], m.PhaseZ[Air][PhaseAir]);
    EXPECT_EQ(m.PhaseZ[Soil][PhaseWater], m.PhaseZ[Water][PhaseWater]);
    EXPECT_EQ(m.PhaseZ[Sediment][PhaseWater], m.PhaseZ[Water][PhaseWater]);
    EXPECT_EQ(m.EnvTempK, 283.15f);
}

TEST(Partitioning, KowIsBroughtToTheEnvironmentTemperature)
{
    const ModelState m = ComputeFor(Type1);
    // exp((1/298.15 - 1/283.15) * 20000 / 8.314) = 0.6522
    EXPECT_NEAR(m.KowAdjusted / m.Kow, 0.6522, 1e-4);
    EXPECT_EQ(m.Kow, static_cast<float>(std::pow(10.0, double(3.3f))));
    EXPECT_EQ(m.Koc, static_cast<float>(0.41 * double(m.KowAdjusted)));
}

TEST(Partitioning, FugacityRatioOfASolidOnly)
{
    struct Case {
        float meltingPoint;
        double expected;
    };
    const Case cases[] = {
        {125, std::exp(6.79 * (1 - 398.15 / double(298.15f)))},  // about 0.10
        {25, 1},                                                  // melts at the data temperature
        {-10, 1},                                                 // a liquid
    };
    for (const Case& c : cases) {
        ModelState m{};
        fixtures::RegionalEnvironment(m);
        fixtures::Type1Chemical(m);
        m.MeltingPoint = c.meltingPoint;
        RunModel(m);
        EXPECT_EQ(m.FugacityRatio, static_cast<float>(c.expected)) << "melting point " << c.meltingPoint;
        EXPECT_EQ(m.LiquidVapourPressure, static_cast<float>(10.4f / double(m.FugacityRatio)));
    }
    EXPECT_NEAR(cases[0].expected, 0.1025, 1e-4);
}

TEST(Partitioning, Type2IsRelativeToWater)
{
    ModelState m = ComputeFor(Type2);
    EXPECT_EQ(m.PhaseZ[Water][PhaseWater], 1.0f);
    EXPECT_EQ(m.PhaseZ[Air][PhaseAir], 1e-3f);
    EXPECT_EQ(m.PhaseZ[Air][PhaseSolid], 1e6f);
    EXPECT_EQ(m.KSoilWater, 2400 * 50 / 1000.0);
    EXPECT_EQ(m.PhaseZ[Soil][PhaseSolid], 120.0f);
    EXPECT_EQ(m.KAerosolAir, 1e6 / 1e-3);
    EXPECT_EQ(m.BulkZ[Vegetation], 40.0f);

    // No air capacity at all: no air-side exchange, no aerosol coefficient.
    fixtures::Type2Chemical(m);
    m.KAirWater = 0;
    RunModel(m);
    EXPECT_EQ(m.PhaseZ[Air][PhaseAir], 0.0f);
    EXPECT_EQ(m.KAerosolAir, 0.0);
    EXPECT_EQ(m.KawAdjusted, 0.0f);
    EXPECT_EQ(m.DAirWater, 0.0f);
    EXPECT_EQ(m.DSoilAir, 0.0f);
    EXPECT_EQ(m.DAirVegetation, 0.0f);
    EXPECT_EQ(m.CuticleMTC, 1e11f);
}

TEST(Partitioning, Type3WithoutWaterSolubility)
{
    ModelState m{};
    fixtures::RegionalEnvironment(m);
    fixtures::Type3Chemical(m);
    m.KWaterAir = 0;
    RunModel(m);
    EXPECT_EQ(m.KawAdjusted, 1e11f);
    EXPECT_EQ(m.PhaseZ[Water][PhaseWater], 0.0f);
    EXPECT_EQ(m.PhaseZ[Sediment][PhaseWater], 0.0f);
    EXPECT_EQ(m.BulkZ[Vegetation], static_cast<float>(double(m.PhaseZ[Air][PhaseAir]) * 4e4));
}

TEST(Geometry, VolumesResidenceTimesAndEmissions)
{
    ModelState m{};
    fixtures::RegionalEnvironment(m);
    fixtures::Type1Chemical(m);
    m.MolarMass = 200;
    RunModel(m);
    EXPECT_EQ(m.Volume[Air], 1e14f);
    EXPECT_EQ(m.Area[Vegetation], static_cast<float>(0.3 * double(0.3f) / 0.3 * 9e10));
    EXPECT_EQ(m.Volume[Vegetation], static_cast<float>(1.5 * double(m.Area[Vegetation]) / 850));
    // The remainder fraction rounds to 1; the aerosol volume stays exact.
    EXPECT_EQ(m.VolumeFraction[Air][PhaseAir], 1.0f);
    EXPECT_EQ(m.PhaseVolume[Air][PhaseSolid], static_cast<float>(double(2e-11f) * 1e14));
    // The side of 100 000 km² is 316.2 km; at 5 km/h that is 63.2 h.
    EXPECT_EQ(m.AdvResidenceTime[Air], static_cast<float>(std::sqrt(1e11) / 1000 / 5));
    EXPECT_NEAR(m.AdvResidenceTime[Air], 63.2456, 1e-4);
    EXPECT_EQ(m.AdvResidenceTimeDays[Air], static_cast<float>(double(m.AdvResidenceTime[Air]) / 24));
    EXPECT_EQ(m.EmissionMol[EmitToAir][Air], 5000.0f);
    EXPECT_EQ(m.EmissionMol[EmitToWater][Water], 5000.0f);
    EXPECT_EQ(m.EmissionMol[EmitToAir][Water], 0.0f);
    EXPECT_EQ(m.TotalInputKg[EmitToAir], 1000.0);

    m.Velocity[Water] = 0;
    RunModel(m);
    EXPECT_EQ(m.AdvResidenceTime[Water], 1e11f);
}

TEST(DValues, AirWaterSeriesResistance)
{
    const ModelState m = ComputeFor(Type2);
    const double airSide = 1e10 * 5 * double(1e-3f);  // A2 × air-side MTC × Z(air)
    const double waterSide = 1e10 * 0.05 * 1.0;       // A2 × water-side MTC × Z(water)
    EXPECT_EQ(m.DAirWaterAir, static_cast<float>(airSide));
    EXPECT_EQ(m.DAirWaterWater, static_cast<float>(waterSide));
    EXPECT_EQ(m.DAirWater, static_cast<float>(1 / (1 / double(m.DAirWaterWater) + 1 / double(m.DAirWaterAir))));
    EXPECT_EQ(m.DMatrix[Water][Air], double(m.DAirWater));
    EXPECT_EQ(m.DMatrix[Air][Water],
              double(m.DAerosolWater) + double(m.DAirWater) + double(m.DRainWater));
    EXPECT_EQ(m.DMatrix[Water][Soil], 0.0);
}

TEST(DValues, NoWaterAndNoPlantsCloseTheirLinks)
{
    const ModelState m = ComputeFor(Type1, WaterBody::Absent, Plants::Absent);
    for (auto [from, to] : {std::pair{Air, Water}, {Water, Air}, {Water, Sediment}, {Sediment, Water},
                            {Air, Vegetation}, {Vegetation, Air}}) {
        EXPECT_EQ(m.DMatrix[from][to], 0.0) << from << "->" << to;
    }
    EXPECT_GT(m.DMatrix[Soil][Water], 0.0);
    EXPECT_GT(m.TransferRateMol[EmitToAir][Soil][Water], 0.0);  // runoff leaves the region
    EXPECT_EQ(m.DAirWater, 0.0f);
    EXPECT_GT(m.CuticlePermeance, 0.0f);  // computed even without vegetation
    EXPECT_EQ(m.Stickiness[EmitToAir][Water], 1e11f);
    EXPECT_EQ(m.Stickiness[EmitToAir][Vegetation], 1e11f);
    EXPECT_EQ(m.TravelDistanceRoute[EmitToAir][1], 1e11f);
    EXPECT_EQ(m.DiagramConc[EmitToAir][Water], 0.0f);
    EXPECT_EQ(m.DiagramConc[EmitToAir][Vegetation], 0.0f);
    // A link without flow has no half-time: 1e11 h, as single precision / 24.
    EXPECT_EQ(m.TransferHalfTime[Air][Vegetation], 1e11f);
    EXPECT_EQ(m.TransferHalfTimeDays[Air][Vegetation], "4.166666E+09");
}

TEST(Reaction, RateConstantsUseTheModelsOwnLn2)
{
    ModelState m{};
    fixtures::RegionalEnvironment(m);
    fixtures::Type2Chemical(m);
    fixtures::HalfLives(m, 1e11f, 0.693f, 1, 1, 1);
    RunModel(m);
    EXPECT_EQ(m.RateConst[Air], 0.693 / double(1e11f));
    EXPECT_EQ(m.RateConst[Water], 0.693 / double(0.693f));
    EXPECT_EQ(m.RateConst[Aerosol], m.RateConst[Air]);
    EXPECT_EQ(m.RateConst[Fish], m.RateConst[Water]);
    // Types 2 and 3 are not corrected for temperature.
    EXPECT_EQ(m.RateConstAdjusted[Soil], m.RateConst[Soil]);
    EXPECT_EQ(m.HalfLifeDays[Air], static_cast<float>(double(1e11f) / 24));
}

TEST(TravelDistance, AirAndWater)
{
    const ModelState m = ComputeFor(Type1);
    // Worked by hand through the whole steady state. With water all of the emission reacts, so the
    // persistence is the total amount over the emission (1000e3 / 128.2 mol/h): 37.6805229 h for air,
    // 552.588684 h for water. Stickiness to water 0.522882104, to soil 0.788933218; kA(air) = 0.0329207836.
    // Over water 5 / (D(1,2) / ((1e10/1e11) × VZ(air)) × 0.522882104 + kA(air)); over land likewise with
    // D(1,3), 9e10 and 0.788933218; overall 5 × amount in air × persistence / total amount; in water
    // 0.1 × amount in water × persistence / total amount; hops = return rates to air / emission into air.
    auto expectClose = [](double actual, double expected, const char* what) {
        EXPECT_NEAR(actual, expected, 1e-6 * expected) << what;
    };
    expectClose(m.PersistenceHours[EmitToAir], 37.6805229, "persistence, air");
    expectClose(m.PersistenceHours[EmitToWater], 552.588684, "persistence, water");
    expectClose(m.TravelDistanceRoute[EmitToAir][1], 144.58699, "over water");
    expectClose(m.TravelDistanceRoute[EmitToAir][2], 151.740234, "over land");
    expectClose(m.TravelDistance[EmitToAir], 150.977264, "overall");
    expectClose(m.TravelDistance[EmitToWater], 51.7629776, "in water");
    expectClose(m.AverageHops[EmitToAir], 0.0832095668, "hops");
}

TEST(TravelDistance, AirWithoutCapacityTravelsNowhere)
{
    ModelState m{};
    fixtures::RegionalEnvironment(m);
    fixtures::Type2Chemical(m);
    m.KAirWater = 0;
    m.KAerosolWater = 0;
    RunModel(m);
    EXPECT_EQ(m.VZ[Air], 0.0f);
    EXPECT_EQ(m.TravelDistanceRoute[EmitToAir][1], 1e11f);
    EXPECT_EQ(m.TravelDistanceRoute[EmitToAir][2], 1e11f);
}

TEST(Amounts, TotalVZIsASingleSum)
{
    const ModelState m = ComputeFor(Type1);
    float sum = 0;
    for (int c : {Air, Water, Soil, Sediment, Vegetation}) {
        sum += m.VZ[c];
    }
    ASSERT_TRUE(m.TotalVZ.has_value());
    EXPECT_EQ(*m.TotalVZ, double(sum));
    EXPECT_FALSE(ModelState{}.TotalVZ.has_value());
}

}  // namespace
