// The results window's fugacity page (the aquivalence for a type-2 chemical)
// and its page of the 27 process D values.
#include <QFrame>
#include <QLabel>
#include <QTabWidget>

#include "model/model.h"
#include "output_views/display_text.h"
#include "output_views/flex_grid.h"
#include "output_views/frmResults.h"
#include "output_views/tab_pages.h"
#include "platform/widgets/colours.h"
#include "platform/text/form_font.h"
#include "platform/text/twips.h"

using namespace output_text;

namespace {
// One entry of the D-value table: where the process name goes and which stored value follows it;
// col is 0 for the left pair and 3 for the right pair.
struct DValueCell {
    int row;
    int col;  // of the label; the value stands in the next column
    const char* label;
    // A pointer to a float member of ModelState, read from the current model at each fill, so the
    // table holds no numbers of its own.
    float ModelState::* value;
};

// Two pairs of label and value columns, an empty row between groups.
const DValueCell DValueCells[] = {
    {0, 0, "Air-water  diffusion (air-side)", &ModelState::DAirWaterAir},
    {1, 0, "Air-water  diffusion (water-side)", &ModelState::DAirWaterWater},
    {2, 0, "Air-water  diffusion (overall)", &ModelState::DAirWater},
    {4, 0, "Rain dissolution to water", &ModelState::DRainWater},
    {5, 0, "Rain dissolution to soil", &ModelState::DRainSoil},
    {7, 0, "Aerosol deposition to water (dry)", &ModelState::DAerosolDryWater},
    {8, 0, "Aerosol deposition to water (wet)", &ModelState::DAerosolWetWater},
    {9, 0, "Aerosol deposition to water (total)", &ModelState::DAerosolWater},
    {11, 0, "Aerosol deposition to soil (dry)", &ModelState::DAerosolDrySoil},
    {12, 0, "Aerosol deposition to soil (wet)", &ModelState::DAerosolWetSoil},
    {13, 0, "Aerosol deposition to soil (total)", &ModelState::DAerosolSoil},
    {15, 0, "Soil-water runoff (water)", &ModelState::DRunoffWater},
    {16, 0, "Soil-water runoff (solids)", &ModelState::DRunoffSolids},
    {0, 3, "Soil-air diffusion (air-phase)", &ModelState::DSoilAirPhase},
    {1, 3, "Soil-air diffusion (water-phase)", &ModelState::DSoilWaterPhase},
    {2, 3, "Soil-air diffusion (boundary layer)", &ModelState::DSoilBoundary},
    {3, 3, "Soil-air diffusion (overall)", &ModelState::DSoilAir},
    {5, 3, "Water-sediment diffusion", &ModelState::DWaterSedDiffusion},
    {6, 3, "Water-sediment deposition", &ModelState::DSedDeposition},
    {7, 3, "Sediment-water resuspension", &ModelState::DSedResuspension},
    {9, 3, "Cuticle diffusion", &ModelState::DCuticle},
    {10, 3, "Leaf boundary layer diffusion", &ModelState::DLeafBoundary},
    {11, 3, "Air-vegetation diffusion (overall)", &ModelState::DAirVegetation},
    {13, 3, "Dry particle deposition to vegetation", &ModelState::DDryParticleVeg},
    {14, 3, "Wet particle deposition to vegetation", &ModelState::DWetParticleVeg},
    {15, 3, "Aerosol-vegetation deposition (overall)", &ModelState::DAerosolVeg},
    {17, 3, "Rain dissolution to vegetation", &ModelState::DRainVeg},
};
}  // namespace

void frmResults::buildFugacityPage(QWidget* page)
{
    GrdFugacity = MakeGrid(page, "GrdFugacity", 0, 0);
    PlaceOnTab(GrdFugacity, SSTab1, {2400, 1680, 4455, 2535});
}

void frmResults::buildDValuePage(QWidget* page)
{
    GrdIndDVal = MakeGrid(page, "GrdIndDVal", 0, 0);
    // Placed higher and further left than the page first had it: the rows
    // and the longest process names show whole above the caption.
    PlaceOnTab(GrdIndDVal, SSTab1, {150, 400, 7920, 4300});
    // A borderless frame holds the units caption, so the caption can be moved as one piece below
    // the grid.
    Frame3 = new QFrame(page);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::NoFrame);
    PlaceOnTab(Frame3, SSTab1, {960, 4700, 3135, 255});
    Label2 = MakeControl<QLabel>(Frame3, "Label2", {120, 0, 3015, 255}, FormFont(8.25, true));
}

