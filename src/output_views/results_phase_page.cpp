// The results window's "Phase Properties" page: Z value, amount, share and
// concentrations of every bulk compartment and of the phases inside it.
#include <QGroupBox>
#include <QTabWidget>

#include "model/model.h"
#include "output_views/display_text.h"
#include "output_views/flex_grid.h"
#include "output_views/frmResults.h"
#include "output_views/tab_pages.h"

using namespace output_text;

namespace {
struct PhaseRow {
    const char* label;
    int c;
    int p;  // 0 for the bulk compartment
};

const PhaseRow PhaseRows[] = {
    {"Air: Bulk", Air, 0},
    {"      Air Vapour", Air, PhaseAir},
    {"      Aerosol", Air, PhaseSolid},
    {"Water: Bulk", Water, 0},
    {"       Water", Water, PhaseWater},
    {"       Susp. Particles", Water, PhaseSolid},
    {"       Fish", Water, PhaseFish},
    {"Soil: Bulk", Soil, 0},
    {"      Air", Soil, PhaseAir},
    {"      Water", Soil, PhaseWater},
    {"      Solid", Soil, PhaseSolid},
    {"Sediment: Bulk", Sediment, 0},
    {"          Water", Sediment, PhaseWater},
    {"          Solid", Sediment, PhaseSolid},
    {"Vegetation: Bulk", Vegetation, 0},
};
constexpr int FirstDataRow = 2;

// A bulk row reads the compartment array, a phase row the phase array.
template <typename Bulk, typename Phases>
QString Cell(const Bulk& bulk, const Phases& phases, int s, const PhaseRow& row)
{
    return row.p == 0 ? Num(bulk[s][row.c]) : Num(phases[s][row.c][row.p]);
}
}  // namespace

void frmResults::buildPhasePage(QWidget* page)
{
    constexpr int GridLeft = 195;
    // Grown to the left, where the page has room: the unit captions show whole.
    constexpr int UnitsLeft = 7500;
    GrdPPC = MakeGrid(page, "GrdPPC", 0, 0);
    PlaceOnTab(GrdPPC, SSTab1, {GridLeft, 625, 7215, 3885});
    // The columns fit between the grid's left edge and the unit options, a
    // little clear of them.
    GrdPPC->SetRoom(UnitsLeft - GridLeft - 105);
    fmPPunits1 = new QGroupBox(page);
    fmPPunits1->setObjectName(QStringLiteral("fmPPunits1"));
    PlaceOnTab(fmPPunits1, SSTab1, {UnitsLeft, 1080, 1860, 1305});
    // Captions come with the window's load.
    optPPunits1[0] = MakeOption(fmPPunits1, "optPPunits1", 0, QString(), {120, 120, 1620, 720});
    optPPunits1[1] = MakeOption(fmPPunits1, "optPPunits1", 1, QString(), {120, 720, 1620, 495});
}

void frmResults::LoadTabPhaseProp()
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    FlexGrid& grid = *GrdPPC;

    grid.SetBackColour(palette().color(QPalette::Window));
    grid.SetGridLineColour(palette().color(QPalette::Button));
    grid.SetRows(17);
    grid.SetCols(6);
    grid.SetColWidth(0, 2200);
    for (int col = 1; col <= 5; ++col) {
        grid.SetColWidth(col, 1100);
    }
    grid.SetWidth(7675);
    for (int col = 1; col <= 5; ++col) {
        grid.AlignRight(col);
    }

    static const char* const heads[] = {"Z Values", "Amount", "Amount", "Conc.", "Conc."};
    for (int col = 1; col <= 5; ++col) {
        grid.SetText(0, col, QString::fromLatin1(heads[col - 1]));
    }
    grid.SetText(1, 3, QStringLiteral("%"));
    grid.SetText(1, 5, Glyphed("", m.MicroSign, "g/g"));
    // Type-2 Z values are relative to water and have no unit.
    grid.SetText(1, 1, IsAquivalence() ? QString() : Glyphed("mol/m", m.CubedSign, ".Pa"));

    int row = FirstDataRow;
    for (const PhaseRow& data : PhaseRows) {
        grid.SetText(row++, 0, QString::fromLatin1(data.label));
    }
    row = FirstDataRow;
    for (const PhaseRow& data : PhaseRows) {
        grid.SetText(row++, 1, data.p == 0 ? Num(m.BulkZ[data.c]) : Num(m.PhaseZ[data.c][data.p]));
    }
    row = FirstDataRow;
    for (const PhaseRow& data : PhaseRows) {
        grid.SetText(row, 3, Cell(m.AmountPercent, m.PhaseAmountPercent, s, data));
        grid.SetText(row, 5, Cell(m.ConcUgG, m.PhaseConcUgG, s, data));
        ++row;
    }
    const int units = SelectedOption(optPPunits1);
    if (units >= 0) {
        writePhaseUnitColumns(units);
    }
}

void frmResults::optPPunits1_Click(int Index)
{
    if (Index == 0 || Index == 1) {
        writePhaseUnitColumns(Index);
    }
}

void frmResults::writePhaseUnitColumns(int Index)
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    FlexGrid& grid = *GrdPPC;
    const bool moles = Index == 0;
    grid.SetText(1, 2, moles ? QStringLiteral("   mol") : QStringLiteral("   kg"));
    grid.SetText(1, 4, moles ? Glyphed("mol/m", m.CubedSign) : Glyphed("g/m", m.CubedSign));
    int row = FirstDataRow;
    for (const PhaseRow& data : PhaseRows) {
        if (moles) {
            grid.SetText(row, 2, Cell(m.AmountMol, m.PhaseAmountMol, s, data));
            grid.SetText(row, 4, Cell(m.ConcMol, m.PhaseConcMol, s, data));
        } else {
            grid.SetText(row, 2, Cell(m.AmountKg, m.PhaseAmountKg, s, data));
            grid.SetText(row, 4, Cell(m.ConcG, m.PhaseConcG, s, data));
        }
        ++row;
    }
}
