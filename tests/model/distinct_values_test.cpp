// Formulas that a fixture with one value for several compartments cannot
// check: here every compartment has its own activation energy, half-life and
// solids density, and the data temperature (25 °C; 20 °C for the type-3
// chemical) differs from the environment's (5 °C), so a member taken from the
// wrong compartment or at the wrong temperature changes the result.
//
// The expected values were worked out by hand from the model's formulas, in
// double precision, rounding to single precision wherever the member is
// single, and are compared exactly; double members that pass through exp
// within four units in the last place, and the travel distances, which pass
// through the whole steady state, within a millionth, far less than any wrong
// factor or member would move them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/distinct_fixtures.h"

namespace {

ModelState ComputeDistinct(void (*chemical)(ModelState&))
{
    ModelState m{};
    fixtures::DistinctEnvironment(m);
    chemical(m);
    RunModel(m);
    return m;
}

void Type1(ModelState& m) { fixtures::DistinctType1Chemical(m); }
void Type2(ModelState& m) { fixtures::Type2Chemical(m); }
void Type3(ModelState& m) { fixtures::Type3Chemical(m); }

// Within a millionth of the hand-worked value.
void ExpectClose(double actual, double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-6) << what;
}

TEST(DistinctReaction, EveryRowTakesItsOwnHalfLifeAndActivationEnergy)
{
    const ModelState m = ComputeDistinct(Type1);
    // k = 0.693 / half-life; kA = k × exp((1/298.15f − 1/278.15f) × Ea × 1000 / 8.314).
    // Particles and fish take the water row (400 h, 23 kJ/mol), aerosol the air row (30 h, 11 kJ/mol).
    struct Row {
        int row;
        double rateConst;
        double adjusted;
    };
    const Row rows[] = {
        {Air, 0.693 / 30, 0.016789491626226154},
        {Water, 0.693 / 400, 0.0008890510518865267},
        {Soil, 0.693 / 2500, 9.477182018242885e-05},
        {Sediment, 0.693 / 9000, 1.8586799387544e-05},
        {SuspendedParticles, 0.693 / 400, 0.0008890510518865267},
        {Fish, 0.693 / 400, 0.0008890510518865267},
        {Aerosol, 0.693 / 30, 0.016789491626226154},
        {Vegetation, 0.693 / 150, 0.0007873788636166896},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(m.RateConst[r.row], r.rateConst) << "row " << r.row;
        EXPECT_DOUBLE_EQ(m.RateConstAdjusted[r.row], r.adjusted) << "row " << r.row;
    }
    EXPECT_EQ(m.ActivationEnergy[Fish], 23.0f);
    EXPECT_EQ(m.ActivationEnergy[Aerosol], 11.0f);
}

TEST(DistinctReaction, TypesTwoAndThreeIgnoreTheTemperatures)
{
    for (auto chemical : {Type2, Type3}) {
        ModelState m{};
        fixtures::DistinctEnvironment(m);
        chemical(m);
        m.ActivationEnergy = {0, 11, 23, 37, 49, 0, 0, 0, 61};  // left over from another chemical
        RunModel(m);
        for (int r = 1; r <= 8; ++r) {
            EXPECT_EQ(m.RateConstAdjusted[r], m.RateConst[r]) << "type " << m.ChemType << ", row " << r;
        }
        EXPECT_EQ(m.RateConst[Fish], 0.693 / double(m.HalfLife[Water]));
    }
}

// The ten phase Z values, in the order (1,1), (1,3), (2,2), (2,3), (2,4), (3,1), (3,2), (3,3), (4,2), (4,3).
struct PhaseZCase {
    const char* name;
    void (*chemical)(ModelState&);
    float z[10];
    float kawAdjusted;
};

TEST(DistinctPartitioning, EveryTypeAtItsDataTemperature)
{
    const PhaseZCase cases[] = {
        // Type 1 at 25 °C in an environment at 5 °C: Z(air) = 1/(8.314 × 298.15f) at the data
        // temperature; Kaw = 0.03 / (2.5/180.5) × Z(air) = 8.73803277e-4, brought to 5 °C with
        // 60 kJ/mol: 1.53303874e-4; Z(water) = Z(air) / that. Kow = 10^4.6f brought to 5 °C with
        // 25 kJ/mol = 19277.8242; Koc = 0.41 × that; solids Z = ρ × Z(water) × OC × Koc / 1000 with
        // ρ 2200, 2500, 2600 and OC 0.2, 0.02, 0.04; fish Z = 0.05 × KowAdjusted × Z(water);
        // aerosol Z = Z(air) × 6e6 / (0.03 / exp(6.79 × (1 − 383.15/298.15f))).
        {"type 1", Type1,
         {0.000403417915f, 11643.6895f, 2.6314919f, 9151.59082f, 2536.47192f, 0.000403417915f, 2.6314919f,
          1039.95349f, 2.6314919f, 2163.10303f},
         0.000153303874f},
        // Type 2, relative to water whatever the temperatures: K × ρ / 1000 for the solids
        // (Kd 200, 50, 100 L/kg at 2200, 2500, 2600 kg/m³) and fish (500 L/kg at 1010 kg/m³).
        {"type 2", Type2, {0.00100000005f, 1e6f, 1, 440, 505, 0.00100000005f, 1, 125, 1, 260}, 1e-3f},
        // Type 3 at 20 °C in an environment at 5 °C: Z(air) = 1/(8.314 × 293.15f); every other
        // Z value is Z(air) × its coefficient against air (water 500, particles 2e5, fish 5e5,
        // aerosol 1e8, soil 5e4, sediment 1e5); KawAdjusted = 1/500.
        {"type 3", Type3,
         {0.000410298642f, 41029.8633f, 0.205149323f, 82.0597305f, 205.149323f, 0.000410298642f, 0.205149323f,
          20.5149326f, 0.205149323f, 41.0298653f},
         0.00200000009f},
    };
    const std::pair<int, int> cells[10] = {{Air, PhaseAir},         {Air, PhaseSolid},   {Water, PhaseWater},
                                           {Water, PhaseSolid},     {Water, PhaseFish},  {Soil, PhaseAir},
                                           {Soil, PhaseWater},      {Soil, PhaseSolid},  {Sediment, PhaseWater},
                                           {Sediment, PhaseSolid}};
    for (const PhaseZCase& c : cases) {
        const ModelState m = ComputeDistinct(c.chemical);
        for (int i = 0; i < 10; ++i) {
            const auto [compartment, phase] = cells[i];
            const std::string where =
                std::string(c.name) + ", Z(" + std::to_string(compartment) + "," + std::to_string(phase) + ")";
            EXPECT_EQ(m.PhaseZ[compartment][phase], c.z[i]) << where;
        }
        EXPECT_EQ(m.KawAdjusted, c.kawAdjusted) << c.name;
    }
}

