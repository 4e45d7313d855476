// The results window's "Reaction" page: half-life, rate constant, reaction D
// value, rate and share of the losses of every compartment and sub-compartment.
#include <QGroupBox>
#include <QTabWidget>

#include "model/model.h"
#include "output_views/display_text.h"
#include "output_views/flex_grid.h"
#include "output_views/frmResults.h"
#include "output_views/tab_pages.h"

using namespace output_text;

namespace {
// Decides where each row's figures come from. BulkOnly rows show "-" for half-life and rate
// constant. SubCompartment rows read the phase arrays for D value, rate and share of losses. Bulk
// rows read the bulk arrays and have a half-life of their own.
enum class RowKind {
    BulkOnly,      // air and water: their half-lives belong to the rows below
    SubCompartment,
    Bulk,          // soil, sediment, vegetation: one medium, one half-life
};

// The label goes into column 0 as it stands, and c indexes the model's per-compartment arrays.
struct ReactionRow {
    const char* label;
    int c;
    RowKind kind;
};

// The air's and the water's sub-compartments follow their bulk row.
const ReactionRow ReactionRows[] = {
    {"Air:  Bulk", Air, RowKind::BulkOnly},
    {"      Air Vapour", Air, RowKind::SubCompartment},
    {"      Aerosol", Aerosol, RowKind::SubCompartment},
    {"Water: Bulk", Water, RowKind::BulkOnly},
    {"       Water", Water, RowKind::SubCompartment},
    {"       Susp. Particles", SuspendedParticles, RowKind::SubCompartment},
    {"       Fish", Fish, RowKind::SubCompartment},
    {"Soil: Bulk", Soil, RowKind::Bulk},
    {"Sediment: Bulk", Sediment, RowKind::Bulk},
    {"Vegetation: Bulk", Vegetation, RowKind::Bulk},
};
// Rows 0 and 1 hold the column heads and their units, so the first entry of ReactionRows goes to
// row 2 and the tenth to row 11.
constexpr int FirstDataRow = 2;
// Comes right after the ten data rows (2 + 10). A row added to ReactionRows must move this and the
// 14 rows that LoadTabReaction sets.
constexpr int TotalRow = 12;

// A sub-compartment row reads phases[s][c] and any other row reads bulk[s][c], s being the
// scenario. So "Air Vapour" and "Air: Bulk" share c = Air but read different arrays.
template <typename Bulk, typename Phases>
QString Cell(const Bulk& bulk, const Phases& phases, int s, const ReactionRow& row)
{
    return row.kind == RowKind::SubCompartment ? Num(phases[s][row.c]) : Num(bulk[s][row.c]);
}
}  // namespace

// Builds the grid and two unit frames, placed in twips relative to the whole tab control. Option 0
// and option 1 of each frame are the only indices the click handlers and the write routines act
// on: optReactionUnits2 picks the half-life unit and optReactionUnits1 the rate unit.
void frmResults::buildReactionPage(QWidget* page)
{
    GrdReaction = MakeGrid(page, "GrdReaction", 0, 0);
    MoveOnTab(GrdReaction, SSTab1, 960, 960);
    fmReactionUnits2 = new QGroupBox(page);
    fmReactionUnits2->setObjectName(QStringLiteral("fmReactionUnits2"));
    PlaceOnTab(fmReactionUnits2, SSTab1, {3050, 4200, 855, 705});
    // The options take the frame's width: "hours" is wider than its first place.
    optReactionUnits2[0] = MakeOption(fmReactionUnits2, "optReactionUnits2", 0, QStringLiteral("hours"), {60, 160, 780, 255});
    optReactionUnits2[1] = MakeOption(fmReactionUnits2, "optReactionUnits2", 1, QStringLiteral("days"), {60, 420, 780, 255});
    fmReactionunits1 = new QGroupBox(page);
    fmReactionunits1->setObjectName(QStringLiteral("fmReactionunits1"));
    PlaceOnTab(fmReactionunits1, SSTab1, {6650, 4200, 960, 705});
    optReactionUnits1[0] = MakeOption(fmReactionunits1, "optReactionUnits1", 0, QStringLiteral("mol/h"), {120, 160, 735, 255});
    optReactionUnits1[1] = MakeOption(fmReactionunits1, "optReactionUnits1", 1, QStringLiteral("kg/h"), {120, 420, 735, 255});
}

