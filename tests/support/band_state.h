// A model state whose results are set by hand (no run) to values that cross
// the display rule's bands: zero, below 0.01, each band's edges, 1E+05 and
// up, negatives, and values whose display text is not their plain text. The
// two emission cases differ everywhere they are shown, so a window or page
// that shows one case's value for the other shows a wrong text. Every member
// not named here is 0. Tests write the texts they expect by hand.
#pragma once

#include "model/model.h"
#include "model/model_fixtures.h"

namespace band_state {

// Air, water, soil, sediment, vegetation: the order of every table below.
inline constexpr int Bulk[5] = {Air, Water, Soil, Sediment, Vegetation};

inline void Fill(ModelState& m)
{
    m = ModelState{};
    fixtures::Glyphs(m);
    m.ChemType = 1;
    m.ChemName = "Bandol";
    m.EnvName = "Band Valley";
    m.SimID = "Band run";
    m.Area = {0, 1e10f, 2e9f, 5e9f, 2e9f, 0, 0, 0, 5e9f};
    m.BulkDensity[Soil] = 1500;
    m.BulkDensity[Sediment] = 1280;
    m.BulkDensity[Vegetation] = 800;
    m.Velocity[Air] = 12.0f;
    m.Velocity[Water] = 0.1f;  // the float just above 0.1
    for (auto& row : m.TransferHalfTimeDays) {
        for (std::string& days : row) {
            days.assign(1, '0');  // (GCC 12 warns falsely on = "0")
        }
    }
    m.TransferHalfTimeDays[Air][Water] = std::string("4.2E+09");

    m.EmissionKg[EmitToAir][Air] = 1000;
    m.EmissionKg[EmitToWater][Water] = 1500;
    m.TotalInputKg = {1000, 100000};
    m.TotalInputMol = {7812.4, 0.0078};
    m.TotalVZ = 3.5e7;
    m.TotalAmountKg = {99999.7, 250000};
    m.TotalAmountMol = {45678.9, 0.012345};
    m.TravelDistance = {123456.0f, 0.005f};
    m.TravelDistanceRoute[EmitToAir][1] = 99.96f;
    m.TravelDistanceRoute[EmitToAir][2] = 0;
    m.PersistenceHours = {1234.56f, 0.0625f};
    m.PersistenceDays = {51.44f, 0.0026041667f};
    m.AverageHops = {0.5f, 77.7f};  // element 1 is never shown
    m.Stickiness[EmitToAir][Water] = 1e11f;
    m.Stickiness[EmitToAir][Soil] = 0.25f;
    m.Stickiness[EmitToAir][Vegetation] = -0.5f;
    m.Stickiness[EmitToWater][Air] = 2.5f;
    m.Stickiness[EmitToWater][Sediment] = -250;

    // Per case, in the order of Bulk.
    const double fugacity[2][5] = {{2.5e-9, 1.234e-5, 0.2, 0, 5e-7}, {3e-12, 4e-4, 0, 2e-5, 7.5e-8}};
    // In µPa, as the display step leaves them.
    const float fugacityMicroPa[2][5] = {{2.5e-3f, 12.34f, 2e5f, 0, 0.5f}, {3e-6f, 400, 0, 20, 0.075f}};
    const double concG[2][5] = {{1.5e-13, 3.2e-5, 0.06, 0, 2.4e-4}, {1.23456e-4, 9e-9, 8.25e-3, 0, 0}};
    // ng/m³, ng/L, ng/g: what the display step makes of concG in the air
    // case; chosen freely in the water case, which nothing recomputes.
    const float diagramConc[2][5] = {{1.5e-4f, 32, 40, 0, 0.3f}, {123456, 0.009f, 5.5f, 0.055f, 0}};
    const double amountKg[2][5] = {{12.345, 0.0456, 123456, 0, 0.000789}, {0.5, 4567.8, 9.876, 654321, 0.001}};
    const double amountPercent[2][5] = {{45.67, 0.0123, 54.3, 0, 0.005}, {0.25, 12.34, 3.21, 24, 0.0001}};
    const double reactionKg[2][5] = {{2345.678, 0.00123, 67.89, 0, 0.999}, {0.0345, 876543, 0, 3.333, 0.00456}};
    for (int s : {0, 1}) {
        for (int i = 0; i < 5; ++i) {
            const int c = Bulk[i];
            m.Fugacity[s][c] = fugacity[s][i];
            m.FugacityMicroPa[s][c] = fugacityMicroPa[s][i];
            m.ConcG[s][c] = concG[s][i];
            m.DiagramConc[s][c] = diagramConc[s][i];
            m.AmountKg[s][c] = amountKg[s][i];
            m.AmountPercent[s][c] = amountPercent[s][i];
            m.ReactionRateKg[s][c] = reactionKg[s][i];
        }
    }
    // A bulk compartment's neighbour in the tables, never shown: a window
    // that reads it instead of vegetation shows this.
    m.Fugacity[EmitToAir][SuspendedParticles] = 0.9;
    m.AmountKg[EmitToAir][SuspendedParticles] = 9e9;

    // The diagram's nine links, in its label order.
    const int links[9][2] = {{Air, Water},   {Air, Soil},   {Water, Air},      {Water, Sediment}, {Soil, Air},
                             {Soil, Water}, {Sediment, Water}, {Air, Vegetation}, {Vegetation, Air}};
    const double transferKg[2][9] = {{0.0099, 0.01, 0.1, 1, 10, 100, 99999.4, 1e5, 0},
                                     {0.5, 5, 50, 500, 5e5, 5e-3, 0.05, 0, 1e11}};
    for (int s : {0, 1}) {
        for (int k = 0; k < 9; ++k) {
            m.TransferRateKg[s][links[k][0]][links[k][1]] = transferKg[s][k];
        }
    }
    m.ReactionPercentTotal = {100, 99.99f};
    // Process D values, the same for both cases.
    m.DAirWaterAir = 0.00999f;
    m.DCuticle = 5.5f;
    m.DRainVeg = 123456.7f;
    m.TotalReactionKg = {2414.9, 876543.7};
}

}  // namespace band_state
