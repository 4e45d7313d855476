// Transfer half-times of the intermedia links, reaction and total losses.
#include <cmath>

#include "model/links.h"
#include "model/step_math.h"
#include "model/steps.h"

// Works only on the nine IntermediaLinks and needs DMatrix, BulkZ and Volume filled first; the
// first loop fills every EquivalentFlow entry before the second loop reads them.
void CalcTransferHalfTimes(ModelState& m)
{
    const StepMath s("CalcTransferHalfTimes");
    for (const auto& [from, to] : IntermediaLinks) {
        // A source without capacity passes everything on at once.
        m.EquivalentFlow[from][to] =
            m.BulkZ[from] != 0 ? s.d(m.DMatrix[from][to] / double(m.BulkZ[from])) : InfiniteValue;
    }
    for (const auto& [from, to] : IntermediaLinks) {
        const double flow = m.EquivalentFlow[from][to];
        // InfiniteValue is a sentinel compared exactly: instant transfer gives a half-time of 0,
        // and zero flow gives an infinite half-time. D 2 over BulkZ 0.5 is a flow of 4; with
        // Volume 1000 the half-time is 0.693 × 1000 / 4 = 173.25.
        if (flow == InfiniteValue) {
            m.TransferHalfTime[from][to] = 0;
        } else if (flow == 0) {
            m.TransferHalfTime[from][to] = s.f(InfiniteValue);
        } else {
            m.TransferHalfTime[from][to] = s.f(Ln2 * double(m.Volume[from]) / flow);
        }
    }
}

void CalcReaction(ModelState& m)
{
    const StepMath s("CalcReaction");
    // Particles and fish degrade like water, aerosol like air vapour.
    m.HalfLife[SuspendedParticles] = m.HalfLife[Water];
    m.HalfLife[Fish] = m.HalfLife[Water];
    m.HalfLife[Aerosol] = m.HalfLife[Air];
    m.ActivationEnergy[SuspendedParticles] = m.ActivationEnergy[Water];
    m.ActivationEnergy[Fish] = m.ActivationEnergy[Water];
    m.ActivationEnergy[Aerosol] = m.ActivationEnergy[Air];

    for (int r = 1; r <= 8; ++r) {
        // A 100-hour half-life gives 0.693/100 = 0.00693 per hour.
        m.RateConst[r] = s.d(s.div(Ln2, m.HalfLife[r]));
    }
    for (int r = 1; r <= 8; ++r) {
        // Only type 1 chemicals get the Arrhenius correction, in the same form as
        // TemperatureFactor in partition.cpp; other types use the unadjusted constant.
        if (m.ChemType == 1) {
            const double correction = (s.div(1, m.DataTempK) - s.div(1, m.EnvTempK)) *
                                      double(m.ActivationEnergy[r]) * 1000 / GasConstant;
            m.RateConstAdjusted[r] = s.d(m.RateConst[r] * std::exp(correction));
        } else {
            m.RateConstAdjusted[r] = m.RateConst[r];
        }
    }

    const auto& PV = m.PhaseVolume;
    const auto& Z = m.PhaseZ;
    const auto& kA = m.RateConstAdjusted;
    auto& RDP = m.ReactionDPhase;
    RDP[Air] = s.d(double(PV[Air][PhaseAir]) * double(Z[Air][PhaseAir]) * kA[Air]);
    RDP[Aerosol] = s.d(double(PV[Air][PhaseSolid]) * double(Z[Air][PhaseSolid]) * kA[Aerosol]);
    RDP[Water] = s.d(double(PV[Water][PhaseWater]) * double(Z[Water][PhaseWater]) * kA[Water]);
    RDP[SuspendedParticles] =
        s.d(double(PV[Water][PhaseSolid]) * double(Z[Water][PhaseSolid]) * kA[SuspendedParticles]);
    RDP[Fish] = s.d(double(PV[Water][PhaseFish]) * double(Z[Water][PhaseFish]) * kA[Fish]);
    // Soil and sediment react as bulk compartments.
    for (int c : {Soil, Sediment, Vegetation}) {
        // Vegetation joins soil and sediment here: volume × bulk Z × rate.
        RDP[c] = s.d(double(m.Volume[c]) * double(m.BulkZ[c]) * kA[c]);
    }

    auto& DR = m.ReactionD;
    // The phase rows fold back into bulk rows: aerosol into air, and particles and fish into
    // water.
    DR[Air] = RDP[Aerosol] + RDP[Air];
    DR[Water] = RDP[SuspendedParticles] + RDP[Water] + RDP[Fish];
    DR[Soil] = RDP[Soil];
    DR[Sediment] = RDP[Sediment];
    DR[Vegetation] = RDP[Vegetation];

    const auto& D = m.DMatrix;
    auto& DT = m.TotalLossD;
    // Each bulk total loss adds the outgoing D values of that row to its reaction D.
    DT[Air] = D[Air][Water] + DR[Air] + D[Air][Soil] + D[Air][Vegetation];
    DT[Water] = D[Water][Air] + DR[Water] + D[Water][Soil] + D[Water][Sediment];
    DT[Soil] = D[Soil][Air] + DR[Soil] + D[Soil][Water];
    DT[Sediment] = D[Sediment][Water] + DR[Sediment];
    DT[Vegetation] = D[Vegetation][Air] + DR[Vegetation];
}
