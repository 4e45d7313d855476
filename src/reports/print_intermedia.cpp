// The report's intermedia transport table of a scenario: half-time,
// equivalent flow, D value and rate of the nine links between compartments.
#include <array>

#include "model/model.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

namespace {
// A link's two compartments index the [from][to] matrices directly, after conversion to int.
struct Link {
    const char* label;
    Compartment from;
    Compartment to;
};

constexpr std::array<Link, 9> Links = {{
    {"Air to water", Air, Water},
    {"Air to soil", Air, Soil},
    {"Air to vegetation", Air, Vegetation},
    {"Water to air", Water, Air},
    {"Water to sediment", Water, Sediment},
    {"Soil to air", Soil, Air},
    {"Soil to water", Soil, Water},
    {"Sediment to water", Sediment, Water},
    {"Vegetation to air", Vegetation, Air},
}};
}  // namespace

// Each link row prints six values at columns 32 to 102, 14 apart. The header has five titles over
// six unit cells, because "Rate of Transport" spans both the kg/h and the mol/h columns.
void frmPrint::PrintIntermedia()
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    Heading(QStringLiteral("Intermedia Transport"));
    Empty();
    At(32, QStringLiteral("Half-Time"));
    At(46, QStringLiteral("Half-Time"));
    At(60, QStringLiteral("Equiv. Flow"));
    At(74, QStringLiteral("D Value"));
    At(88, QStringLiteral("Rate of Transport"));
    End();
    At(32, QStringLiteral("hours"));
    At(46, QStringLiteral("days"));
    At(60, QStringLiteral("m") + Cubed() + QStringLiteral("/h"));
    // This is the same choice DValueUnit makes, except that here the type-2 text is padded with
    // two leading blanks.
    At(74, m.ChemType == 2 ? QStringLiteral("  m") + Cubed() + QStringLiteral("/h") : QStringLiteral("mol/Pa.h"));
    At(88, QStringLiteral("kg/h"));
    At(102, QStringLiteral("mol/h"));
    End();
    for (const Link& link : Links) {
        const int f = link.from;
        const int t = link.to;
        Label(QString::fromUtf8(link.label));
        // Half-times, flows and D values are indexed only by link. The two rate columns also take
        // the scenario s, so they are the only columns that differ between the emission pages.
        At(32, Num(m.TransferHalfTime[f][t]));
        // Held as text; printed by the number it spells.
        At(46, Num(std::string_view(m.TransferHalfTimeDays[f][t])));
        At(60, Num(m.EquivalentFlow[f][t]));
        At(74, Num(m.DMatrix[f][t]));
        At(88, Num(m.TransferRateKg[s][f][t]));
        At(102, Num(m.TransferRateMol[s][f][t]));
        End();
    }
}
