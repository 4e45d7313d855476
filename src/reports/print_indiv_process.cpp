// The report's RESULTS title and the individual process D values, which do
// not depend on the emission scenario.
#include <vector>

#include "model/model.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

namespace {
// Pairs a printed label with a pointer to a float member of ModelState, so one loop can read any D
// value as m.*value without a case per row.
struct DRow {
    const char* label;
    float ModelState::*value;
};

using DGroup = std::vector<DRow>;

// Groups of rows; the printout puts a blank line between each group and the next. Rows within a
// group print in table order.
const std::vector<DGroup>& DGroups()
{
    // A function-local static, built on the first call and kept afterwards; every call returns a
    // reference to the same table.
    static const std::vector<DGroup> groups = {
        {{"Air-water diffusion (air-side)", &ModelState::DAirWaterAir},
         {"Air-water diffusion (water-side)", &ModelState::DAirWaterWater},
         {"Air-water diffusion (overall)", &ModelState::DAirWater}},
        {{"Rain dissolution to water", &ModelState::DRainWater},
         {"Rain dissolution to soil", &ModelState::DRainSoil}},
        {{"Aerosol deposition to water (dry)", &ModelState::DAerosolDryWater},
         {"Aerosol deposition to water (wet)", &ModelState::DAerosolWetWater},
         {"Aerosol deposition to water (total)", &ModelState::DAerosolWater}},
        {{"Aerosol deposition to soil (dry)", &ModelState::DAerosolDrySoil},
         {"Aerosol deposition to soil (wet)", &ModelState::DAerosolWetSoil},
         {"Aerosol deposition to soil (total)", &ModelState::DAerosolSoil}},
        {{"Soil to water runoff (water)", &ModelState::DRunoffWater},
         {"Soil to water runoff (solids)", &ModelState::DRunoffSolids}},
        {{"Soil-air diffusion (air-phase)", &ModelState::DSoilAirPhase},
         {"Soil-air diffusion (water-phase)", &ModelState::DSoilWaterPhase},
         {"Soil-air diffusion (boundary layer)", &ModelState::DSoilBoundary},
         {"Soil-air diffusion(overall)", &ModelState::DSoilAir}},
        {{"Water-sediment diffusion", &ModelState::DWaterSedDiffusion},
         {"Water to sediment deposition", &ModelState::DSedDeposition},
         {"Sediment to water resuspension", &ModelState::DSedResuspension}},
        {{"Cuticle diffusion", &ModelState::DCuticle},
         {"Leaf boundary Layer diffision", &ModelState::DLeafBoundary},
         {"Air-vegetation diffusion (overall)", &ModelState::DAirVegetation}},
        {{"Dry particle deposition to vegetation", &ModelState::DDryParticleVeg},
         {"Wet particle deposition to vegetation", &ModelState::DWetParticleVeg},
         {"Aerosol-vegetation deposition (overall)", &ModelState::DAerosolVeg}},
        {{"Rain dissolution to vegetation", &ModelState::DRainVeg}},
    };
    return groups;
}
}  // namespace

// The D values are read straight from the model state with no scenario index, as the printed note
// says. Each value is printed in column 50 under the unit line.
void frmPrint::PrintIndivProcess()
{
    const ModelState& m = Model();
    MainTitle(QStringLiteral("RESULTS"));
    Empty();
    Heading(QStringLiteral("Individual Process D Values"));
    Empty();
    Line(QStringLiteral("These values remain constant regardless of emission "));
    Line(QStringLiteral("scenarios and depend only on the chemical and the "));
    Line(QStringLiteral("environnment selected."));
    Empty();
    // The unit gets a line of its own, in the same column 50 as the values below it.
    At(50, DValueUnit());
    End();
    const auto& groups = DGroups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const DRow& row : groups[g]) {
            Label(QString::fromUtf8(row.label));
            At(50, Num(m.*row.value));
            End();
        }
        // Blank lines go only between groups. With 10 groups that makes 9 blank lines, and none
        // after the last group, so the section ends on the rain-to-vegetation row.
        if (g + 1 < groups.size()) {
            Empty();
        }
    }
}
