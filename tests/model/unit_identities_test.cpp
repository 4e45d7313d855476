// The conversions between the units a result is held in, checked as one table
// over runs of the program: the independently computed reference pairs run
// from their inputs as Compute runs them, and our own fixtures. Every amount,
// rate and transfer in kg is its value in mol times the molar mass over 1000,
// in both emission scenarios; µg/g is g/m³ × 1000 over the density; the
// diagram's ng/m³, ng/L and ng/g; days are hours / 24; the shares add up to
// 100. The tolerances leave room for rounding only: a wrong factor,
// compartment or scenario is off by far more.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/distinct_fixtures.h"
#include "model/model.h"
#include "model/model_fixtures.h"
#include "reference/model_members.h"
#include "reference/reference_results.h"

namespace {

using Cell = std::vector<int>;

// The members of one run, read by name.
class Members {
public:
    Members() = default;
    explicit Members(ModelState state) : state_(std::move(state)) {}

    double at(const std::string& name, const Cell& cell = {}) const
    {
        return reference::NumberAt(state_, name, std::vector<std::size_t>(cell.begin(), cell.end()));
    }

private:
    ModelState state_{};
};

// One run: its members and how many emission scenarios it has to have computed.
struct Results {
    Members members;
    int scenarios = 0;
};

struct Source {
    std::string name;
    std::function<Results()> load;
};

void PrintTo(const Source& s, std::ostream* os) { *os << s.name; }

// A reference pair run from the file's inputs as Compute runs it: the whole
// run, then the emission to air's units again. The file says how many
// scenarios there are.
Source Reference(const std::string& file)
{
    const std::string stem = file.substr(0, file.find("__"));
    return {stem, [file] {
                const std::string path = std::string(KESMO_REFERENCE_RESULTS_DIR) + "/" + file;
                const json::Value reference = json::ParseFile(path);
                ModelState m{};
                reference::FillInputs(m, reference);
                fixtures::RunAsCompute(m);
                const int scenarios = int(reference["scenarios_computed"].array().size());
                return Results{Members(std::move(m)), scenarios};
            }};
}

Source Fixture(const std::string& name, void (*environment)(ModelState&), void (*chemical)(ModelState&))
{
    return {name, [=] {
                ModelState m{};
                environment(m);
                chemical(m);
                RunModel(m);
                const int scenarios = m.Area[Water] != 0 ? 2 : 1;
                return Results{Members(std::move(m)), scenarios};
            }};
}

const int kBulk[] = {Air, Water, Soil, Sediment, Vegetation};
const std::pair<int, int> kPhases[] = {{Air, PhaseAir},      {Air, PhaseSolid},      {Water, PhaseWater},
                                       {Water, PhaseSolid},  {Water, PhaseFish},     {Soil, PhaseAir},
                                       {Soil, PhaseWater},   {Soil, PhaseSolid},     {Sediment, PhaseWater},
                                       {Sediment, PhaseSolid}};
const std::pair<int, int> kLinks[] = {{Air, Water},  {Air, Soil},     {Air, Vegetation},
                                      {Water, Air},  {Water, Sediment}, {Soil, Air},
                                      {Soil, Water}, {Sediment, Water}, {Vegetation, Air}};

// The cells of a member, every one starting with the scenario.
enum class Cells { Scenario, Bulk, Phases, Links, ReactionRows, EmissionCompartments };

std::vector<Cell> CellsOf(Cells kind, int scenario)
{
    std::vector<Cell> cells;
    switch (kind) {
    case Cells::Scenario:
        cells.push_back({scenario});
        break;
    case Cells::Bulk:
        for (int c : kBulk) {
            cells.push_back({scenario, c});
        }
        break;
    case Cells::Phases:
        for (auto [c, p] : kPhases) {
            cells.push_back({scenario, c, p});
        }
        break;
    case Cells::Links:
        for (auto [from, to] : kLinks) {
            cells.push_back({scenario, from, to});
        }
        break;
    case Cells::ReactionRows:
        for (int r = 1; r <= 8; ++r) {
            cells.push_back({scenario, r});
        }
        break;
    case Cells::EmissionCompartments:
        cells = {{scenario, Air}, {scenario, Water}};
        break;
    }
    return cells;
}

// result(cell) = source(cell) × factor(members, cell).
using Factor = double (*)(const Members&, const Cell&);

double KgPerMol(const Members& v, const Cell&) { return v.at("MolarMass") / 1000; }
double MolPerKg(const Members& v, const Cell&) { return 1000 / v.at("MolarMass"); }
double GramsPerMol(const Members& v, const Cell&) { return v.at("MolarMass"); }
double PerBulkMass(const Members& v, const Cell& c) { return 1000 / v.at("BulkDensity", {c[1]}); }
double PerPhaseMass(const Members& v, const Cell& c) { return 1000 / v.at("PhaseDensity", {c[1], c[2]}); }
double SharePerMol(const Members& v, const Cell& c) { return 100 / v.at("TotalAmountMol", {c[0]}); }
double SharePerReaction(const Members& v, const Cell& c) { return 100 / v.at("TotalReactionMol2", {c[0]}); }
double SharePerReactionKg(const Members& v, const Cell& c) { return 100 / v.at("TotalReactionKg2", {c[0]}); }
double Micro(const Members&, const Cell&) { return 1e6; }
// The diagram: air in ng/m³, water in ng/L, the others in ng/g of the bulk compartment.
double DiagramUnit(const Members& v, const Cell& c)
{
    switch (c[1]) {
    case Air: return 1e9;
    case Water: return 1e6;
    default: return 1e9 / (v.at("BulkDensity", {c[1]}) * 1000);
    }
}

// Relative room for rounding: a double result, a result stored in single
// precision, and a text of seven significant digits.
constexpr double kDouble = 1e-14;
constexpr double kSingle = 1.2e-7;
constexpr double kSevenDigits = 1e-6;

struct Conversion {
    const char* result;
    const char* source;
    Cells cells;
    Factor factor;
    double tolerance;
};

const Conversion kPerScenario[] = {
    {"AmountKg", "AmountMol", Cells::Bulk, KgPerMol, kDouble},
    {"PhaseAmountKg", "PhaseAmountMol", Cells::Phases, KgPerMol, kDouble},
    {"TotalAmountKg", "TotalAmountMol", Cells::Scenario, KgPerMol, kDouble},
    {"TransferRateKg", "TransferRateMol", Cells::Links, KgPerMol, kDouble},
    {"ReactionRateKg", "ReactionRateMol", Cells::Bulk, KgPerMol, kDouble},
    {"ReactionRatePhaseKg", "ReactionRatePhaseMol", Cells::ReactionRows, KgPerMol, kDouble},
    {"TotalReactionKg", "TotalReactionMol", Cells::Scenario, KgPerMol, kDouble},
    {"TotalReactionKg2", "TotalReactionMol2", Cells::Scenario, KgPerMol, kDouble},
    {"TotalInputKg", "TotalInputMol", Cells::Scenario, KgPerMol, kDouble},
    {"EmissionMol", "EmissionKg", Cells::EmissionCompartments, MolPerKg, kSingle},
    {"ConcG", "ConcMol", Cells::Bulk, GramsPerMol, kDouble},
    {"PhaseConcG", "PhaseConcMol", Cells::Phases, GramsPerMol, kDouble},
    {"ConcUgG", "ConcG", Cells::Bulk, PerBulkMass, kDouble},
    {"PhaseConcUgG", "PhaseConcG", Cells::Phases, PerPhaseMass, kDouble},
    {"AmountPercent", "AmountMol", Cells::Bulk, SharePerMol, kDouble},
    {"PhaseAmountPercent", "PhaseAmountMol", Cells::Phases, SharePerMol, kDouble},
    {"ReactionPercent", "ReactionRateMol", Cells::Bulk, SharePerReaction, kDouble},
    {"ReactionPercentPhase", "ReactionRatePhaseMol", Cells::ReactionRows, SharePerReaction, kDouble},
    {"ReactionPercentTotal", "TotalReactionKg", Cells::Scenario, SharePerReactionKg, kSingle},
    {"DiagramConc", "ConcG", Cells::Bulk, DiagramUnit, kSingle},
    {"FugacityMicroPa", "Fugacity", Cells::Bulk, Micro, kSingle},
    {"PersistenceDays", "PersistenceHours", Cells::Scenario, [](const Members&, const Cell&) { return 1.0 / 24; },
     kSingle},
};

// Scenario-free conversions: result(index) = source(index) × factor.
struct FixedConversion {
    const char* result;
    const char* source;
    std::vector<Cell> cells;
    double factor;
    double tolerance;
};

std::vector<Cell> LinkCells()
{
    std::vector<Cell> cells;
    for (auto [from, to] : kLinks) {
        cells.push_back({from, to});
    }
    return cells;
}

const FixedConversion kFixed[] = {
    {"HalfLifeDays", "HalfLife", {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}}, 1.0 / 24, kSingle},
    {"AdvResidenceTimeDays", "AdvResidenceTime", {{Air}, {Water}}, 1.0 / 24, kSingle},
    {"TransferHalfTimeDays", "TransferHalfTime", LinkCells(), 1.0 / 24, kSevenDigits},
    {"TransportVelocityYear", "TransportVelocity", {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12},
                                                    {13}}, 8760, kDouble},
};

