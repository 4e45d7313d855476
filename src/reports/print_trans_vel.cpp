// The report's transport velocities, the cuticle values, scavenging and rain
// interception.
#include <array>

#include "model/model.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

namespace {
// In the order of the environment window and the table.
constexpr std::array<const char*, 14> VelocityLabels = {
    "",
    "Air side air-water MTC",
    "Water side air-water MTC",
    "Rain rate",
    "Aerosol dry deposition velocity",
    "Soil air phase diffusion MTC",
    "Soil water phase diffusion MTC",
    "Soil air boundary layer MTC",
    "Sediment-water MTC",
    "Sediment deposition velocity",
    "Sediment resuspension velocity",
    "Soil water runoff rate",
    "Soil solids runoff rate",
    "Leaf-air boundary layer MTC",
};
}  // namespace

// Prints transport velocities 1 to 13 in m/hour (italic, as entered) and m/year, then the cuticle
// values, the scavenging ratio and rain interception.
void frmPrint::PrintTransVel()
{
    const ModelState& m = Model();
    Heading(QStringLiteral("Transport Velocities"));
    Margin();
    At(47, QStringLiteral("m/hour"));
    At(65, QStringLiteral("m/year"));
    End();
    // Starts at 1 because entry 0 has an empty label; labels and TransportVelocity share the same
    // index.
    for (std::size_t k = 1; k < VelocityLabels.size(); ++k) {
        Label(QString::fromUtf8(VelocityLabels[k]));
        ItalicAt(47, Num(m.TransportVelocity[k]));
        At(65, Num(m.TransportVelocityYear[k]));
        End();
    }
    // Printed upright, so it is not marked as an input, unlike the velocities above it.
    Label(QStringLiteral("Vegetation cuticle MTC"));
    At(47, Num(m.CuticleMTC));
    End();
    Label(QStringLiteral("     Cuticle permeance"));
    // Column 55 with the unit inside the text, like the two ratios printed below it.
    At(55, Num(m.CuticlePermeance) + QStringLiteral(" m/s"));
    End();
    Empty();
    Label(QStringLiteral("Scavenging ratio (unitless)"));
    ItalicAt(55, Num(m.ScavengingRatio));
    End();
    Label(QStringLiteral("Fraction of rain intercepted by vegetation"));
    ItalicAt(55, Num(m.RainInterception));
    End();
}