TEST(DistinctDValues, CuticlePermeances)
{
    const ModelState m = ComputeDistinct(Type1);
    // log Kow at 5 °C = log10(19277.8242) = 4.28505802, molar mass 180.5:
    // P1 = 10^(0.704 × 4.28505802 − 11.2); P2 = 10^(−3.47 − 2.79 × log10(180.5) + 0.97 × 4.28505802);
    // P = 10^((log10 P2 + log10 P1) / 2); MTC = P × 3600 / KawAdjusted (1.53303874e-4).
    EXPECT_EQ(m.LogKowAdjusted, 4.28505802f);
    EXPECT_EQ(m.CuticlePermeance1, 6.55663257e-09f);
    EXPECT_EQ(m.CuticlePermeance2, 2.45999877e-06f);
    EXPECT_EQ(m.CuticlePermeance, 1.27001215e-07f);
    EXPECT_EQ(m.CuticleMTC, 2.98234057f);
}

TEST(DistinctDValues, RunoffFromTheSoilArea)
{
    struct Case {
        const char* name;
        void (*chemical)(ModelState&);
        float water;
        float solids;
        double link;
    };
    // Runoff of soil water = A(soil) × 3.9e-5 m/h × Z(water); of soil solids = A(soil) × 2.3e-8 m/h × Z(soil
    // solids), the soil area being 8e10 m²; the link is their sum.
    const Case cases[] = {
        {"type 1", Type1, 8210254.5f, 1913514.38f, 10123768.875},  // Z 2.6314919 and 1039.95349
        {"type 2", Type2, 3120000, 230000, 3350000},               // Z 1 and 125
        {"type 3", Type3, 640065.875f, 37747.4766f, 677813.3515625},  // Z 0.205149323 and 20.5149326
    };
    for (const Case& c : cases) {
        const ModelState m = ComputeDistinct(c.chemical);
        EXPECT_EQ(m.DRunoffWater, c.water) << c.name;
        EXPECT_EQ(m.DRunoffSolids, c.solids) << c.name;
        EXPECT_EQ(m.DMatrix[Soil][Water], c.link) << c.name;
    }
}

TEST(DistinctTravelDistance, RoutesOverWaterAndLandAndHops)
{
    struct Case {
        const char* name;
        void (*chemical)(ModelState&);
        float overWater;
        float overLand;
        float overall;
        float inWater;
        float hops;
    };
    // Worked through the whole steady state by hand: route = 5 km/h / (D(air→surface) / ((A(surface) /
    // A(air)) × VZ(air)) × stickiness + kA(air)), overall = 5 km/h × amount in air × persistence / total
    // amount, in water = 0.1 km/h × amount in water × persistence / total amount; hops = the return rates
    // to air from soil, water and vegetation over the emission into air.
    const Case cases[] = {
        // Stickiness to water 0.960856199, to soil 0.99361372; persistence 570.101196 h and 2924.6543 h.
        {"type 1", Type1, 225.806458f, 285.466064f, 265.710968f, 104.485886f, 0.121883869f},
        // Stickiness to water 0.677065134, to soil 0.973175168; persistence 139.503754 h and 894.779785 h.
        {"type 3", Type3, 298.524231f, 357.407074f, 342.44043f, 78.9814911f, 0.19257091f},
    };
    for (const Case& c : cases) {
        const ModelState m = ComputeDistinct(c.chemical);
        ExpectClose(m.TravelDistanceRoute[EmitToAir][1], c.overWater, std::string(c.name) + ", over water");
        ExpectClose(m.TravelDistanceRoute[EmitToAir][2], c.overLand, std::string(c.name) + ", over land");
        ExpectClose(m.TravelDistance[EmitToAir], c.overall, std::string(c.name) + ", overall");
        ExpectClose(m.TravelDistance[EmitToWater], c.inWater, std::string(c.name) + ", in water");
        ExpectClose(m.AverageHops[EmitToAir], c.hops, std::string(c.name) + ", hops");
    }
}

}  // namespace