// Each share adds up to 100 over its cells in a computed scenario.
struct Shares {
    const char* member;
    Cells cells;
    bool withVegetation;  // vegetation has no phases: its bulk share completes the phase shares
    double tolerance;
};

const Shares kShares[] = {
    {"AmountPercent", Cells::Bulk, false, 1e-12},
    {"ReactionPercent", Cells::Bulk, false, 1e-12},
    {"ReactionPercentPhase", Cells::ReactionRows, false, 1e-12},
    // The phase Z values are summed before the bulk Z value is stored in single precision.
    {"PhaseAmountPercent", Cells::Phases, true, 1e-6},
};

class UnitIdentities : public ::testing::TestWithParam<Source> {
protected:
    void SetUp() override
    {
        Results results = GetParam().load();
        members_ = std::move(results.members);
        scenarios_ = results.scenarios;
    }

    void ExpectConverted(const std::string& result, const std::string& source, const Cell& cell, double factor,
                         double tolerance)
    {
        const double expected = members_.at(source, cell) * factor;
        const double actual = members_.at(result, cell);
        std::string where;
        for (int i : cell) {
            where += ' ';
            where += std::to_string(i);
        }
        EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
            << result << " from " << source << " at" << where << ": " << actual << ", expected " << expected;
    }

    Members members_;
    int scenarios_ = 0;
};

