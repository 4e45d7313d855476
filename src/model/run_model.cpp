// The Level III run: the steps in their order, both emission scenarios.
#include "model/step_math.h"
#include "model/steps.h"

namespace {
void SolveScenario(ModelState& m, void (*solve)(ModelState&))
{
    solve(m);
    CalcTransferRates(m);
    CalcAmounts(m);
    CalcReactionRates(m);
    CalcPersistence(m);
    ConvertTimeUnits(m);
    CalcDisplayUnits(m);
}
}  // namespace

void RunModel(ModelState& m)
{
    const StepMath s("RunModel");
    // Checked before anything is written: an unknown type has no Z values.
    if (m.ChemType != 1 && m.ChemType != 2 && m.ChemType != 3) {
        s.fail(UnknownTypeReason);
    }

    m.EnvTempK = s.f(double(m.EnvTempC) + KelvinOffset);
    if (m.ChemType == 1) {
        PartitionType1(m);
    } else if (m.ChemType == 2) {
        PartitionType2(m);
    } else {
        PartitionType3(m);
    }
    CalcVolumes(m);
    CalcResidenceTimes(m);
    CalcBulkZ(m);
    CalcBulkDensity(m);
    SetUnitEmissions(m);
    CalcDValues(m);
    CalcTransferHalfTimes(m);
    CalcReaction(m);

    m.ScenarioIndex = EmitToAir;
    if (m.Area[Water] != 0) {
        for (int sc : {EmitToAir, EmitToWater}) {
            m.ScenarioIndex = static_cast<int16_t>(sc);
            SolveScenario(m, SolveWithWater);
        }
    } else {
        SolveScenario(m, SolveNoWater);
    }
    m.ScenarioIndex = EmitToAir;

    // How often, on average, the chemical comes back to air.
    const auto& N = m.TransferRateMol[EmitToAir];
    m.AverageHops[EmitToAir] = s.f(s.div(N[Soil][Air] + N[Water][Air] + N[Vegetation][Air],
                                         m.EmissionMol[EmitToAir][Air]));
}
