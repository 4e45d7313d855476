// The report's phase properties of a scenario: Z value, amount and
// concentration of every bulk compartment and of its phases.
#include <array>

#include "model/model.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

namespace {
// With p zero, a row reads the per-compartment arrays. Any other p is a phase index into the
// [c][p] arrays.
struct PhaseRow {
    const char* label;
    Compartment c;
    int p;  // 0: the bulk compartment
};

// Each bulk row is followed by its phases; vegetation has only its bulk row. The same phase
// constants are used across compartments: PhaseWater, for example, indexes water, soil and
// sediment alike.
constexpr std::array<PhaseRow, 15> Rows = {{
    {"Air:  Bulk", Air, 0},
    {"       Air Vapour", Air, PhaseAir},
    {"       Aerosol", Air, PhaseSolid},
    {"Water: Bulk", Water, 0},
    {"       Water", Water, PhaseWater},
    {"       Susp. Particles", Water, PhaseSolid},
    {"       Fish", Water, PhaseFish},
    {"Soil: Bulk", Soil, 0},
    {"       Air", Soil, PhaseAir},
    {"       Water", Soil, PhaseWater},
    {"       Solid", Soil, PhaseSolid},
    {"Sediment: Bulk", Sediment, 0},
    {"       Water", Sediment, PhaseWater},
    {"       Solid", Sediment, PhaseSolid},
    {"Vegetation: Bulk", Vegetation, 0},
}};

// Seven columns, 14 apart, one per value of a row: Z, amount in kg, mol and %, and concentration
// in mol/m³, g/m³ and µg/g.
constexpr std::array<int, 7> Columns = {32, 46, 60, 74, 88, 102, 116};

// Puts values[i] at Columns[i] after the label, so both arrays must keep the same order.
void PrintRow(const char* label, const std::array<QString, 7>& values)
{
    Label(QString::fromUtf8(label));
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        At(Columns[i], values[i]);
    }
    End();
}
}  // namespace

void frmPrint::PrintPhaseProp()
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    Heading(QStringLiteral("Phase Properties"));
    Empty();
    At(32, QStringLiteral("Z Value"));
    // "Amount" is repeated over the kg, mol and % columns, and "Conc." over the three
    // concentration columns.
    for (int column : {46, 60, 74}) {
        At(column, QStringLiteral("Amount"));
    }
    for (int column : {88, 102, 116}) {
        At(column, QStringLiteral("Conc."));
    }
    End();
    // Z is dimensionless for a type-2 chemical, and mol/m³.Pa otherwise.
    At(32, m.ChemType == 2 ? QStringLiteral("dim'less") : QStringLiteral("mol/m") + Cubed() + QStringLiteral(".Pa"));
    At(46, QStringLiteral("kg"));
    At(60, QStringLiteral("mol"));
    At(74, QStringLiteral("%"));
    At(88, QStringLiteral("mol/m") + Cubed());
    At(102, QStringLiteral("g/m") + Cubed());
    At(116, Micro() + QStringLiteral("g/g"));
    End();

    for (const PhaseRow& row : Rows) {
        const int c = row.c;
        const int p = row.p;
        // Z values have no scenario index. Amounts and concentrations take s, so only they change
        // between emission pages.
        if (p == 0) {
            PrintRow(row.label, {Num(m.BulkZ[c]), Num(m.AmountKg[s][c]), Num(m.AmountMol[s][c]),
                                 Num(m.AmountPercent[s][c]), Num(m.ConcMol[s][c]), Num(m.ConcG[s][c]),
                                 Num(m.ConcUgG[s][c])});
        } else {
            PrintRow(row.label, {Num(m.PhaseZ[c][p]), Num(m.PhaseAmountKg[s][c][p]), Num(m.PhaseAmountMol[s][c][p]),
                                 Num(m.PhaseAmountPercent[s][c][p]), Num(m.PhaseConcMol[s][c][p]),
                                 Num(m.PhaseConcG[s][c][p]), Num(m.PhaseConcUgG[s][c][p])});
        }
    }
}
