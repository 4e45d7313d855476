// The report's first result block of a scenario: its title and summary
// (travel distances, persistence, hops, stickiness, totals).
#include "model/model.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

namespace {
// Prints a label at the margin and one value at the given column, then closes the line.
void ValueLine(const char* label, int column, const QString& value)
{
    Label(QString::fromUtf8(label));
    At(column, value);
    End();
}

// Shared by both summaries: hours at column 25 and days at column 45, on one line.
void PersistenceLine(const ModelState& m, int s)
{
    Label(QStringLiteral("Persistence"));
    At(25, Num(m.PersistenceHours[s]) + QStringLiteral(" hours"));
    At(45, Num(m.PersistenceDays[s]) + QStringLiteral(" days"));
    End();
}

// Prints the overall travel distance, then route entries 1 (over water) and 2 (over land) indented
// to column 12. Route entry 0 is not printed.
void AirSummary(const ModelState& m, int s)
{
    Line(QStringLiteral("Long-Range Transport in Air"));
    At(10, Num(m.TravelDistance[s]) + QStringLiteral(" km  (overall)"));
    End();
    At(12, Num(m.TravelDistanceRoute[s][1]) + QStringLiteral(" km over water"));
    End();
    At(12, Num(m.TravelDistanceRoute[s][2]) + QStringLiteral(" km over land"));
    End();
    Empty();
    PersistenceLine(m, s);
    Empty();
    // Only the emission to air has hops.
    ValueLine("Average Number of Hops", 40, Num(m.AverageHops[EmitToAir]));
    Empty();
    Line(QStringLiteral("Stickiness with respect to Air"));
    ValueLine("   Water:", 25, Num(m.Stickiness[s][Water]));
    ValueLine("   Soil:", 25, Num(m.Stickiness[s][Soil]));
    ValueLine("   Vegetation:", 25, Num(m.Stickiness[s][Vegetation]));
}

// The water summary has no route split and no hops. Its stickiness is listed against air and
// sediment instead.
void WaterSummary(const ModelState& m, int s)
{
    Line(QStringLiteral("Long-Range Transport in River Water"));
    At(10, Num(m.TravelDistance[s]) + QStringLiteral(" km  (overall)"));
    End();
    Empty();
    PersistenceLine(m, s);
    Empty();
    Line(QStringLiteral(" Stickiness with respect to Water"));
    ValueLine("   Air:", 25, Num(m.Stickiness[s][Air]));
    ValueLine("   Sediment:", 25, Num(m.Stickiness[s][Sediment]));
}
}  // namespace

// Only s == EmitToAir gets the air title and air summary. Any other scenario index is printed as
// emission to water. The totals follow, with kg at column 51 and mol at column 73.
void frmPrint::PrintMassBalance()
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    MainTitle(s == EmitToAir ? QStringLiteral("Emission to Air") : QStringLiteral("Emission to Water"));
    Empty();
    Heading(QStringLiteral("Summary"));
    Empty();
    if (s == EmitToAir) {
        AirSummary(m, s);
    } else {
        WaterSummary(m, s);
    }
    Empty();

    Label(QStringLiteral("Total Chemical Input"));
    At(51, Num(m.TotalInputKg[s]) + QStringLiteral(" kg/h"));
    At(73, Num(m.TotalInputMol[s]) + QStringLiteral(" mol/h"));
    End();
    // TotalVZ has no scenario index, so this line is the same on both emission pages.
    Label(m.ChemType == 2 ? QStringLiteral("Total of VZ Products (m") + Cubed() + QStringLiteral(")")
                          : QStringLiteral("Total of VZ Products (mol/Pa)"));
    At(51, Num(m.TotalVZ));
    End();
    Label(QStringLiteral("Total Amount of Chemical in System"));
    At(51, Num(m.TotalAmountKg[s]) + QStringLiteral(" kg"));
    At(73, Num(m.TotalAmountMol[s]) + QStringLiteral(" moles"));
    End();
}
