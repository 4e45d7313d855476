// Process D values and the intermedia D values of the nine links.
#include <cmath>

#include "model/step_math.h"
#include "model/steps.h"

namespace {
// log10 Kow for the cuticle correlations. Types 2 and 3 have no Kow of their
// own: the one implied by their vegetation coefficient serves, so that no
// result depends on an earlier run; 0 where it cannot be formed.
double CuticleLogKow(const ModelState& m, const StepMath& s)
{
    double ratio = 0;
    if (m.ChemType == 1) {
        return m.LogKowAdjusted;
    }
    if (m.ChemType == 2) {
        if (m.VegetationLipid == 0) {
            return 0;
        }
        // Type 2's Kow is implied as the vegetation-water coefficient over the lipid fraction. For
        // example, 500 over 0.01 gives 50000, so log Kow is about 4.7.
        ratio = m.KVegetationWater / double(m.VegetationLipid);
    } else if (m.ChemType == 3) {
        const double divisor = m.KWaterAir * double(m.VegetationLipid);
        if (divisor == 0) {
            return 0;
        }
        // Type 3 divides the vegetation-air coefficient by KWaterAir times the lipid fraction; any
        // other type leaves ratio at 0.
        ratio = m.KVegetationAir / divisor;
    }
    // A ratio of zero or below gives 0 instead of the log of a non-positive number.
    return ratio > 0 ? s.log10(ratio) : 0;
}
}  // namespace

