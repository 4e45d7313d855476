// Copies of the results in the units the windows, report and file show.
#include "model/links.h"
#include "model/step_math.h"
#include "model/steps.h"
#include "numtext/number_text.h"

void ConvertTimeUnits(ModelState& m)
{
    const StepMath s("ConvertTimeUnits");
    for (int r = 1; r <= 8; ++r) {
        m.HalfLifeDays[r] = s.f(double(m.HalfLife[r]) / HoursPerDay);
    }
    for (int c : {Air, Water}) {
        m.AdvResidenceTimeDays[c] = s.f(double(m.AdvResidenceTime[c]) / HoursPerDay);
    }
    const int sc = m.ScenarioIndex;
    m.PersistenceDays[sc] = s.f(double(m.PersistenceHours[sc]) / HoursPerDay);
    // The transfer half-times do not depend on the scenario: the first one
    // writes their texts.
    if (sc == EmitToAir) {
        for (const auto& [from, to] : IntermediaLinks) {
            m.TransferHalfTimeDays[from][to] = DefaultText(s.f(double(m.TransferHalfTime[from][to]) / HoursPerDay));
        }
    }
    for (int k = 1; k <= 13; ++k) {
        m.TransportVelocityYear[k] = s.d(m.TransportVelocity[k] * HoursPerYear);
    }
}

void CalcDisplayUnits(ModelState& m)
{
    const StepMath s("CalcDisplayUnits");
    const int sc = m.ScenarioIndex;
    const auto& concG = m.ConcG[sc];
    auto& diagram = m.DiagramConc[sc];

    // g/m³ to ng/L for water; g/m³ over kg/m³ to ng/g for the solids.
    if (m.Area[Water] != 0) {
        diagram[Water] = s.f(1e6 * concG[Water]);
        diagram[Sediment] = s.f(s.div(1e9 * concG[Sediment], double(m.BulkDensity[Sediment]) * 1000));
    } else {
        diagram[Water] = 0;
        diagram[Sediment] = 0;
    }
    diagram[Air] = s.f(1e9 * concG[Air]);
    diagram[Soil] = s.f(s.div(1e9 * concG[Soil], double(m.BulkDensity[Soil]) * 1000));
    diagram[Vegetation] = s.f(s.div(1e9 * concG[Vegetation], double(m.BulkDensity[Vegetation]) * 1000));

    for (int c : BulkCompartments) {
        m.FugacityMicroPa[sc][c] = s.f(m.Fugacity[sc][c] * 1e6);
    }
}
