// The report's ENVIRONMENTAL PARAMETERS: temperature, dimensions, organic
// carbon and velocities, lipids and residence times, vegetation.
#include <array>
#include <optional>

#include "model/model.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

namespace {
// One cell of the dimensions table: a value (italic when entered) or "-".
struct Cell {
    // An empty value prints as a dash.
    std::optional<float> value;
    bool entered = false;
};

// No value, not entered.
constexpr Cell Dash{};
Cell Entered(float value) { return {value, true}; }
Cell Derived(float value) { return {value, false}; }

// The three cases are a dash, an italic entered number and an upright derived number.
void PrintCell(int column, const Cell& cell)
{
    if (!cell.value) {
        At(column, QStringLiteral("-"));
    } else if (cell.entered) {
        ItalicAt(column, Num(*cell.value));
    } else {
        At(column, Num(*cell.value));
    }
}

// The columns match the heads printed in PrintEnvProp: 30, 45, 60, 75 and 90.
void DimensionRow(const char* label, const Cell& area, const Cell& depth, const Cell& fraction, const Cell& volume,
                  const Cell& density)
{
    Label(QString::fromUtf8(label));
    PrintCell(30, area);
    PrintCell(45, depth);
    PrintCell(60, fraction);
    PrintCell(75, volume);
    PrintCell(90, density);
    End();
}

// Air and water have entered areas; the soil, sediment and vegetation areas are derived. Bulk rows
// have no volume fraction. Phase rows have only a fraction (entered where shown), a volume and a
// density.
void DimensionsTable(const ModelState& m)
{
    const auto& fraction = m.VolumeFraction;
    const auto& phaseVolume = m.PhaseVolume;
    const auto& phaseDensity = m.PhaseDensity;
    DimensionRow("Air:  Bulk", Entered(m.Area[Air]), Entered(m.Depth[Air]), Dash, Derived(m.Volume[Air]),
                 Derived(m.BulkDensity[Air]));
    DimensionRow("       Air Vapour", Dash, Dash, Dash, Derived(phaseVolume[Air][PhaseAir]),
                 Derived(phaseDensity[Air][PhaseAir]));
    DimensionRow("       Aerosol", Dash, Dash, Entered(fraction[Air][PhaseSolid]), Derived(phaseVolume[Air][PhaseSolid]),
                 Entered(phaseDensity[Air][PhaseSolid]));
    DimensionRow("Water: Bulk", Entered(m.Area[Water]), Entered(m.Depth[Water]), Dash, Derived(m.Volume[Water]),
                 Derived(m.BulkDensity[Water]));
    DimensionRow("       Water", Dash, Dash, Dash, Derived(phaseVolume[Water][PhaseWater]),
                 Derived(phaseDensity[Water][PhaseWater]));
    DimensionRow("       Susp. Particles", Dash, Dash, Entered(fraction[Water][PhaseSolid]),
                 Derived(phaseVolume[Water][PhaseSolid]), Entered(phaseDensity[Water][PhaseSolid]));
    DimensionRow("       Fish", Dash, Dash, Entered(fraction[Water][PhaseFish]), Derived(phaseVolume[Water][PhaseFish]),
                 Entered(phaseDensity[Water][PhaseFish]));
    DimensionRow("Soil: Bulk", Derived(m.Area[Soil]), Entered(m.Depth[Soil]), Dash, Derived(m.Volume[Soil]),
                 Derived(m.BulkDensity[Soil]));
    DimensionRow("       Air", Dash, Dash, Entered(fraction[Soil][PhaseAir]), Derived(phaseVolume[Soil][PhaseAir]),
                 Derived(phaseDensity[Soil][PhaseAir]));
    DimensionRow("       Water", Dash, Dash, Entered(fraction[Soil][PhaseWater]), Derived(phaseVolume[Soil][PhaseWater]),
                 Derived(phaseDensity[Soil][PhaseWater]));
    DimensionRow("       Solid", Dash, Dash, Entered(fraction[Soil][PhaseSolid]), Derived(phaseVolume[Soil][PhaseSolid]),
                 Entered(phaseDensity[Soil][PhaseSolid]));
    DimensionRow("Sediment: Bulk", Derived(m.Area[Sediment]), Entered(m.Depth[Sediment]), Dash,
                 Derived(m.Volume[Sediment]), Derived(m.BulkDensity[Sediment]));
    DimensionRow("       Water", Dash, Dash, Entered(fraction[Sediment][PhaseWater]),
                 Derived(phaseVolume[Sediment][PhaseWater]), Derived(phaseDensity[Sediment][PhaseWater]));
    DimensionRow("       Solid", Dash, Dash, Entered(fraction[Sediment][PhaseSolid]),
                 Derived(phaseVolume[Sediment][PhaseSolid]), Entered(phaseDensity[Sediment][PhaseSolid]));
    // The vegetation bulk density is entered and it has no depth.
    DimensionRow("Vegetation: Bulk", Derived(m.Area[Vegetation]), Dash, Dash, Derived(m.Volume[Vegetation]),
                 Entered(m.BulkDensity[Vegetation]));
}

// A row of the lower tables: its label at column 10, the entered value at 35.
void SubRow(const char* label, float entered)
{
    // The line is started but not ended: the caller adds the right-hand cells and calls End.
    Margin();
    At(10, QString::fromUtf8(label));
    ItalicAt(35, Num(entered));
}
}  // namespace

