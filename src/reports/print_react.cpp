// The report's reaction table of a scenario: half-life, rate constant,
// reaction D value, rate and share of the losses of every compartment and of
// the sub-compartments of air and water.
#include <array>

#include "model/model.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

namespace {
// Compartment rows (bulk air and water) print dashes for the half-life columns and use the
// compartment reaction arrays. SubCompartment rows print half-lives and use the phase arrays.
// SingleBulk rows (soil, sediment, vegetation) print half-lives and use the compartment arrays.
enum class RowKind { Compartment, SubCompartment, SingleBulk };

// A row's index goes to the HalfLife arrays and to whichever reaction arrays its kind selects. It
// is a compartment constant or a sub-compartment one, such as Aerosol or Fish.
struct ReactRow {
    const char* label;
    RowKind kind;
    int index;
    // Set for the rows whose half-life is printed in italics, the report's mark of an input value.
    bool enteredHalfLife;
};

// The vapour and water sub-rows reuse the Air and Water constants as their index, the same
// constants their bulk rows use. The two kinds then read different arrays with them.
constexpr std::array<ReactRow, 10> Rows = {{
    {" Air:  Bulk", RowKind::Compartment, Air, false},
    {"       Air Vapour", RowKind::SubCompartment, Air, true},
    {"       Aerosol", RowKind::SubCompartment, Aerosol, false},
    {" Water: Bulk", RowKind::Compartment, Water, false},
    {"       Water", RowKind::SubCompartment, Water, true},
    {"       Susp. Particles", RowKind::SubCompartment, SuspendedParticles, false},
    {"       Fish", RowKind::SubCompartment, Fish, false},
    {" Soil: Bulk", RowKind::SingleBulk, Soil, true},
    {" Sediment: Bulk", RowKind::SingleBulk, Sediment, true},
    {" Vegetation: Bulk", RowKind::SingleBulk, Vegetation, true},
}};

// Column 32 holds the half-life in hours, in italics when entered. Column 46 holds it in days, and
// column 60 the adjusted rate constant.
void HalfLifeColumns(const ModelState& m, const ReactRow& row)
{
    const int k = row.index;
    if (row.enteredHalfLife) {
        ItalicAt(32, Num(m.HalfLife[k]));
    } else {
        At(32, Num(m.HalfLife[k]));
    }
    At(46, Num(m.HalfLifeDays[k]));
    At(60, Num(m.RateConstAdjusted[k]));
}
}  // namespace

void frmPrint::PrintReact()
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    const bool t2 = m.ChemType == 2;
    Heading(QStringLiteral("Reaction"));
    Empty();
    At(32, QStringLiteral("Half-Life"));
    At(46, QStringLiteral("Half-Life"));
    At(60, QStringLiteral("Rate Const."));
    At(74, QStringLiteral("D Value"));
    At(91, QStringLiteral("Rate"));
    At(102, QStringLiteral("Rate"));
    At(114, QStringLiteral("% of Total"));
    End();
    At(32, QStringLiteral("hours"));
    At(46, QStringLiteral("days"));
    // For any chemical but type 2, these unit texts get a leading blank.
    At(60, t2 ? QStringLiteral("1/h") : QStringLiteral("  1/h"));
    At(74, DValueUnit());
    At(91, t2 ? QStringLiteral("kg/h") : QStringLiteral(" kg/h"));
    At(102, t2 ? QStringLiteral("mol/h") : QStringLiteral(" mol/h"));
    At(114, QStringLiteral("Losses"));
    End();

    for (const ReactRow& row : Rows) {
        const int k = row.index;
        Label(QString::fromUtf8(row.label));
        switch (row.kind) {
        // Bulk air and water have no half-life of their own, so dashes stand in the first three
        // columns.
        case RowKind::Compartment:
            At(32, QStringLiteral("-"));
            At(46, QStringLiteral("-"));
            At(60, QStringLiteral("-"));
            At(74, Num(m.ReactionD[k]));
            At(91, Num(m.ReactionRateKg[s][k]));
            At(102, Num(m.ReactionRateMol[s][k]));
            At(114, Num(m.ReactionPercent[s][k]));
            break;
        case RowKind::SubCompartment:
            HalfLifeColumns(m, row);
            At(74, Num(m.ReactionDPhase[k]));
            At(91, Num(m.ReactionRatePhaseKg[s][k]));
            At(102, Num(m.ReactionRatePhaseMol[s][k]));
            At(114, Num(m.ReactionPercentPhase[s][k]));
            break;
        case RowKind::SingleBulk:
            HalfLifeColumns(m, row);
            At(74, Num(m.ReactionD[k]));
            At(91, Num(m.ReactionRateKg[s][k]));
            At(102, Num(m.ReactionRateMol[s][k]));
            At(114, Num(m.ReactionPercent[s][k]));
            break;
        }
        End();
    }
    // The total row fills only the rate and percent columns.
    Empty();
    Label(QStringLiteral(" TOTAL"));
    At(91, Num(m.TotalReactionKg[s]));
    At(102, Num(m.TotalReactionMol[s]));
    At(114, Num(m.ReactionPercentTotal[s]));
    End();
}
