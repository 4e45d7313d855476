// The results window's "Intermedia Transport" page: half-time, equivalent
// flow, D value and rate of transport of the nine intermedia links.
#include <QGroupBox>
#include <QTabWidget>

#include "model/model.h"
#include "output_views/display_text.h"
#include "output_views/flex_grid.h"
#include "output_views/frmResults.h"
#include "output_views/tab_pages.h"

using namespace output_text;

namespace {
// from and to index the per-link matrices as [from][to], so "Air to water" reads [Air][Water].
struct LinkRow {
    const char* label;
    int from;
    int to;
};

// The nine links fill grid rows 3 to 11; row 12 of the 13 rows is never written here.
const LinkRow LinkRows[] = {
    {"Air to water", Air, Water},         {"Air to soil", Air, Soil},
    {"Air to vegetation", Air, Vegetation}, {"Water to air", Water, Air},
    {"Water to sediment", Water, Sediment}, {"Soil to air", Soil, Air},
    {"Soil to water", Soil, Water},       {"Sediment to water", Sediment, Water},
    {"Vegetation to air", Vegetation, Air},
};
// Rows 0 and 1 carry two-line heads such as "Rates of" over "Transport", and row 2 their units.
constexpr int FirstLinkRow = 3;
constexpr int UnitRow = 2;
}  // namespace

// Builds the grid and two unit frames, placed in twips relative to the tab control. optIMunits2
// picks the half-time unit and optIMUnits1 the rate unit, each by index 0 or 1.
void frmResults::buildTransportPage(QWidget* page)
{
    grdIntermedia = MakeGrid(page, "grdIntermedia", 0, 0);
    PlaceOnTab(grdIntermedia, SSTab1, {1320, 960, 6585, 3180});
    frIMUnits2 = new QGroupBox(page);
    frIMUnits2->setObjectName(QStringLiteral("frIMUnits2"));
    PlaceOnTab(frIMUnits2, SSTab1, {3600, 4050, 975, 705});
    optIMunits2[0] = MakeOption(frIMUnits2, "optIMunits2", 0, QStringLiteral("hours"), {120, 120, 735, 255});
    optIMunits2[1] = MakeOption(frIMUnits2, "optIMunits2", 1, QStringLiteral("days"), {120, 360, 735, 255});
    fmIMUnits1 = new QGroupBox(page);
    fmIMUnits1->setObjectName(QStringLiteral("fmIMUnits1"));
    PlaceOnTab(fmIMUnits1, SSTab1, {7320, 4050, 945, 705});
    optIMUnits1[0] = MakeOption(fmIMUnits1, "optIMUnits1", 0, QStringLiteral("mol/h"), {120, 120, 800, 255});
    optIMUnits1[1] = MakeOption(fmIMUnits1, "optIMUnits1", 1, QStringLiteral("kg/h"), {120, 360, 735, 255});
}

// Equivalent flows and D values depend only on the link, so they are written once per fill.
// Half-times and rates go through the routines the option clicks use. The widths sum to 6900, the
// grid width set below.
void frmResults::LoadTabInterTrans()
{
    const ModelState& m = Model();
    FlexGrid& grid = *grdIntermedia;

    grid.SetBackColour(palette().color(QPalette::Window));
    grid.SetRows(13);
    grid.SetCols(5);
    static constexpr int widths[] = {2000, 1200, 1300, 1200, 1200};
    for (int col = 0; col < 5; ++col) {
        grid.SetColWidth(col, widths[col]);
    }
    grid.SetWidth(6900);
    for (int col = 1; col <= 4; ++col) {
        grid.AlignRight(col);
    }

    grid.SetText(0, 4, QStringLiteral("Rates of"));
    grid.SetText(1, 1, QStringLiteral("Half-Times"));
    grid.SetText(1, 2, QStringLiteral("Equiv. Flows"));
    grid.SetText(1, 3, QStringLiteral("D Values"));
    grid.SetText(1, 4, QStringLiteral("Transport"));
    grid.SetText(UnitRow, 2, Glyphed(" m ", m.CubedSign, "/h"));
    grid.SetText(UnitRow, 3, IsAquivalence() ? Glyphed("m", m.CubedSign, "/h") : QStringLiteral("mol/Pa.h"));

    int row = FirstLinkRow;
    for (const LinkRow& link : LinkRows) {
        grid.SetText(row, 0, QString::fromLatin1(link.label));
        grid.SetText(row, 2, Num(m.EquivalentFlow[link.from][link.to]));
        grid.SetText(row, 3, Num(m.DMatrix[link.from][link.to]));
        ++row;
    }

    // The fill's unit texts differ from the handler's only in leading blanks.
    const int time = SelectedOption(optIMunits2);
    if (time >= 0) {
        writeTransportHalfTimes(time, time == 0 ? QStringLiteral("hours") : QStringLiteral("days"));
    }
    const int rate = SelectedOption(optIMUnits1);
    if (rate >= 0) {
        writeTransportRates(rate);
    }
}

void frmResults::optIMunits2_Click(int Index)
{
    if (Index == 0) {
        writeTransportHalfTimes(0, QStringLiteral(" hours"));
    } else if (Index == 1) {
        writeTransportHalfTimes(1, QStringLiteral("  days"));
    }
}

void frmResults::optIMUnits1_Click(int Index)
{
    if (Index == 0 || Index == 1) {
        writeTransportRates(Index);
    }
}

// The unit text is written as given into row 2. Index 0 reads TransferHalfTime and any other index
// TransferHalfTimeDays.
void frmResults::writeTransportHalfTimes(int Index, const QString& unitText)
{
    const ModelState& m = Model();
    FlexGrid& grid = *grdIntermedia;
    grid.SetText(UnitRow, 1, unitText);
    int row = FirstLinkRow;
    for (const LinkRow& link : LinkRows) {
        grid.SetText(row++, 1, Index == 0 ? Num(m.TransferHalfTime[link.from][link.to])
                                          : Num(m.TransferHalfTimeDays[link.from][link.to]));
    }
}

// Rates depend on the scenario as well as the link. Index 0 reads the mol/h matrix and any other
// index the kg/h matrix.
void frmResults::writeTransportRates(int Index)
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    FlexGrid& grid = *grdIntermedia;
    grid.SetText(UnitRow, 4, Index == 0 ? QStringLiteral("mol/h") : QStringLiteral("kg/h"));
    int row = FirstLinkRow;
    for (const LinkRow& link : LinkRows) {
        grid.SetText(row++, 4, Index == 0 ? Num(m.TransferRateMol[s][link.from][link.to])
                                          : Num(m.TransferRateKg[s][link.from][link.to]));
    }
}
