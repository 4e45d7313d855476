// Partition coefficients and Z values, one step per chemical type.
#include <cmath>

#include "model/step_math.h"
#include "model/steps.h"

namespace {
// exp of an enthalpy correction from the data to the environment temperature.
double TemperatureFactor(double dataTempK, double envTempK, double enthalpyKJ, const StepMath& s)
{
    // Applies exp((1/Tdata − 1/Tenv) × ΔH × 1000 / R); the ×1000 turns kJ into J to match
    // GasConstant. Equal temperatures give exp(0) = 1, which leaves the coefficient unchanged.
    return std::exp((s.div(1, dataTempK) - s.div(1, envTempK)) * enthalpyKJ * 1000 / GasConstant);
}
}  // namespace

// Reads the chemical's properties together with EnvTempK, PhaseDensity, OrganicCarbon and
// FishLipid, so those must be set first. It sets DataTempK itself and derives the Z table, K
// ratios and Kd values from these inputs.
void PartitionType1(ModelState& m)
{
    const StepMath s("PartitionType1");
    auto& Z = m.PhaseZ;
    const auto& rho = m.PhaseDensity;

    m.DataTempK = s.f(double(m.DataTempC) + KelvinOffset);
    m.MolarSolubility = s.f(s.div(m.WaterSolubility, m.MolarMass));
    m.HenryConstant = s.f(s.div(m.VapourPressure, m.MolarSolubility));
    // LogKow 3 gives Kow 1000; the adjusted value, not Kow, feeds Koc, FishKow and the
    // organic-carbon Z values.
    m.Kow = s.f(std::pow(10.0, double(m.LogKow)));
    m.KowAdjusted = s.f(double(m.Kow) * TemperatureFactor(m.DataTempK, m.EnvTempK, m.EnthalpyKow, s));
    m.LogKowAdjusted = s.f(s.log10(m.KowAdjusted));
    m.Koc = s.f(KocFactor * double(m.KowAdjusted));
    m.FishKow = s.f(double(m.FishLipid) * double(m.KowAdjusted));

    // A solid's sub-cooled liquid vapour pressure is higher than its own.
    if (m.MeltingPoint > m.DataTempC) {
        // Melting at 125 °C with data at 25 °C: 1 − 398.15/298.15 = −0.3354, × 6.79 = −2.277, and
        // exp gives 0.1025, so the liquid vapour pressure below is about 9.8 times the measured
        // one.
        m.FugacityRatio = s.f(std::exp(
            FugacityRatioCoef * (1 - s.div(double(m.MeltingPoint) + KelvinOffset, m.DataTempK))));
    } else {
        // A liquid, melting at or below the data temperature, keeps its measured vapour pressure.
        m.FugacityRatio = 1;
    }
    m.LiquidVapourPressure = s.f(s.div(m.VapourPressure, m.FugacityRatio));

    // The Z value of air is taken at the data temperature.
    Z[Air][PhaseAir] = s.f(s.div(1, GasConstant * double(m.DataTempK)));
    // The lower the liquid vapour pressure, the larger the aerosol Z and so KAerosolAir.
    Z[Air][PhaseSolid] = s.f(s.div(double(Z[Air][PhaseAir]) * AerosolZCoef, m.LiquidVapourPressure));

    // H × Zair is H/(R·T), the dimensionless air-water ratio; it is kept in 64 bits, and Kaw is
    // its float copy.
    m.KAirWater = s.d(double(m.HenryConstant) * double(Z[Air][PhaseAir]));
    m.Kaw = s.f(m.KAirWater);
    m.LogKaw = s.f(s.log10(m.Kaw));
    m.KawAdjusted = s.f(double(m.Kaw) * TemperatureFactor(m.DataTempK, m.EnvTempK, m.EnthalpyKaw, s));
    m.LogKawAdjusted = s.f(s.log10(m.KawAdjusted));

    // Water's Z divides by the temperature-adjusted Kaw, so only the water side carries the
    // enthalpy correction.
    Z[Water][PhaseWater] = s.f(s.div(Z[Air][PhaseAir], m.KawAdjusted));
    const double zWater = Z[Water][PhaseWater];
    // Suspended particles take the OrganicCarbon slot of SuspendedParticles; soil and sediment
    // below use their own slots.
    Z[Water][PhaseSolid] = s.f(double(rho[Water][PhaseSolid]) * zWater *
                               double(m.OrganicCarbon[SuspendedParticles]) * double(m.Koc) / 1000);
    Z[Water][PhaseFish] = s.f(double(m.FishKow) * zWater);
    Z[Soil][PhaseAir] = Z[Air][PhaseAir];
    Z[Soil][PhaseWater] = Z[Water][PhaseWater];
    Z[Soil][PhaseSolid] =
        s.f(double(rho[Soil][PhaseSolid]) * zWater * double(m.OrganicCarbon[Soil]) * double(m.Koc) / 1000);
    Z[Sediment][PhaseWater] = Z[Water][PhaseWater];
    Z[Sediment][PhaseSolid] = s.f(double(rho[Sediment][PhaseSolid]) * zWater *
                                  double(m.OrganicCarbon[Sediment]) * double(m.Koc) / 1000);

    m.KSoilWater = s.d(s.div(Z[Soil][PhaseSolid], zWater));
    m.KSedimentWater = s.d(s.div(Z[Sediment][PhaseSolid], zWater));
    m.KParticlesWater = s.d(s.div(Z[Water][PhaseSolid], zWater));
    m.KFishWater = s.d(s.div(Z[Water][PhaseFish], zWater));
    m.KAerosolAir = s.d(s.div(Z[Air][PhaseSolid], Z[Air][PhaseAir]));

    // Kd is K × 1000 over the solid density, the inverse of the conversion PartitionType2 makes
    // from Kd to K.
    m.KdSoil = s.d(s.div(m.KSoilWater * 1000, rho[Soil][PhaseSolid]));
    m.KdSediment = s.d(s.div(m.KSedimentWater * 1000, rho[Sediment][PhaseSolid]));
    m.KdParticles = s.d(s.div(m.KParticlesWater * 1000, rho[Water][PhaseSolid]));
    m.KdFish = s.d(s.div(double(m.FishKow) * 1000, rho[Water][PhaseFish]));
}