// Writes a 7-by-3 table: two header rows (quantity name, then unit) and one row per compartment,
// the scenario's fugacity or aquivalence beside VZ, which is not indexed by scenario.
void frmResults::LoadTabFugacity()
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    FlexGrid& grid = *GrdFugacity;

    grid.SetBackColour(palette().color(QPalette::Window));
    grid.SetRows(7);
    grid.SetCols(3);
    // The column widths sum to 4400 (2000 + 1200 + 1200), the width the grid is given.
    grid.SetColWidth(0, 2000);
    grid.SetColWidth(1, 1200);
    grid.SetColWidth(2, 1200);
    grid.SetWidth(4400);
    grid.AlignRight(1);
    grid.AlignRight(2);

    // An aquivalence is a concentration, so its unit is mol/m³.
    const bool aquivalence = IsAquivalence();
    grid.SetText(0, 1, aquivalence ? QStringLiteral("Aquivalence") : QStringLiteral("Fugacity"));
    grid.SetText(0, 2, QStringLiteral("VZ"));
    grid.SetText(1, 1, aquivalence ? Glyphed("mol/m", m.CubedSign) : QStringLiteral("Pa"));
    grid.SetText(1, 2, aquivalence ? Glyphed("(m", m.CubedSign, ")") : QStringLiteral("mol/Pa"));

    static const char* const labels[] = {"Air", "Water", "Soil", "Sediment", "Vegetation"};
    static constexpr int compartments[] = {Air, Water, Soil, Sediment, Vegetation};
    // compartments maps display order to the model's compartment indices, so row 2 + i shows
    // labels[i]; for i = 3 that is row 5, Sediment.
    for (int i = 0; i < 5; ++i) {
        const int row = 2 + i;
        const int c = compartments[i];
        grid.SetText(row, 0, QString::fromLatin1(labels[i]));
        grid.SetText(row, 1, Num(m.Fugacity[s][c]));
        grid.SetText(row, 2, Num(m.VZ[c]));
    }
}

// Fills the D-value page from DValueCells; none of these values is read through ScenarioIndex, so
// both scenarios show the same table.
void frmResults::LoadTabDValues()
{
    const ModelState& m = Model();
    FlexGrid& grid = *GrdIndDVal;

    grid.SetBackColour(palette().color(QPalette::Window));
    // Twenty rows cover the highest table row, 17; column 2 is an empty 500-wide gap between the
    // left and right label/value pairs.
    grid.SetRows(20);
    grid.SetCols(5);
    static constexpr int widths[] = {3000, 900, 500, 3000, 900};
    for (int col = 0; col < 5; ++col) {
        grid.SetColWidth(col, widths[col]);
    }
    // 8300 is the sum of the column widths: 3000 + 900 + 500 + 3000 + 900.
    grid.SetWidth(8300);
    grid.AlignRight(1);
    grid.AlignRight(4);

    for (const DValueCell& cell : DValueCells) {
        grid.SetText(cell.row, cell.col, QString::fromLatin1(cell.label));
        // The value cell reads the member through the pointer; the first entry writes DAirWaterAir
        // into row 0, column 1.
        grid.SetText(cell.row, cell.col + 1, Num(m.*cell.value));
    }

    SetBackColour(Label2, palette().color(QPalette::Window));
    Label2->setText(IsAquivalence() ? Glyphed("D Values are in units of m", m.CubedSign, "/h")
                                    : QStringLiteral("D Values are in units of mol/Pa.h"));
    // The caption's background would hide the grid's last line where the
    // rows reach down to it.
    PlaceOnTab(Frame3, SSTab1, {960, 4700, 3135, 255});
    // bottom() is the last pixel row inside the grid, so adding 1 gives the first row below it.
    const int gridBottom = GrdIndDVal->geometry().bottom() + 1;
    // Only ever moved down, and only as far as the grid's bottom; the horizontal position stays.
    if (Frame3->y() < gridBottom) {
        Frame3->move(Frame3->x(), gridBottom);
    }
}
