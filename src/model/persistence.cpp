// Reaction rates, persistence, stickiness and travel distances of one scenario.
#include "model/links.h"
#include "model/step_math.h"
#include "model/steps.h"

namespace {
// The bulk compartment whose fugacity a reaction row takes.
int ParentCompartment(int row)
{
    switch (row) {
    case Aerosol: return Air;
    case SuspendedParticles:
    case Fish: return Water;
    default: return row;
    }
}

// Threshold below which a rate or an amount counts as none.
constexpr double RateThreshold = 1e-11;
// Keeps the persistence finite when nothing reacts.
constexpr double PersistenceGuard = 1e-7;
}  // namespace

void CalcReactionRates(ModelState& m)
{
    const StepMath s("CalcReactionRates");
    const int sc = m.ScenarioIndex;
    const double molarMass = m.MolarMass;

    m.TotalReactionMol[sc] = 0;
    m.TotalReactionKg[sc] = 0;
    m.TotalReactionMol2[sc] = 0;
    m.TotalReactionKg2[sc] = 0;
    for (int c : BulkCompartments) {
        m.ReactionRateMol[sc][c] = s.d(m.Fugacity[sc][c] * m.ReactionD[c]);
        m.ReactionRateKg[sc][c] = s.d(molarMass * m.ReactionRateMol[sc][c] / 1000);
        m.TotalReactionMol[sc] = s.d(m.ReactionRateMol[sc][c] + m.TotalReactionMol[sc]);
    }
    m.TotalReactionKg[sc] = s.d(molarMass * m.TotalReactionMol[sc] / 1000);

    for (int r = 1; r <= 8; ++r) {
        m.ReactionRatePhaseMol[sc][r] = s.d(m.Fugacity[sc][ParentCompartment(r)] * m.ReactionDPhase[r]);
    }
    for (int r = 1; r <= 8; ++r) {
        m.ReactionRatePhaseKg[sc][r] = s.d(molarMass * m.ReactionRatePhaseMol[sc][r] / 1000);
    }

    m.TotalReactionMol2[sc] = m.TotalReactionMol[sc];
    m.TotalReactionKg2[sc] = s.d(molarMass * m.TotalReactionMol2[sc] / 1000);

    const double total = m.TotalReactionMol2[sc];
    for (int r = 1; r <= 8; ++r) {
        m.ReactionPercentPhase[sc][r] = total != 0 ? s.d(m.ReactionRatePhaseMol[sc][r] * 100 / total) : 0;
    }
    for (int c : BulkCompartments) {
        m.ReactionPercent[sc][c] = total != 0 ? s.d(m.ReactionRateMol[sc][c] * 100 / total) : 0;
    }
    m.ReactionPercentTotal[sc] =
        m.TotalReactionKg2[sc] != 0 ? s.f(m.TotalReactionKg[sc] * 100 / m.TotalReactionKg2[sc]) : 0;
}

namespace {
// Travel distance in air along one route: the wind over the rate constants of
// reaction in air and of deposition onto that surface, weighted by stickiness.
float RouteDistance(const ModelState& m, const StepMath& s, int surface)
{
    const int sc = EmitToAir;
    if (m.ReactionRateMol[sc][surface] < RateThreshold) {
        return s.f(InfiniteValue);
    }
    const double airOverSurface = s.div(m.Area[surface], m.Area[Air]) * double(m.VZ[Air]);
    if (airOverSurface == 0) {
        // No capacity in air: nothing travels in it.
        return s.f(InfiniteValue);
    }
    const double deposition = m.DMatrix[Air][surface] / airOverSurface * double(m.Stickiness[sc][surface]);
    return s.f(s.div(m.Velocity[Air], deposition + m.RateConstAdjusted[Air]));
}
}  // namespace

void CalcPersistence(ModelState& m)
{
    const StepMath s("CalcPersistence");
    const int sc = m.ScenarioIndex;
    const auto& N = m.TransferRateMol;

    m.Persistence[sc] = s.f(s.div(m.TotalAmountMol[sc], m.TotalReactionMol[sc] + PersistenceGuard));
    m.PersistenceHours[sc] = s.f(s.div(m.TotalAmountMol[sc], m.TotalReactionMol2[sc] + PersistenceGuard));
    m.PersistenceDays[sc] = s.f(double(m.PersistenceHours[sc]) / HoursPerDay);

    for (int c = 1; c <= 8; ++c) {
        m.Stickiness[sc][c] = 0;
    }
    // The part of the transfer out of the medium of emission that stays.
    auto stickiness = [&](int source, int c) {
        const double forward = N[sc][source][c];
        return forward >= RateThreshold ? s.f((forward - N[sc][c][source]) / forward) : s.f(InfiniteValue);
    };
    if (sc == EmitToAir) {
        for (int c : {Water, Soil, Vegetation}) {
            m.Stickiness[sc][c] = stickiness(Air, c);
        }
    } else if (sc == EmitToWater) {
        for (int c : {Air, Sediment}) {
            m.Stickiness[sc][c] = stickiness(Water, c);
        }
    }

    if (sc == EmitToAir) {
        m.TravelDistanceRoute[sc][1] = RouteDistance(m, s, Water);
        m.TravelDistanceRoute[sc][2] = RouteDistance(m, s, Soil);
        if (m.TotalAmountMol[sc] >= RateThreshold) {
            m.TravelDistance[sc] = s.f(double(m.Velocity[Air]) * m.AmountMol[sc][Air] *
                                       double(m.Persistence[sc]) / m.TotalAmountMol[sc]);
        } else {
            m.TravelDistance[sc] = s.f(InfiniteValue);
        }
    } else if (sc == EmitToWater) {
        if (m.TotalAmountMol[sc] != 0) {
            m.TravelDistance[sc] = s.f(double(m.Velocity[Water]) * m.AmountMol[sc][Water] *
                                       double(m.Persistence[sc]) / m.TotalAmountMol[sc]);
        } else {
            m.TravelDistance[sc] = 0;
        }
    }
}