TEST_P(UnitIdentities, EveryScenarioConvertsBetweenUnits)
{
    for (const Conversion& c : kPerScenario) {
        for (int s = 0; s < scenarios_; ++s) {
            int nonZero = 0;
            for (const Cell& cell : CellsOf(c.cells, s)) {
                // A share of nothing is 0, not a division.
                const double factor = c.factor(members_, cell);
                ExpectConverted(c.result, c.source, cell, std::isfinite(factor) ? factor : 0, c.tolerance);
                nonZero += members_.at(c.source, cell) != 0;
            }
            EXPECT_GT(nonZero, 0) << c.result << " in scenario " << s << " has nothing to compare";
        }
    }
}

TEST_P(UnitIdentities, ScenarioFreeConversions)
{
    for (const FixedConversion& c : kFixed) {
        for (const Cell& cell : c.cells) {
            ExpectConverted(c.result, c.source, cell, c.factor, c.tolerance);
        }
    }
}

TEST_P(UnitIdentities, SharesAddUpToAHundred)
{
    for (const Shares& share : kShares) {
        for (int s = 0; s < scenarios_; ++s) {
            double sum = 0;
            for (const Cell& cell : CellsOf(share.cells, s)) {
                sum += members_.at(share.member, cell);
            }
            if (share.withVegetation) {
                sum += members_.at("AmountPercent", {s, Vegetation});
            }
            EXPECT_NEAR(sum, 100, 100 * share.tolerance) << share.member << " in scenario " << s;
        }
    }
}

void Type1(ModelState& m) { fixtures::Type1Chemical(m); }
void Type2(ModelState& m) { fixtures::Type2Chemical(m); }
void Type3(ModelState& m) { fixtures::Type3Chemical(m); }
void Dry(ModelState& m) { fixtures::RegionalEnvironment(m, fixtures::WaterBody::Absent); }

const Source kSources[] = {
    Reference("01_Benzene__ZRV_standard_environment.json"),
    Reference("02_Naphthalene__Ostrel_Environment.json"),
    Reference("03_Hexachlorobenzene__ZRV_environment_with_vegetation_added.json"),
    Reference("04_PCB_52__Ostrel_Environment.json"),
    Reference("05_p_p_DDT__ZRV_environment_with_vegetation_added.json"),
    Reference("06_Methanol__ZRV_standard_environment.json"),
    Reference("07_Cadmium_Cd2__ZRV_environment_with_vegetation_added.json"),
    Reference("08_Lead_Pb2__ZRV_standard_environment.json"),
    Reference("09_Decamethylcyclopentasiloxane_D5__Ostrel_Environment.json"),
    Reference("10_Benzo_a_pyrene__Dry_land_no_water_vegetation.json"),
    Reference("11_Atrazine__Dry_land_no_water_vegetation.json"),
    Fixture("distinct_type1", fixtures::DistinctEnvironment, fixtures::DistinctType1Chemical),
    Fixture("distinct_type2", fixtures::DistinctEnvironment, Type2),
    Fixture("distinct_type3", fixtures::DistinctEnvironment, Type3),
    Fixture("dry_type1", Dry, Type1),
};

INSTANTIATE_TEST_SUITE_P(Sources, UnitIdentities, ::testing::ValuesIn(kSources),
                         [](const auto& info) { return info.param.name; });

}  // namespace