void CalcDValues(ModelState& m)
{
    const StepMath s("CalcDValues");
    const auto& Z = m.PhaseZ;
    auto& D = m.DMatrix;
    const double A2 = m.Area[Water];
    const double A3 = m.Area[Soil];
    const double A4 = m.Area[Sediment];
    const double A8 = m.Area[Vegetation];
    auto T = [&](int k) { return m.TransportVelocity[k]; };
    const double Z11 = Z[Air][PhaseAir];
    const double Z13 = Z[Air][PhaseSolid];
    const double Z22 = Z[Water][PhaseWater];
    const double Z23 = Z[Water][PhaseSolid];
    const double Z33 = Z[Soil][PhaseSolid];
    const double Z43 = Z[Sediment][PhaseSolid];
    const double VF13 = m.VolumeFraction[Air][PhaseSolid];
    const double SR = m.ScavengingRatio;
    const double RI = m.RainInterception;
    const double LAI = m.LeafAreaIndex;

    // Air-water exchange.
    m.DAirWaterAir = s.f(A2 * T(AirSideMTC) * Z11);
    m.DAirWaterWater = s.f(A2 * T(WaterSideMTC) * Z22);
    // Air-water D puts the two sides in series, 1/D = 1/Dwater + 1/Dair; for example, 6 and 2 give
    // 1.5. A zero on either side, or a zero air Z, gives 0 rather than a division by zero.
    if (Z11 != 0 && m.DAirWaterAir != 0 && m.DAirWaterWater != 0) {
        m.DAirWater = s.f(1 / (1 / double(m.DAirWaterWater) + 1 / double(m.DAirWaterAir)));
    } else {
        m.DAirWater = 0;
    }
    m.DRainWater = s.f(A2 * T(RainRate) * Z22);
    m.DAerosolDryWater = s.f(A2 * VF13 * T(AerosolDryDeposition) * Z13);
    m.DAerosolWetWater = s.f(A2 * VF13 * T(RainRate) * Z13 * SR);
    m.DAerosolWater = s.f(double(m.DAerosolWetWater) + double(m.DAerosolDryWater));
    // In D[from][to], water to air is only the diffusive part, while air to water also adds rain
    // and aerosol deposition.
    D[Water][Air] = m.DAirWater;
    D[Air][Water] = double(m.DAerosolWater) + double(m.DAirWater) + double(m.DRainWater);

    // Air-soil exchange.
    m.DSoilBoundary = s.f(A3 * T(SoilBoundaryMTC) * Z11);
    m.DSoilAirPhase = s.f(A3 * T(SoilAirPhaseMTC) * Z11);
    m.DSoilWaterPhase = s.f(A3 * T(SoilWaterPhaseMTC) * Z22);
    const double soilPhases = double(m.DSoilWaterPhase) + double(m.DSoilAirPhase);
    // The two soil phases are summed in parallel and then put in series with the boundary layer. A
    // phase sum that rounds to 0 as a float counts as zero.
    if (Z11 != 0 && m.DSoilBoundary != 0 && static_cast<float>(soilPhases) != 0) {
        m.DSoilAir = s.f(1 / (1 / soilPhases + 1 / double(m.DSoilBoundary)));
    } else {
        m.DSoilAir = 0;
    }
    m.DRainSoil = s.f(A3 * T(RainRate) * Z22);
    m.DAerosolDrySoil = s.f(A3 * VF13 * T(AerosolDryDeposition) * Z13);
    m.DAerosolWetSoil = s.f(A3 * VF13 * T(RainRate) * Z13 * SR);
    m.DAerosolSoil = s.f(double(m.DAerosolWetSoil) + double(m.DAerosolDrySoil));
    D[Soil][Air] = m.DSoilAir;
    // Air to soil adds rain and aerosol to diffusion, while soil to air is diffusion only.
    D[Air][Soil] = double(m.DRainSoil) + double(m.DSoilAir) + double(m.DAerosolSoil);

    // Water-sediment exchange.
    m.DWaterSedDiffusion = s.f(A2 * T(SedimentWaterMTC) * Z22);
    m.DSedDeposition = s.f(A2 * T(SedimentDeposition) * Z23);
    m.DSedResuspension = s.f(A4 * T(SedimentResuspension) * Z43);
    // Diffusion counts both ways. Deposition adds to water-to-sediment and resuspension to
    // sediment-to-water, with resuspension scaled by the sediment area, not the water area.
    D[Water][Sediment] = double(m.DSedDeposition) + double(m.DWaterSedDiffusion);
    D[Sediment][Water] = double(m.DSedResuspension) + double(m.DWaterSedDiffusion);

    // Soil runoff.
    m.DRunoffWater = s.f(A3 * T(SoilWaterRunoff) * Z22);
    m.DRunoffSolids = s.f(A3 * T(SoilSolidsRunoff) * Z33);
    // Runoff is a soil-to-water term only; no water-to-soil term is set here.
    D[Soil][Water] = double(m.DRunoffSolids) + double(m.DRunoffWater);

    // Cuticle permeance of the vegetation.
    const double logKow = CuticleLogKow(m, s);
    // The two correlations, the second also depending on molar mass, are averaged in log space,
    // which gives their geometric mean; for example, 1e-8 and 1e-6 give 1e-7.
    m.CuticlePermeance1 = s.f(std::pow(10.0, 0.704 * logKow - 11.2));
    m.CuticlePermeance2 = s.f(std::pow(10.0, -3.47 - 2.79 * s.log10(m.MolarMass) + 0.97 * logKow));
    m.CuticlePermeance =
        s.f(std::pow(10.0, (s.log10(m.CuticlePermeance2) + s.log10(m.CuticlePermeance1)) / 2));
    // The permeance times 3600 converts per second to per hour and is then divided by Kaw; a zero
    // Kaw gives InfiniteValue.
    if (m.KawAdjusted != 0) {
        m.CuticleMTC = s.f(double(m.CuticlePermeance) * 3600 / double(m.KawAdjusted));
    } else {
        m.CuticleMTC = s.f(InfiniteValue);
    }

    // Air-vegetation exchange.
    m.DCuticle = s.f(LAI * A8 * double(m.CuticleMTC) * double(m.BulkZ[Vegetation]));
    m.DLeafBoundary = s.f(LAI * A8 * T(LeafBoundaryMTC) * Z11);
    // Cuticle and leaf boundary act in series, and a zero on either side gives 0.
    if (m.DCuticle != 0 && m.DLeafBoundary != 0) {
        m.DAirVegetation = s.f(1 / (1 / double(m.DLeafBoundary) + 1 / double(m.DCuticle)));
    } else {
        m.DAirVegetation = 0;
    }
    m.DRainVeg = s.f(RI * T(RainRate) * A8 * Z22);
    m.DDryParticleVeg = s.f(A8 * T(AerosolDryDeposition) * VF13 * Z13);
    m.DWetParticleVeg = s.f(RI * T(RainRate) * A8 * SR * VF13 * Z13);
    m.DAerosolVeg = s.f(double(m.DWetParticleVeg) + double(m.DDryParticleVeg));
    // Air to vegetation gathers wet and dry particles, diffusion and rain, while the return to air
    // is diffusion only.
    D[Air][Vegetation] = double(m.DWetParticleVeg) + double(m.DDryParticleVeg) + double(m.DAirVegetation) +
                         double(m.DRainVeg);
    D[Vegetation][Air] = m.DAirVegetation;
}
