// Steady-state fugacities of one emission scenario and the transfer rates.
#include "model/links.h"
#include "model/step_math.h"
#include "model/steps.h"

namespace {
// Both solutions call this before writing any result, so a failed run leaves the scenario's
// fugacities as they were.
void RequireLossFromAir(const ModelState& m, const StepMath& s)
{
    // Nothing leaves air: the emission would pile up without end.
    if (m.TotalLossD[Air] == 0) {
        s.fail(NoLossFromAirReason);
    }
}
}  // namespace

void SolveWithWater(ModelState& m)
{
    const StepMath s("SolveWithWater");
    const int sc = m.ScenarioIndex;
    const auto& D = m.DMatrix;
    const auto& DT = m.TotalLossD;
    auto& J = m.SolutionTerm;
    auto& f = m.Fugacity[sc];
    const double E1 = m.EmissionMol[sc][Air];
    const double E2 = m.EmissionMol[sc][Water];
    const bool vegetation = m.VegetationAreaFraction != 0;
    RequireLossFromAir(m, s);

    // J1 is air's fugacity from its own emission, J2 what each unit of water fugacity adds to air,
    // J4 the D value from air into water directly or through soil, and J5 what sediment returns to
    // water.
    J[1] = s.d(s.div(E1, DT[Air]));
    J[2] = s.d(s.div(D[Water][Air], DT[Air]));
    J[3] = s.d(1 - s.div(D[Air][Soil] * D[Soil][Air], DT[Soil] * DT[Air]));
    J[4] = s.d(s.div(D[Air][Soil] * D[Soil][Water], DT[Soil]) + D[Air][Water]);
    J[5] = s.d(s.div(D[Water][Sediment] * D[Sediment][Water], DT[Sediment]));
    J[6] = vegetation ? s.d(s.div(D[Air][Vegetation] * D[Vegetation][Air], DT[Vegetation] * DT[Air])) : 0;

    // J3 - J6 is the share of air's loss that does not come back from soil
    // and vegetation.
    const double airShare = J[3] - J[6];
    // With no loss from water at all, water and sediment are set to zero rather than solved.
    if (DT[Water] != 0) {
        // Substituting air's balance into water's gives this; e.g. with J1·J4/airShare = 2, E2 = 1
        // and a denominator of 3, water's fugacity is 1.
        f[Water] = s.d(s.div(s.div(J[1] * J[4], airShare) + E2,
                             DT[Water] - s.div(J[2] * J[4], airShare) - J[5]));
        f[Sediment] = s.d(s.div(f[Water] * D[Water][Sediment], DT[Sediment]));
    } else {
        f[Water] = 0;
        f[Sediment] = 0;
    }
    // Air depends on water's fugacity through J2, so it is solved after water.
    f[Air] = s.d(s.div(J[2] * f[Water] + J[1], airShare));
    f[Soil] = s.d(s.div(f[Air] * D[Air][Soil], DT[Soil]));
    f[Vegetation] = vegetation ? s.d(s.div(f[Air] * D[Air][Vegetation], DT[Vegetation])) : 0;

    // Phases 1 to 4 of compartments 1 to 4 all take their compartment's fugacity.
    for (int c = 1; c <= 4; ++c) {
        for (int p = 1; p <= 4; ++p) {
            m.PhaseFugacity[sc][c][p] = f[c];
        }
    }
}

void SolveNoWater(ModelState& m)
{
    const StepMath s("SolveNoWater");
    const int sc = m.ScenarioIndex;
    const auto& D = m.DMatrix;
    const auto& DT = m.TotalLossD;
    auto& f = m.Fugacity[sc];
    const double E1 = m.EmissionMol[sc][Air];
    const bool vegetation = m.VegetationAreaFraction != 0;
    RequireLossFromAir(m, s);

    if (vegetation) {
        // What vegetation gives back to air counts, as in the solution with water.
        f[Air] = s.d(s.div(E1, DT[Air] - s.div(D[Air][Soil] * D[Soil][Air], DT[Soil]) -
                                   s.div(D[Air][Vegetation] * D[Vegetation][Air], DT[Vegetation])));
    } else {
        // This is the vegetation branch's formula multiplied through by soil's total loss, with
        // the vegetation term dropped.
        f[Air] = s.d(s.div(E1 * DT[Soil], DT[Air] * DT[Soil] - D[Air][Soil] * D[Soil][Air]));
    }
    f[Soil] = s.d(s.div(f[Air] * D[Air][Soil], DT[Soil]));
    f[Vegetation] = vegetation ? s.d(s.div(f[Air] * D[Air][Vegetation], DT[Vegetation])) : 0;
    f[Water] = 0;
    f[Sediment] = 0;

    // Only these phases are written; the scenario's other entries keep their earlier values.
    auto& PF = m.PhaseFugacity[sc];
    PF[Air][PhaseAir] = f[Air];
    PF[Air][PhaseSolid] = f[Air];
    PF[Soil][PhaseAir] = f[Soil];
    PF[Soil][PhaseWater] = f[Soil];
    PF[Soil][PhaseSolid] = f[Soil];
    PF[Water][PhaseWater] = 0;
    PF[Water][PhaseSolid] = 0;
    PF[Water][PhaseFish] = 0;
    PF[Sediment][PhaseWater] = 0;
    PF[Sediment][PhaseSolid] = 0;
}

// Reads the fugacities of the current ScenarioIndex, so it must follow that scenario's solution.
// The kg rate is the mol rate times molar mass over 1000, e.g. 0.5 mol at 200 gives 0.1 kg.
void CalcTransferRates(ModelState& m)
{
    const StepMath s("CalcTransferRates");
    const int sc = m.ScenarioIndex;
    for (const auto& [from, to] : IntermediaLinks) {
        const double mol = s.d(m.Fugacity[sc][from] * m.DMatrix[from][to]);
        m.TransferRateMol[sc][from][to] = mol;
        m.TransferRateKg[sc][from][to] = s.d(double(m.MolarMass) * mol / 1000);
    }
}