// Fills the columns that do not depend on the unit options: rate constant, D value and share of
// losses. It then writes half-life and rate through the same routines the option clicks use, so a
// refill keeps the units already chosen.
void frmResults::LoadTabReaction()
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    FlexGrid& grid = *GrdReaction;

    grid.SetBackColour(palette().color(QPalette::Window));
    grid.SetRows(14);
    grid.SetCols(6);
    // The widths sum to 7500, the width that SetWidth gives the grid below.
    static constexpr int widths[] = {1600, 1400, 1300, 1100, 1000, 1100};
    for (int col = 0; col < 6; ++col) {
        grid.SetColWidth(col, widths[col]);
    }
    for (int col = 1; col <= 5; ++col) {
        grid.AlignRight(col);
    }
    grid.SetWidth(7500);

    static const char* const heads[] = {" Half-life", " Rate Constant", " D Value", "  Rate", "% of Total"};
    for (int col = 1; col <= 5; ++col) {
        grid.SetText(0, col, QString::fromLatin1(heads[col - 1]));
    }
    grid.SetText(1, 2, QStringLiteral("  1/h"));
    // The D value unit follows IsAquivalence, and so does the column head each time the page is
    // filled.
    grid.SetText(1, 3, IsAquivalence() ? Glyphed("m", m.CubedSign, "/h") : QStringLiteral("mol/Pa.h"));
    grid.SetText(1, 5, QStringLiteral(" Losses"));

    int row = FirstDataRow;
    for (const ReactionRow& data : ReactionRows) {
        grid.SetText(row++, 0, QString::fromLatin1(data.label));
    }
    grid.SetText(TotalRow, 0, QStringLiteral("Total"));

    row = FirstDataRow;
    for (const ReactionRow& data : ReactionRows) {
        const bool sub = data.kind == RowKind::SubCompartment;
        // The rate constant depends on the compartment only, not on the scenario. Both "Air
        // Vapour" and "Aerosol" read their own c, while the bulk-only rows get a dash.
        grid.SetText(row, 2, data.kind == RowKind::BulkOnly ? QStringLiteral("-") : Num(m.RateConstAdjusted[data.c]));
        // D values are indexed by compartment alone. Sub-compartment rows take the phase values
        // and all other rows the bulk values.
        grid.SetText(row, 3, sub ? Num(m.ReactionDPhase[data.c]) : Num(m.ReactionD[data.c]));
        grid.SetText(row, 5, Cell(m.ReactionPercent, m.ReactionPercentPhase, s, data));
        ++row;
    }
    // Only the share-of-losses total is written here; the rate total in column 4 is written by
    // writeReactionRates, because it depends on the unit.
    grid.SetText(TotalRow, 5, Num(m.ReactionPercentTotal[s]));

    // A negative result leaves the half-life column as it was. The rate column below is handled
    // the same way.
    const int time = SelectedOption(optReactionUnits2);
    if (time >= 0) {
        writeReactionHalfLives(time);
    }
    const int rate = SelectedOption(optReactionUnits1);
    if (rate >= 0) {
        writeReactionRates(rate);
    }
}

void frmResults::optReactionUnits2_Click(int Index)
{
    if (Index == 0 || Index == 1) {
        writeReactionHalfLives(Index);
    }
}

void frmResults::optReactionUnits1_Click(int Index)
{
    if (Index == 0 || Index == 1) {
        writeReactionRates(Index);
    }
}

// Index 0 writes HalfLife in hours; any other index writes HalfLifeDays. Bulk-only rows get "-" in
// either unit, and the unit head goes into row 1.
void frmResults::writeReactionHalfLives(int Index)
{
    const ModelState& m = Model();
    FlexGrid& grid = *GrdReaction;
    const bool hours = Index == 0;
    grid.SetText(1, 1, hours ? QStringLiteral("   hours") : QStringLiteral("   days"));
    int row = FirstDataRow;
    for (const ReactionRow& data : ReactionRows) {
        if (data.kind == RowKind::BulkOnly) {
            grid.SetText(row, 1, QStringLiteral("-"));
        } else {
            grid.SetText(row, 1, hours ? Num(m.HalfLife[data.c]) : Num(m.HalfLifeDays[data.c]));
        }
        ++row;
    }
}

// Writes column 4, including the total in row 12, for the current scenario. Index 0 reads the
// mol/h arrays and any other index the kg/h arrays.
void frmResults::writeReactionRates(int Index)
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    FlexGrid& grid = *GrdReaction;
    const bool moles = Index == 0;
    grid.SetText(1, 4, moles ? QStringLiteral("  mol/h") : QStringLiteral("  kg/h"));
    int row = FirstDataRow;
    for (const ReactionRow& data : ReactionRows) {
        grid.SetText(row++, 4, moles ? Cell(m.ReactionRateMol, m.ReactionRatePhaseMol, s, data)
                                     : Cell(m.ReactionRateKg, m.ReactionRatePhaseKg, s, data));
    }
    grid.SetText(TotalRow, 4, moles ? Num(m.TotalReactionMol[s]) : Num(m.TotalReactionKg[s]));
}
