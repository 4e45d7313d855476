// Amounts and concentrations of one emission scenario.
#include <cmath>

#include "model/links.h"
#include "model/step_math.h"
#include "model/steps.h"

void CalcAmounts(ModelState& m)
{
    const StepMath s("CalcAmounts");
    const int sc = m.ScenarioIndex;
    const double molarMass = m.MolarMass;

    // Reset here because the loop below adds each compartment's amount into it.
    m.TotalAmountMol[sc] = 0;
    for (int c : BulkCompartments) {
        // Concentration is Z times fugacity and the amount is that times the volume. Kilograms
        // come from molar mass times mol over 1000.
        m.ConcMol[sc][c] = s.d(double(m.BulkZ[c]) * m.Fugacity[sc][c]);
        m.AmountMol[sc][c] = s.d(double(m.Volume[c]) * m.ConcMol[sc][c]);
        m.AmountKg[sc][c] = s.d(molarMass * m.AmountMol[sc][c] / 1000);
        m.ConcG[sc][c] = s.d(molarMass * m.ConcMol[sc][c]);
        m.ConcUgG[sc][c] = s.d(s.div(m.ConcG[sc][c] * 1000, m.BulkDensity[c]));
        m.TotalAmountMol[sc] = s.d(m.AmountMol[sc][c] + m.TotalAmountMol[sc]);
    }

    // Compartments 1 to 4 each have phases 1 to 4. A phase with zero density is skipped, and its
    // entries are not written by this call.
    for (int c = 1; c <= 4; ++c) {
        for (int p = 1; p <= 4; ++p) {
            if (m.PhaseDensity[c][p] == 0) {
                continue;  // no such phase
            }
            const double conc = s.d(double(m.PhaseZ[c][p]) * m.PhaseFugacity[sc][c][p]);
            m.PhaseConcMol[sc][c][p] = conc;
            m.PhaseAmountMol[sc][c][p] = s.d(double(m.PhaseVolume[c][p]) * conc);
            m.PhaseAmountKg[sc][c][p] = s.d(molarMass * m.PhaseAmountMol[sc][c][p] / 1000);
            m.PhaseConcG[sc][c][p] = s.d(molarMass * conc);
            m.PhaseConcUgG[sc][c][p] = s.d(s.div(m.PhaseConcG[sc][c][p] * 1000, m.PhaseDensity[c][p]));
        }
    }

    // Added up in single precision, going on in double only when the sum
    // outgrows single precision.
    double totalVZ = 0;
    bool single = true;
    for (int c : BulkCompartments) {
        m.VZ[c] = s.f(double(m.Volume[c]) * double(m.BulkZ[c]));
        const double sum = totalVZ + double(m.VZ[c]);
        // Example: the running sum stays a float while its float form is finite. Once a sum would
        // round to infinity as a float, that sum and every later one are kept in double.
        if (single && !std::isinf(static_cast<float>(sum))) {
            totalVZ = static_cast<float>(sum);
        } else {
            single = false;
            totalVZ = s.d(sum);
        }
    }
    m.TotalVZ = totalVZ;

    // With a zero total, every percentage is 0 rather than a division by zero.
    const double total = m.TotalAmountMol[sc];
    for (int c = 1; c <= 4; ++c) {
        for (int p = 1; p <= 4; ++p) {
            m.PhaseAmountPercent[sc][c][p] = total != 0 ? s.d(m.PhaseAmountMol[sc][c][p] * 100 / total) : 0;
        }
    }
    for (int c : BulkCompartments) {
        m.AmountPercent[sc][c] = total != 0 ? s.d(m.AmountMol[sc][c] * 100 / total) : 0;
    }
    // Total kilograms come from the scenario's total mol times molar mass, over 1000.
    m.TotalAmountKg[sc] = s.d(molarMass * total / 1000);
}
