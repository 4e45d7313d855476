/*
 * Maps each model-state member name to a MemberAccess built at compile time from the member's
 * declared type. KindOf picks the kind from the innermost element type, Layout records the
 * std::array extents as the shape, and CellsOf and ConstCellsOf gather pointers to every cell in
 * row-major order through the Collect overloads. Members() builds the name table once on first
 * use, FindMember looks names up in it, and NumberAt folds a multi-index into the flat position in
 * that cell list and reads the cell as a double. Shape and cell order come from the same nesting,
 * so a flat index and the cell list line up.
 */
#include "reference/model_members.h"

#include <array>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <type_traits>

namespace reference {
namespace {

// The cells of a scalar or of a nested std::array, row-major.
template <typename Pointer, typename T>
void Collect(T& value, std::vector<Pointer>& out)
{
    // A scalar, or the innermost element of an array, contributes one pointer; with a const model
    // state T is deduced const, so the pointer fits ConstCell, and otherwise Cell.
    out.push_back(&value);
}

// Chosen over the scalar overload for any std::array because it is more specialized; it recurses
// into each element in order, so {{a, b}, {c, d}} yields a, b, c, d.
template <typename Pointer, typename T, std::size_t N>
void Collect(std::array<T, N>& cells, std::vector<Pointer>& out)
{
    for (T& cell : cells) Collect(cell, out);
}

// Needed for ConstCellsOf, where m.*Member is a const array that the non-const overload cannot
// bind.
template <typename Pointer, typename T, std::size_t N>
void Collect(const std::array<T, N>& cells, std::vector<Pointer>& out)
{
    for (const T& cell : cells) Collect(cell, out);
}

// Base case: a non-array type is its own leaf and adds no dimension, so a scalar member gets an
// empty shape.
template <typename T>
struct Layout {
    using Leaf = T;
    static void AddShape(std::vector<std::size_t>&) {}
};

// Peels one std::array level per step, outermost extent first: std::array<std::array<double, 5>,
// 4> gives Leaf double and shape {4, 5}.
template <typename T, std::size_t N>
struct Layout<std::array<T, N>> {
    using Leaf = typename Layout<T>::Leaf;
    static void AddShape(std::vector<std::size_t>& shape)
    {
        shape.push_back(N);
        Layout<T>::AddShape(shape);
    }
};

// Resolved at compile time; the final static_assert makes any leaf type outside these five a build
// error rather than a wrong kind.
template <typename Leaf>
constexpr Kind KindOf()
{
    if constexpr (std::is_same_v<Leaf, float>) return Kind::F32;
    else if constexpr (std::is_same_v<Leaf, double>) return Kind::F64;
    else if constexpr (std::is_same_v<Leaf, int16_t>) return Kind::I16;
    else if constexpr (std::is_same_v<Leaf, std::string>) return Kind::Text;
    else {
        static_assert(std::is_same_v<Leaf, std::optional<double>>, "a member kind the reference files lack");
        return Kind::OptionalF64;
    }
}

// One instantiation per member pointer, so MemberAccess can hold a plain function pointer that
// needs no captured state.
template <auto Member>
std::vector<Cell> CellsOf(ModelState& m)
{
    std::vector<Cell> out;
    Collect(m.*Member, out);
    return out;
}

template <auto Member>
std::vector<ConstCell> ConstCellsOf(const ModelState& m)
{
    std::vector<ConstCell> out;
    Collect(m.*Member, out);
    return out;
}

// For a member declared std::array<float, 3> this yields kind F32, shape {3} and cell functions
// that return three pointers.
template <typename T, T ModelState::*Member>
MemberAccess Make()
{
    MemberAccess access{KindOf<typename Layout<T>::Leaf>(), {}, &CellsOf<Member>, &ConstCellsOf<Member>};
    Layout<T>::AddShape(access.shape);
    return access;
}

// #name stringizes the member so the key matches its spelling, and decltype gives the declared
// type that Make needs for its kind and shape.
#define KESMO_MEMBER(name) {#name, Make<decltype(ModelState::name), &ModelState::name>()}

// The function-local static is built once, on the first call, and then shared; std::less<> lets
// lookups take a string_view directly.
const std::map<std::string, MemberAccess, std::less<>>& Members()
{
    static const std::map<std::string, MemberAccess, std::less<>> members = {
        KESMO_MEMBER(ScenarioIndex),
        KESMO_MEMBER(ChemName),
        KESMO_MEMBER(EnvName),
        KESMO_MEMBER(ChemType),
        KESMO_MEMBER(DataTempC),
        KESMO_MEMBER(DataTempK),
        KESMO_MEMBER(MolarMass),
        KESMO_MEMBER(VapourPressure),
        KESMO_MEMBER(WaterSolubility),
        KESMO_MEMBER(MeltingPoint),
        KESMO_MEMBER(LogKow),
        KESMO_MEMBER(EnthalpyKow),
        KESMO_MEMBER(EnthalpyKaw),
        KESMO_MEMBER(HalfLife),
        KESMO_MEMBER(ActivationEnergy),
        KESMO_MEMBER(KAirWater),
        KESMO_MEMBER(KdSoil),
        KESMO_MEMBER(KdSediment),
        KESMO_MEMBER(KdParticles),
        KESMO_MEMBER(KdFish),
        KESMO_MEMBER(KAerosolWater),
        KESMO_MEMBER(KVegetationWater),
        KESMO_MEMBER(KWaterAir),
        KESMO_MEMBER(KSoilAir),
        KESMO_MEMBER(KSedimentAir),
        KESMO_MEMBER(KParticlesAir),
        KESMO_MEMBER(KFishAir),
        KESMO_MEMBER(KAerosolAir),
        KESMO_MEMBER(KVegetationAir),
        KESMO_MEMBER(EnvTempC),
        KESMO_MEMBER(Area),
        KESMO_MEMBER(Depth),
        KESMO_MEMBER(VolumeFraction),
        KESMO_MEMBER(PhaseDensity),
        KESMO_MEMBER(BulkDensity),
        KESMO_MEMBER(OrganicCarbon),
        KESMO_MEMBER(FishLipid),
        KESMO_MEMBER(VegetationLipid),
        KESMO_MEMBER(VegetationAreaFraction),
        KESMO_MEMBER(Biomass),
        KESMO_MEMBER(LeafAreaIndex),
        KESMO_MEMBER(Velocity),
        KESMO_MEMBER(TransportVelocity),
        KESMO_MEMBER(ScavengingRatio),
        KESMO_MEMBER(RainInterception),
        KESMO_MEMBER(EnvTempK),
        KESMO_MEMBER(MolarSolubility),
        KESMO_MEMBER(HenryConstant),
        KESMO_MEMBER(FugacityRatio),
        KESMO_MEMBER(LiquidVapourPressure),
        KESMO_MEMBER(Kow),
        KESMO_MEMBER(KowAdjusted),
        KESMO_MEMBER(LogKowAdjusted),
        KESMO_MEMBER(Koc),
        KESMO_MEMBER(FishKow),
        KESMO_MEMBER(Kaw),
        KESMO_MEMBER(LogKaw),
        KESMO_MEMBER(KawAdjusted),
        KESMO_MEMBER(LogKawAdjusted),
        KESMO_MEMBER(KSoilWater),
        KESMO_MEMBER(KSedimentWater),
        KESMO_MEMBER(KParticlesWater),
        KESMO_MEMBER(KFishWater),
        KESMO_MEMBER(PhaseZ),
        KESMO_MEMBER(Volume),
        KESMO_MEMBER(PhaseVolume),
        KESMO_MEMBER(AdvResidenceTime),
        KESMO_MEMBER(BulkZ),
        KESMO_MEMBER(EmissionKg),
        KESMO_MEMBER(EmissionMol),
        KESMO_MEMBER(TotalInputMol),
        KESMO_MEMBER(TotalInputKg),
        KESMO_MEMBER(DAirWaterAir),
        KESMO_MEMBER(DAirWaterWater),
        KESMO_MEMBER(DAirWater),
        KESMO_MEMBER(DRainWater),
        KESMO_MEMBER(DRainSoil),
        KESMO_MEMBER(DAerosolDryWater),
        KESMO_MEMBER(DAerosolWetWater),
        KESMO_MEMBER(DAerosolWater),
        KESMO_MEMBER(DAerosolDrySoil),
        KESMO_MEMBER(DAerosolWetSoil),
        KESMO_MEMBER(DAerosolSoil),
        KESMO_MEMBER(DSoilAirPhase),
        KESMO_MEMBER(DSoilWaterPhase),
        KESMO_MEMBER(DSoilBoundary),
        KESMO_MEMBER(DSoilAir),
        KESMO_MEMBER(DWaterSedDiffusion),
        KESMO_MEMBER(DSedDeposition),
        KESMO_MEMBER(DSedResuspension),
        KESMO_MEMBER(DRunoffWater),
        KESMO_MEMBER(DRunoffSolids),
        KESMO_MEMBER(DCuticle),
        KESMO_MEMBER(DLeafBoundary),
        KESMO_MEMBER(DAirVegetation),
        KESMO_MEMBER(DDryParticleVeg),
        KESMO_MEMBER(DRainVeg),
        KESMO_MEMBER(DWetParticleVeg),
        KESMO_MEMBER(DAerosolVeg),
        KESMO_MEMBER(CuticlePermeance1),
        KESMO_MEMBER(CuticlePermeance2),
        KESMO_MEMBER(CuticlePermeance),
        KESMO_MEMBER(CuticleMTC),
        KESMO_MEMBER(DMatrix),
        KESMO_MEMBER(EquivalentFlow),
        KESMO_MEMBER(TransferHalfTime),
        KESMO_MEMBER(RateConst),
        KESMO_MEMBER(RateConstAdjusted),
        KESMO_MEMBER(ReactionDPhase),
        KESMO_MEMBER(ReactionD),
        KESMO_MEMBER(TotalLossD),
        KESMO_MEMBER(SolutionTerm),
        KESMO_MEMBER(Fugacity),
        KESMO_MEMBER(PhaseFugacity),
        KESMO_MEMBER(TransferRateMol),
        KESMO_MEMBER(TransferRateKg),
        KESMO_MEMBER(VZ),
        KESMO_MEMBER(TotalVZ),
        KESMO_MEMBER(ConcMol),
        KESMO_MEMBER(ConcG),
        KESMO_MEMBER(ConcUgG),
        KESMO_MEMBER(AmountMol),
        KESMO_MEMBER(AmountKg),
        KESMO_MEMBER(AmountPercent),
        KESMO_MEMBER(PhaseConcMol),
        KESMO_MEMBER(PhaseConcG),
        KESMO_MEMBER(PhaseConcUgG),
        KESMO_MEMBER(PhaseAmountMol),
        KESMO_MEMBER(PhaseAmountKg),
        KESMO_MEMBER(PhaseAmountPercent),
        KESMO_MEMBER(TotalAmountMol),
        KESMO_MEMBER(TotalAmountKg),
        KESMO_MEMBER(ReactionRateMol),
        KESMO_MEMBER(ReactionRateKg),
        KESMO_MEMBER(ReactionRatePhaseMol),
        KESMO_MEMBER(ReactionRatePhaseKg),
        KESMO_MEMBER(ReactionPercent),
        KESMO_MEMBER(ReactionPercentPhase),
        KESMO_MEMBER(ReactionPercentTotal),
        KESMO_MEMBER(TotalReactionMol),
        KESMO_MEMBER(TotalReactionKg),
        KESMO_MEMBER(TotalReactionMol2),
        KESMO_MEMBER(TotalReactionKg2),
        KESMO_MEMBER(Persistence),
        KESMO_MEMBER(PersistenceHours),
        KESMO_MEMBER(Stickiness),
        KESMO_MEMBER(TravelDistanceRoute),
        KESMO_MEMBER(TravelDistance),
        KESMO_MEMBER(AverageHops),
        KESMO_MEMBER(HalfLifeDays),
        KESMO_MEMBER(AdvResidenceTimeDays),
        KESMO_MEMBER(PersistenceDays),
        KESMO_MEMBER(TransferHalfTimeDays),
        KESMO_MEMBER(TransportVelocityYear),
        KESMO_MEMBER(FugacityMicroPa),
        KESMO_MEMBER(DiagramConc),
    };
    return members;
}

#undef KESMO_MEMBER

}  // namespace

// These texts must match the kind names in the reference files' member_types, which Departures
// compares against; the final return covers values outside the enumerators.
std::string_view KindName(Kind kind)
{
    switch (kind) {
    case Kind::F32: return "f32";
    case Kind::F64: return "f64";
    case Kind::I16: return "int16";
    case Kind::Text: return "text";
    case Kind::OptionalF64: return "variant";
    }
    return "?";
}

// Returns a pointer into the static table, so it stays valid for the rest of the program.
const MemberAccess* FindMember(std::string_view name)
{
    const auto found = Members().find(name);
    return found == Members().end() ? nullptr : &found->second;
}

// Checks the count and range of the indexes before any access, then folds them row-major: for
// shape {4, 5} and index {3, 1}, flat = 3 * 5 + 1 = 16. A scalar takes an empty index and flat
// stays 0.
double NumberAt(const ModelState& m, std::string_view name, const std::vector<std::size_t>& index)
{
    const MemberAccess* access = FindMember(name);
    if (access == nullptr) throw std::out_of_range("the model state has no member " + std::string(name));
    if (index.size() != access->shape.size()) throw std::out_of_range(std::string(name) + ": wrong number of indexes");
    std::size_t flat = 0;
    for (std::size_t d = 0; d < index.size(); ++d) {
        if (index[d] >= access->shape[d]) throw std::out_of_range(std::string(name) + ": index out of range");
        flat = flat * access->shape[d] + index[d];
    }
    // Builds the whole const cell list on each call and reads the one at flat. Text goes through
    // std::strtod, which yields 0 when no number leads the text; an empty optional makes value()
    // throw std::bad_optional_access.
    return std::visit(
        [](const auto* p) -> double {
            using T = std::remove_const_t<std::remove_pointer_t<decltype(p)>>;
            if constexpr (std::is_same_v<T, std::string>) {
                return std::strtod(p->c_str(), nullptr);
            } else if constexpr (std::is_same_v<T, std::optional<double>>) {
                return p->value();
            } else {
                return static_cast<double>(*p);
            }
        },
        access->constCells(m)[flat]);
}

}  // namespace reference
