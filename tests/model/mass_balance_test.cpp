// Invariants of a whole run over a table of chemicals and environments:
// every compartment's balance closes, amounts and shares add up, nothing is
// negative.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model_fixtures.h"

namespace {

using fixtures::Plants;
using fixtures::WaterBody;

// One row of the case table: the chemical type, whether the region has a water body and plants,
// the environment temperature in °C, and whether the chemical's half-lives are replaced by 1e11 in
// every compartment; name becomes the test name.
struct BalanceCase {
    std::string name;
    int chemType;
    WaterBody water;
    Plants plants;
    float envTempC;
    bool negligibleHalfLives;
};

// Makes gtest print a failing parameter as its case name rather than as raw bytes.
void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

// Fills a zero-initialised state in a fixed order, runs the whole model once and returns it; any
// chemType other than 1 or 2 gets the type 3 chemical.
ModelState Compute(const BalanceCase& c)
{
    ModelState m{};
    fixtures::RegionalEnvironment(m, c.water, c.plants, c.envTempC);
    switch (c.chemType) {
    case 1: fixtures::Type1Chemical(m); break;
    case 2: fixtures::Type2Chemical(m); break;
    default: fixtures::Type3Chemical(m); break;
    }
    // This must follow the chemical fixture, because each chemical fixture sets its own half-lives
    // and would overwrite these.
    if (c.negligibleHalfLives) {
        fixtures::HalfLives(m, 1e11f, 1e11f, 1e11f, 1e11f, 1e11f);
    }
    RunModel(m);
    return m;
}

// Difference scaled by the larger magnitude, so one tolerance fits values of any size; a = 100, b
// = 99.9 gives 0.1 / 100 = 1e-3, and both zero gives 0 instead of dividing by zero.
double RelativeGap(double a, double b)
{
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return scale == 0 ? 0 : std::fabs(a - b) / scale;
}

class MassBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(MassBalance, EveryCompartmentBalanceCloses)
{
    const BalanceCase& c = GetParam();
    const ModelState m = Compute(c);
    const auto& D = m.DMatrix;
    const auto& DT = m.TotalLossD;
    // A region without water is checked in scenario 0 only; with water, scenario 1 is checked as
    // well.
    const int scenarios = c.water == WaterBody::Present ? 2 : 1;
    for (int s = 0; s < scenarios; ++s) {
        SCOPED_TRACE("scenario " + std::to_string(s));
        const auto& f = m.Fugacity[s];
        const double E1 = m.EmissionMol[s][Air];
        const double E2 = m.EmissionMol[s][Water];
        // Steady state in air: emission plus what water, soil and vegetation send at their
        // fugacities equals the total loss D value times air's fugacity.
        EXPECT_LT(RelativeGap(E1 + D[Water][Air] * f[Water] + D[Soil][Air] * f[Soil] +
                                  D[Vegetation][Air] * f[Vegetation],
                              DT[Air] * f[Air]),
                  1e-9);
        // Soil and vegetation get no emission and receive only from air, so inflow from air alone
        // must equal their total loss.
        EXPECT_LT(RelativeGap(D[Air][Soil] * f[Air], DT[Soil] * f[Soil]), 1e-9);
        EXPECT_LT(RelativeGap(D[Air][Vegetation] * f[Air], DT[Vegetation] * f[Vegetation]), 1e-9);
        // Water and sediment balances only apply when the region has a water body.
        if (c.water == WaterBody::Present) {
            EXPECT_LT(RelativeGap(E2 + D[Air][Water] * f[Air] + D[Soil][Water] * f[Soil] +
                                      D[Sediment][Water] * f[Sediment],
                                  DT[Water] * f[Water]),
                      1e-9);
            EXPECT_LT(RelativeGap(D[Water][Sediment] * f[Water], DT[Sediment] * f[Sediment]), 1e-9);
        }
    }
}

TEST_P(MassBalance, WhatIsEmittedReactsOrRunsOff)
{
    const BalanceCase& c = GetParam();
    const ModelState m = Compute(c);
    // Without water, runoff from soil leaves the region.
    const double runoff = c.water == WaterBody::Absent ? m.TransferRateMol[EmitToAir][Soil][Water] : 0;
    // Looser than the 1e-9 per-compartment check, since totals gather several terms.
    EXPECT_LT(RelativeGap(m.TotalInputMol[EmitToAir], m.TotalReactionMol[EmitToAir] + runoff), 1e-6);
    if (c.water == WaterBody::Present) {
        EXPECT_LT(RelativeGap(m.TotalInputMol[EmitToWater], m.TotalReactionMol[EmitToWater]), 1e-6);
    }
}

TEST_P(MassBalance, AmountsAndSharesAddUp)
{
    const BalanceCase& c = GetParam();
    const ModelState m = Compute(c);
    const int scenarios = c.water == WaterBody::Present ? 2 : 1;
    for (int s = 0; s < scenarios; ++s) {
        SCOPED_TRACE("scenario " + std::to_string(s));
        double amountShares = 0;
        double reactionShares = 0;
        for (int b : {Air, Water, Soil, Sediment, Vegetation}) {
            EXPECT_GE(m.Fugacity[s][b], 0) << "compartment " << b;
            amountShares += m.AmountPercent[s][b];
            reactionShares += m.ReactionPercent[s][b];
        }
        EXPECT_NEAR(amountShares, 100, 1e-9);
        EXPECT_NEAR(reactionShares, 100, 1e-9);
        // An exact float comparison: the stored total must come out as exactly 100.
        EXPECT_EQ(m.ReactionPercentTotal[s], 100.0f);
        // Indices 1 to 4 for compartments and phases; each compartment's phase amounts must add up
        // to its bulk amount.
        for (int b = 1; b <= 4; ++b) {
            double phases = 0;
            for (int p = 1; p <= 4; ++p) {
                phases += m.PhaseAmountMol[s][b][p];
            }
            // The phases' Z values are summed in double and stored as float.
            EXPECT_LT(RelativeGap(phases, m.AmountMol[s][b]), 1e-6) << "compartment " << b;
        }
        // Reaction rows by phase: air plus aerosol make up air's rate, and water plus suspended
        // particles plus fish make up water's, to double precision.
        const auto& rows = m.ReactionRatePhaseMol[s];
        EXPECT_LT(RelativeGap(rows[Air] + rows[Aerosol], m.ReactionRateMol[s][Air]), 1e-12);
        EXPECT_LT(RelativeGap(rows[Water] + rows[SuspendedParticles] + rows[Fish], m.ReactionRateMol[s][Water]),
                  1e-12);
    }
    // The scenario index must be back at 0 once the run ends.
    EXPECT_EQ(m.ScenarioIndex, 0);
}

// Covers all three chemical types, with and without water and plants, at 0, 10 and 35 °C, and with
// negligible degradation both with and without water.
const BalanceCase kCases[] = {
    {"type1_water_plants", 1, WaterBody::Present, Plants::Present, 10, false},
    {"type1_water_noplants", 1, WaterBody::Present, Plants::Absent, 10, false},
    {"type1_nowater_plants", 1, WaterBody::Absent, Plants::Present, 10, false},
    {"type1_nowater_noplants", 1, WaterBody::Absent, Plants::Absent, 10, false},
    {"type1_warm_water_plants", 1, WaterBody::Present, Plants::Present, 35, false},
    {"type1_negligible_halflives", 1, WaterBody::Present, Plants::Present, 10, true},
    {"type1_negligible_halflives_nowater", 1, WaterBody::Absent, Plants::Present, 10, true},
    {"type2_water_plants", 2, WaterBody::Present, Plants::Present, 10, false},
    {"type2_nowater_plants", 2, WaterBody::Absent, Plants::Present, 10, false},
    {"type2_negligible_halflives", 2, WaterBody::Present, Plants::Absent, 10, true},
    {"type3_water_plants", 3, WaterBody::Present, Plants::Present, 10, false},
    {"type3_nowater_noplants", 3, WaterBody::Absent, Plants::Absent, 0, false},
    {"type3_negligible_halflives", 3, WaterBody::Present, Plants::Present, 10, true},
};

// The lambda turns each case name into its gtest name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MassBalance, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
