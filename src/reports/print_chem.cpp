// The report's CHEMICAL PARAMETERS: the common head, then the layout of the
// chemical's type, ending with its half-life table.
#include <array>

#include "model/model.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

namespace {
// One row of both half-life tables; labelColumn also marks the row's half-life and activation
// energy as entered.
struct HalfLifeRow {
    const char* label;
    int labelColumn;  // 10: an entered value; 15: a copy of the row above
    Compartment k;
};

// Printed in this order; rows at column 15 stand indented under the row above.
constexpr std::array<HalfLifeRow, 8> HalfLifeRows = {{
    {"In Air (gaseous)", 10, Air},
    {"In Aerosol", 15, Aerosol},
    {"In Water (no sus. part.)", 10, Water},
    {"In Suspended Particles", 15, SuspendedParticles},
    {"In Fish", 15, Fish},
    {"In Bulk Soil", 10, Soil},
    {"In Bulk Sediment", 10, Sediment},
    {"In Vegetation", 10, Vegetation},
}};

// A value at its column, italic when it was entered.
void Value(int column, const QString& text, bool entered)
{
    // Italic marks an entered value, upright a derived one.
    if (entered) {
        ItalicAt(column, text);
    } else {
        At(column, text);
    }
}

// The block common to every chemical type; its entered values sit at column 39, derived ones at
// 65.
void Head(const ModelState& m)
{
    MainTitle(QStringLiteral("CHEMICAL PARAMETERS"));
    Empty();
    Heading(QStringLiteral("Chemical Properties"));
    Empty();
    Label(QStringLiteral("Chemical Type "));
    ItalicAt(39, NumberItem(m.ChemType));
    End();
    Label(QStringLiteral("Molar Mass"));
    ItalicAt(39, Plain(m.MolarMass) + QStringLiteral(" g/mol"));
    End();
    Label(QStringLiteral("Data Temperature"));
    ItalicAt(39, Plain(m.DataTempC) + QStringLiteral(" ") + Degree() + QStringLiteral("C"));
    At(65, Plain(m.DataTempK) + QStringLiteral(" K"));
    End();
}

void Type1Properties(const ModelState& m)
{
    Label(QStringLiteral("Water Solubility"));
    ItalicAt(39, Num(m.WaterSolubility) + QStringLiteral("  g/m") + Cubed());
    At(65, Num(m.MolarSolubility) + QStringLiteral("  mol/m") + Cubed());
    End();
    Label(QStringLiteral("Vapour Pressure"));
    ItalicAt(39, Num(m.VapourPressure) + QStringLiteral("  Pa"));
    // The note takes two lines in the right-hand column, the second with nothing at the left.
    At(65, QStringLiteral("The Vapour Pressure is that of the chemical in the state "));
    End();
    At(65, QStringLiteral("(solid or liquid) corresponding to the data temperature."));
    End();
    At(10, QStringLiteral("Melting Point"));
    ItalicAt(49, Plain(m.MeltingPoint) + QStringLiteral("  ") + Degree() + QStringLiteral("C"));
    End();
    At(10, QStringLiteral("Fugacity Ratio     "));
    At(49, Num(m.FugacityRatio));
    End();
    At(10, QStringLiteral("Sub-cooled Liquid Vapour Pressure"));
    At(49, Num(m.LiquidVapourPressure) + QStringLiteral("  Pa"));
    End();
    Empty();
    Label(QStringLiteral("Henry's Law Constant"));
    At(39, Num(m.HenryConstant) + QStringLiteral("  Pa.m") + Cubed() + QStringLiteral("/mol"));
    End();
    Empty();

    // The column heads over the Kow and Kaw rows: the enthalpy at 65 (italic, entered) and the
    // adjusted value at 90.
    At(65, QStringLiteral("Enthalpy"));
    At(90, QStringLiteral("Adjusted"));
    End();
    Label(QStringLiteral("Log Kow     "));
    ItalicAt(39, Num(m.LogKow));
    At(90, Num(m.LogKowAdjusted));
    End();
    Label(QStringLiteral("Kow"));
    At(39, Num(m.Kow));
    ItalicAt(65, Plain(m.EnthalpyKow) + QStringLiteral("  kJ/mol"));
    At(90, Num(m.KowAdjusted));
    End();
    Label(QStringLiteral("Log Kaw"));
    At(39, Num(m.LogKaw));
    At(90, Num(m.LogKawAdjusted));
    End();
    Label(QStringLiteral("Kaw"));
    At(39, Num(m.Kaw));
    ItalicAt(65, Plain(m.EnthalpyKaw) + QStringLiteral("  kJ/mol"));
    At(90, Num(m.KawAdjusted));
    End();
    Empty(2);

    Heading(QStringLiteral("Partition Coefficients"));
    Empty();
    At(47, QStringLiteral("Dimensionless"));
    At(70, QStringLiteral("L/kg"));
    End();
    // Dimensionless at 47 and L/kg at 70, all upright: in this layout none of these values is
    // entered.
    const auto row = [](const char* label, const QString& dimensionless, const QString& perKg) {
        Label(QString::fromUtf8(label));
        At(47, dimensionless);
        At(70, perKg);
        End();
    };
    // A dash where a coefficient has no value in that unit.
    const QString none = QStringLiteral("-");
    row("Organic Carbon-Water (Koc)", none, Num(m.Koc));
    row("Soil Solids-Water", Num(m.KSoilWater), Num(m.KdSoil));
    row("Sediment Solids-Water", Num(m.KSedimentWater), Num(m.KdSediment));
    row("Suspended Particles-Water", Num(m.KParticlesWater), Num(m.KdParticles));
    row("Fish-Water (Kfw)", Num(m.FishKow), Num(m.KdFish));
    row("Aerosol-Air", Num(m.KAerosolAir), none);
    Empty(2);

    Heading(QStringLiteral("Half-lives"));
    At(65, QStringLiteral("Reaction Rate"));
    At(85, QStringLiteral("Activation"));
    At(100, QStringLiteral("Adjusted Reaction"));
    End();
    At(40, QStringLiteral("Reaction Half-life"));
    At(65, QStringLiteral("Constant"));
    At(85, QStringLiteral("Energy"));
    At(100, QStringLiteral("Rate Constant"));
    End();
    At(40, QStringLiteral("h"));
    At(52, QStringLiteral("d"));
    At(65, QStringLiteral("1/h"));
    At(85, QStringLiteral("kJ/mol"));
    At(100, QStringLiteral("1/h"));
    End();
    for (const HalfLifeRow& r : HalfLifeRows) {
        // For example, "In Air (gaseous)" at 10 gets an italic half-life and activation energy,
        // while "In Aerosol" at 15 gets them upright.
        const bool entered = r.labelColumn == 10;
        At(r.labelColumn, QString::fromUtf8(r.label));
        Value(40, Num(m.HalfLife[r.k]), entered);
        At(52, Num(m.HalfLifeDays[r.k]));
        At(65, Num(m.RateConst[r.k]));
        Value(85, Num(m.ActivationEnergy[r.k]), entered);
        At(100, Num(m.RateConstAdjusted[r.k]));
        End();
    }
}

// The 12 pt title of the type-2 and type-3 layouts: the line ends at 10 pt.
void ShortTitle(const QString& text)
{
    // The title is set at 12 pt and the size goes back to body before End, so the next line starts
    // at 10 pt.
    Size(TitlePoints);
    Label(text);
    Size(BodyPoints);
    End();
}

void Type2Coefficients(const ModelState& m)
{
    ShortTitle(QStringLiteral("Partition Coefficients"));
    At(47, QStringLiteral("Dimensionless"));
    At(70, QStringLiteral("L/kg"));
    End();
    const QString none = QStringLiteral("-");
    // Each row has one entered value: the dimensionless one, or the one in L/kg.
    const auto row = [](const char* label, const QString& dimensionless, bool dimensionlessEntered,
                        const QString& perKg) {
        Label(QString::fromUtf8(label));
        Value(47, dimensionless, dimensionlessEntered);
        Value(70, perKg, !dimensionlessEntered);
        End();
    };
    // Kaw is entered dimensionless, and its L/kg cell prints an upright dash.
    row("Air-Water (Kaw)", Num(m.KAirWater), true, none);
    row("Soil Solids-Water", Num(m.KSoilWater), false, Num(m.KdSoil));
    row("Sediment Solids-Water", Num(m.KSedimentWater), false, Num(m.KdSediment));
    row("Suspended Particles-Water", Num(m.KParticlesWater), false, Num(m.KdParticles));
    row("Fish-Water (Kfw)", Num(m.KFishWater), false, Num(m.KdFish));
    row("Aerosol-Water", Num(m.KAerosolWater), true, none);
    row("Vegetation-Water", Num(m.KVegetationWater), true, none);
    Empty();
}

void Type3Coefficients(const ModelState& m)
{
    ShortTitle(QStringLiteral("Partition Coefficients"));
    At(40, QStringLiteral("Dimensionless"));
    End();
    // Every type-3 coefficient is entered, so each prints in italic.
    const auto row = [](const char* label, double value) {
        Label(QString::fromUtf8(label));
        ItalicAt(40, Num(value));
        End();
    };
    row("Water-Air", m.KWaterAir);
    row("Soil Solids-Air", m.KSoilAir);
    row("Sediment Solids-Air", m.KSedimentAir);
    row("Suspended Particles-Air", m.KParticlesAir);
    row("Fish-Air", m.KFishAir);
    row("Aerosol-Air", m.KAerosolAir);
    row("Vegetation-Air", m.KVegetationAir);
    Empty();
}

// The type-2 and type-3 half-life table has columns at 40, 55 and 70. Its rate column shows the
// adjusted rate constant, and it has no activation energy.
void ShortHalfLifeTable(const ModelState& m)
{
    ShortTitle(QStringLiteral("Half-lives"));
    At(70, QStringLiteral("Reaction Rate"));
    End();
    At(40, QStringLiteral("Reaction Half-life"));
    At(70, QStringLiteral("Constant"));
    End();
    At(40, QStringLiteral("hours"));
    At(55, QStringLiteral("days"));
    At(70, QStringLiteral("1/h"));
    End();
    for (const HalfLifeRow& r : HalfLifeRows) {
        At(r.labelColumn, QString::fromUtf8(r.label));
        // Only rows at column 10 get an italic half-life.
        Value(40, Num(m.HalfLife[r.k]), r.labelColumn == 10);
        At(55, Num(m.HalfLifeDays[r.k]));
        At(70, Num(m.RateConstAdjusted[r.k]));
        End();
    }
}
}  // namespace

void frmPrint::PrintChem()
{
    const ModelState& m = Model();
    Head(m);
    // Type 1 has the full layout; any value other than 1 or 2 takes the type-3 layout.
    if (m.ChemType == 1) {
        Type1Properties(m);
    } else if (m.ChemType == 2) {
        Type2Coefficients(m);
        ShortHalfLifeTable(m);
    } else {
        Type3Coefficients(m);
        ShortHalfLifeTable(m);
    }
}