void frmPrint::PrintEnvProp()
{
    const ModelState& m = Model();
    MainTitle(QStringLiteral("ENVIRONMENTAL PARAMETERS"));
    Empty();

    // Worked in double, then narrowed: 25 °C gives 298.15 K.
    const float kelvin = static_cast<float>(double(m.EnvTempC) + 273.15);
    Label(QStringLiteral("Environment Temperature"));
    ItalicAt(40, Plain(m.EnvTempC) + QStringLiteral(" ") + Degree() + QStringLiteral("C"));
    At(55, Plain(kelvin) + QStringLiteral(" K"));
    End();
    Empty();

    Heading(QStringLiteral("Dimensions"));
    Margin();
    At(30, QStringLiteral("Area"));
    At(45, QStringLiteral("Depth"));
    At(60, QStringLiteral("Volume"));
    At(75, QStringLiteral("Volume"));
    At(90, QStringLiteral("Density"));
    End();
    Margin();
    At(30, QStringLiteral("m") + Squared());
    At(45, QStringLiteral("m"));
    At(60, QStringLiteral("Fraction"));
    At(75, QStringLiteral("m") + Cubed());
    At(90, QStringLiteral("kg/m") + Cubed());
    End();
    DimensionsTable(m);
    Label(QStringLiteral("  Area fraction of vegetation in soil"));
    ItalicAt(50, Num(m.VegetationAreaFraction));
    End();
    Empty();

    Heading(QStringLiteral("Organic & Advection Parameters"));
    Empty();
    Label(QStringLiteral("Organic Carbon (g/g)"));
    At(55, QStringLiteral("Velocity"));
    At(85, QStringLiteral("km/h"));
    End();
    // Each organic-carbon row shares its line with a velocity cell at 60 and 85.
    SubRow("Suspended Particles", m.OrganicCarbon[5]);
    At(60, QStringLiteral("Wind"));
    ItalicAt(85, Num(m.Velocity[1]));
    End();
    SubRow("Soil Solids", m.OrganicCarbon[3]);
    At(60, QStringLiteral("Water"));
    ItalicAt(85, Num(m.Velocity[2]));
    End();
    SubRow("Sediment Solids", m.OrganicCarbon[4]);
    // The sediment row has nothing on the right, so it is ended at once.
    End();
    Empty();

    Label(QStringLiteral("Lipid  (g/g)"));
    At(55, QStringLiteral("Advective Residence Time"));
    At(85, QStringLiteral("hours"));
    At(100, QStringLiteral("days"));
    End();
    // The lipid rows share their lines with the residence times in hours at 85 and days at 100.
    SubRow("Fish", m.FishLipid);
    At(60, QStringLiteral("Air"));
    At(85, Num(m.AdvResidenceTime[Air]));
    At(100, Num(m.AdvResidenceTimeDays[Air]));
    End();
    SubRow("Vegetation", m.VegetationLipid);
    At(60, QStringLiteral("Water"));
    At(85, Num(m.AdvResidenceTime[Water]));
    At(100, Num(m.AdvResidenceTimeDays[Water]));
    End();
    Empty();

    Line(QStringLiteral("Vegetation"));
    SubRow("Biomass", m.Biomass);
    // The unit follows the value on the same line, after SubRow's italic number.
    Item(QStringLiteral(" kg/m") + Squared());
    End();
    SubRow("Leaf Area Index", m.LeafAreaIndex);
    Item(QStringLiteral(" m") + Squared() + QStringLiteral("/m") + Squared());
    End();
}