// Starts from Kd values and K ratios against water, so no temperature correction is applied and
// DataTempK is not read.
void PartitionType2(ModelState& m)
{
    const StepMath s("PartitionType2");
    auto& Z = m.PhaseZ;
    const auto& rho = m.PhaseDensity;

    m.KSoilWater = s.d(double(rho[Soil][PhaseSolid]) * m.KdSoil / 1000);
    m.KSedimentWater = s.d(double(rho[Sediment][PhaseSolid]) * m.KdSediment / 1000);
    m.KParticlesWater = s.d(double(rho[Water][PhaseSolid]) * m.KdParticles / 1000);
    m.KFishWater = s.d(double(rho[Water][PhaseFish]) * m.KdFish / 1000);

    // Capacities relative to water (aquivalence).
    Z[Water][PhaseWater] = 1;
    // With water at 1, each Z equals its K against water: KAirWater 0.01 gives Zair 0.01.
    const double zWater = Z[Water][PhaseWater];
    Z[Air][PhaseAir] = s.f(zWater * m.KAirWater);
    Z[Air][PhaseSolid] = s.f(zWater * m.KAerosolWater);
    Z[Water][PhaseSolid] = s.f(zWater * m.KParticlesWater);
    Z[Water][PhaseFish] = s.f(zWater * m.KFishWater);
    Z[Soil][PhaseAir] = Z[Air][PhaseAir];
    Z[Soil][PhaseWater] = Z[Water][PhaseWater];
    Z[Soil][PhaseSolid] = s.f(zWater * m.KSoilWater);
    Z[Sediment][PhaseWater] = Z[Water][PhaseWater];
    Z[Sediment][PhaseSolid] = s.f(zWater * m.KSedimentWater);

    // Skips the division by KAirWater when air has no capacity, and then leaves aerosol-air
    // partitioning at zero.
    if (Z[Air][PhaseAir] != 0) {
        m.KAerosolAir = s.d(s.div(m.KAerosolWater, m.KAirWater));
    } else {
        m.KAerosolAir = 0;
    }
    m.KawAdjusted = s.f(m.KAirWater);
}

// Scales the K values against air by Zair, which uses DataTempK without setting it, so DataTempK
// must already hold the wanted value.
void PartitionType3(ModelState& m)
{
    const StepMath s("PartitionType3");
    auto& Z = m.PhaseZ;

    Z[Air][PhaseAir] = s.f(s.div(1, GasConstant * double(m.DataTempK)));
    const double zAir = Z[Air][PhaseAir];
    Z[Air][PhaseSolid] = s.f(zAir * m.KAerosolAir);
    Z[Water][PhaseWater] = s.f(zAir * m.KWaterAir);
    Z[Water][PhaseSolid] = s.f(zAir * m.KParticlesAir);
    Z[Water][PhaseFish] = s.f(zAir * m.KFishAir);
    Z[Soil][PhaseAir] = Z[Air][PhaseAir];
    Z[Soil][PhaseWater] = Z[Water][PhaseWater];
    Z[Soil][PhaseSolid] = s.f(zAir * m.KSoilAir);
    Z[Sediment][PhaseWater] = Z[Water][PhaseWater];
    Z[Sediment][PhaseSolid] = s.f(zAir * m.KSedimentAir);

    // A chemical that does not dissolve in water at all.
    m.KawAdjusted = m.KWaterAir != 0 ? s.f(1 / m.KWaterAir) : s.f(InfiniteValue);
}
