// The report's fugacity table of a scenario (aquivalence for a chemical
// given by partition coefficients against water), with the VZ products.
#include <array>

#include "model/model.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

namespace {
struct FugacityRow {
    const char* label;
    Compartment c;
};

constexpr std::array<FugacityRow, 5> Rows = {{
    {"Air", Air},
    {"Water", Water},
    {"Soil", Soil},
    {"Sediment", Sediment},
    {"Vegetation", Vegetation},
}};
}  // namespace

void frmPrint::PrintFugacity()
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    const bool aquivalence = m.ChemType == 2;
    const QString name = aquivalence ? QStringLiteral("Aquivalence") : QStringLiteral("Fugacity");
    Heading(name);
    Empty();
    At(40, name);
    At(61, QStringLiteral(" VZ"));
    End();
    // An aquivalence is a concentration: mol/m3.
    At(40, aquivalence ? QStringLiteral("mol/m") + Cubed() : QStringLiteral("Pa"));
    At(61, aquivalence ? QStringLiteral("m") + Cubed() : QStringLiteral("mol/Pa"));
    End();
    for (const FugacityRow& row : Rows) {
        Label(QString::fromUtf8(row.label));
        At(40, Num(m.Fugacity[s][row.c]));
        At(61, Num(m.VZ[row.c]));
        End();
    }
}
