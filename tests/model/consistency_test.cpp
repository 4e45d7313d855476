// A run depends on its inputs alone: a chemical restated as another type gives
// the same results, an earlier run leaves no trace, and a run that cannot be
// computed stops with the name of its step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model_fixtures.h"

namespace {

using fixtures::Plants;
using fixtures::WaterBody;

// Compares, for each scenario, the amount, concentration and reaction rate of all five
// compartments, plus persistence and travel distance, then the two routes and hops of the first
// scenario row. The bound is relative to the larger magnitude, so a tolerance of 0 demands
// equality and two zeros always pass; with 2e-5, 1000 against 1000.015 passes because 0.015 ≤
// 0.02.
void ExpectSameResults(const ModelState& a, const ModelState& b, double tolerance)
{
    auto near = [&](double x, double y, const std::string& what) {
        const double scale = std::max(std::fabs(x), std::fabs(y));
        EXPECT_LE(std::fabs(x - y), tolerance * scale) << what << ": " << x << " vs " << y;
    };
    for (int s : {EmitToAir, EmitToWater}) {
        for (int c : {Air, Water, Soil, Sediment, Vegetation}) {
            std::string at = "scenario ";
            at += std::to_string(s);
            at += ", compartment ";
            at += std::to_string(c);
            near(a.AmountMol[s][c], b.AmountMol[s][c], "AmountMol " + at);
            near(a.ConcG[s][c], b.ConcG[s][c], "ConcG " + at);
            near(a.ReactionRateMol[s][c], b.ReactionRateMol[s][c], "ReactionRateMol " + at);
        }
        near(a.PersistenceHours[s], b.PersistenceHours[s], "PersistenceHours");
        near(a.TravelDistance[s], b.TravelDistance[s], "TravelDistance");
    }
    near(a.TravelDistanceRoute[0][1], b.TravelDistanceRoute[0][1], "route over water");
    near(a.TravelDistanceRoute[0][2], b.TravelDistanceRoute[0][2], "route over land");
    near(a.AverageHops[0], b.AverageHops[0], "AverageHops");
}

// The type-2 chemical is built from the type-1 run's derived values, so both runs should reach one
// steady state; the 2e-5 relative bound absorbs the single-precision rounding that differs along
// the two paths.
TEST(Restatement, Type1AsType2GivesTheSameResults)
{
    ModelState type1{};
    fixtures::RegionalEnvironment(type1, WaterBody::Present, Plants::Present, 25);
    fixtures::Type1Chemical(type1, 25);
    RunModel(type1);

    ModelState type2{};
    fixtures::RegionalEnvironment(type2, WaterBody::Present, Plants::Present, 25);
    type2.ChemType = 2;
    type2.DataTempC = 25;
    type2.DataTempK = type1.DataTempK;
    type2.MolarMass = type1.MolarMass;
    type2.HalfLife = type1.HalfLife;
    type2.KAirWater = type1.KawAdjusted;
    type2.KdSoil = type1.KdSoil;
    type2.KdSediment = type1.KdSediment;
    type2.KdParticles = type1.KdParticles;
    type2.KdFish = type1.KdFish;
    // Type 2 states coefficients against water: the aerosol–air coefficient times the adjusted
    // air–water coefficient gives aerosol against water, and vegetation lipid times adjusted Kow
    // gives vegetation against water.
    type2.KAerosolWater = type1.KAerosolAir * double(type1.KawAdjusted);
    type2.KVegetationWater = double(type1.VegetationLipid) * double(type1.KowAdjusted);
    RunModel(type2);

    ExpectSameResults(type1, type2, 2e-5);
}

// Each case runs the later chemical on a fresh state and again on a state that has already run the
// earlier one. With tolerance 0, and the D values and fugacities compared with EXPECT_EQ, any
// value left over from the first run fails.
TEST(NoHistory, AnEarlierRunLeavesNoTrace)
{
    struct Case {
        const char* name;
        void (*earlier)(ModelState&);
        void (*later)(ModelState&);
    };
    const Case cases[] = {
        {"type1 then type2", [](ModelState& m) { fixtures::Type1Chemical(m); },
         [](ModelState& m) { fixtures::Type2Chemical(m); }},
        {"type1 then type3", [](ModelState& m) { fixtures::Type1Chemical(m); },
         [](ModelState& m) { fixtures::Type3Chemical(m); }},
        {"type3 then type1", [](ModelState& m) { fixtures::Type3Chemical(m); },
         [](ModelState& m) { fixtures::Type1Chemical(m); }},
    };
    for (const Case& c : cases) {
        // Labels each failure with its case, since all cases share one set of assertions.
        SCOPED_TRACE(c.name);
        ModelState fresh{};
        fixtures::RegionalEnvironment(fresh);
        c.later(fresh);
        RunModel(fresh);

        ModelState reused{};
        fixtures::RegionalEnvironment(reused);
        c.earlier(reused);
        RunModel(reused);
        // The later fixture is applied over the results of a completed run, so RunModel must
        // rewrite or clear every member the earlier chemical set.
        c.later(reused);
        RunModel(reused);

        ExpectSameResults(fresh, reused, 0);
        EXPECT_EQ(fresh.DCuticle, reused.DCuticle);
        EXPECT_EQ(fresh.DMatrix, reused.DMatrix);
        EXPECT_EQ(fresh.Fugacity, reused.Fugacity);
    }
}

TEST(NoHistory, AnEnvironmentWithoutWaterClearsTheWaterResultsOfScenarioAir)
{
    ModelState m{};
    fixtures::RegionalEnvironment(m);
    fixtures::Type1Chemical(m);
    RunModel(m);
    // This proves the first run put fugacity in water, so the zeros below show that removing the
    // water cleared earlier values, not that none were ever there.
    ASSERT_GT(m.Fugacity[EmitToAir][Water], 0);
    fixtures::RegionalEnvironment(m, WaterBody::Absent);
    RunModel(m);
    EXPECT_EQ(m.Fugacity[EmitToAir][Water], 0);
    EXPECT_EQ(m.Fugacity[EmitToAir][Sediment], 0);
    EXPECT_EQ(m.PhaseFugacity[EmitToAir][Water][PhaseFish], 0);
    EXPECT_EQ(m.DiagramConc[EmitToAir][Sediment], 0.0f);
    EXPECT_EQ(m.FugacityMicroPa[EmitToAir][Water], 0.0f);
}

// Each case spoils one input of a valid type-1 setup. The run must throw ModelRunError whose
// step() equals the expected step, whose what() contains that name, and which InputToCheck maps to
// the expected advice; a run that completes is reported through ADD_FAILURE.
TEST(FailedRun, StopsWithTheNameOfTheStepAndTellsWhichInputToCheck)
{
    struct Case {
        const char* name;
        void (*spoil)(ModelState&);
        const char* step;
        const char* inputToCheck;
    };
    // Shared by the three PartitionType1 cases; their c_str pointers stay valid because this
    // string outlives the table.
    const std::string chemical =
        "Check the chemical's properties: molar mass, water solubility, vapour pressure, log Kow, "
        "melting point and the temperatures and enthalpies they are given at.";
    const Case cases[] = {
        {"zero molar mass", [](ModelState& m) { m.MolarMass = 0; }, "PartitionType1", chemical.c_str()},
        {"zero vapour pressure", [](ModelState& m) { m.VapourPressure = 0; }, "PartitionType1", chemical.c_str()},
        {"zero half-life", [](ModelState& m) { m.HalfLife[Soil] = 0; }, "CalcReaction",
         "Check the chemical's half-lives and the environment's temperature."},
        {"zero vegetation density", [](ModelState& m) { m.BulkDensity[Vegetation] = 0; }, "CalcVolumes",
         "Check the environment's areas, depths, volume fractions and densities."},
        {"value beyond single range", [](ModelState& m) { m.LogKow = 40; }, "PartitionType1", chemical.c_str()},
        {"unknown type", [](ModelState& m) { m.ChemType = 1.5f; }, "RunModel",
         "The chemical's type is not 1, 2 or 3: choose or enter the chemical again."},
        {"no loss from air", [](ModelState& m) {
             // Replaces the type-1 chemical set before spoil runs, then zeroes the air–water and
             // aerosol–water coefficients and the rain rate, so the run fails in SolveWithWater
             // rather than in a partitioning step.
             fixtures::Type2Chemical(m);
             m.KAirWater = 0;
             m.KAerosolWater = 0;
             m.TransportVelocity[RainRate] = 0;
         }, "SolveWithWater",
         "The chemical has no loss from air: check its half-lives and the environment's transport velocities."},
    };
    for (const Case& c : cases) {
        ModelState m{};
        fixtures::RegionalEnvironment(m);
        fixtures::Type1Chemical(m);
        c.spoil(m);
        try {
            RunModel(m);
            ADD_FAILURE() << c.name << ": the run completed";
        } catch (const ModelRunError& e) {
            EXPECT_EQ(e.step(), c.step) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.step), std::string::npos) << c.name;
            EXPECT_EQ(InputToCheck(e), c.inputToCheck) << c.name;
        }
    }
}

// A step the table above cannot reach still gets advice.
TEST(FailedRun, ALaterStepPointsAtTheRangeOfTheResults)
{
    // The error is built directly, so the advice for CalcAmounts is checked without a run that
    // reaches that step.
    const std::string advice = InputToCheck(ModelRunError("CalcAmounts", "division by zero"));
    EXPECT_EQ(advice, "A result is beyond the range the program can hold: check the chemical's half-lives and "
                      "properties and the environment's volumes.");
}

TEST(FailedRun, AnUnknownTypeWritesNothing)
{
    ModelState m{};
    fixtures::RegionalEnvironment(m);
    fixtures::Type1Chemical(m);
    // A type of 0 must be rejected before any step writes: the Kelvin temperature and air Z value
    // checked below must keep the zero that m{} gave them.
    m.ChemType = 0;
    EXPECT_THROW(RunModel(m), ModelRunError);
    EXPECT_EQ(m.EnvTempK, 0.0f);
    EXPECT_EQ(m.PhaseZ[Air][PhaseAir], 0.0f);
}

}  // namespace
