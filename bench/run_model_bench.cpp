// Speed of one whole Level III run.
#include <benchmark/benchmark.h>

#include "model/model_fixtures.h"

namespace {

void RunRegional(benchmark::State& state, fixtures::WaterBody water)
{
    // The inputs are set once; each iteration runs the model again on the same state.
    ModelState m{};
    fixtures::RegionalEnvironment(m, water, fixtures::Plants::Present);
    fixtures::Type1Chemical(m);
    for (auto _ : state) {
        RunModel(m);
        // Reading TravelDistance keeps the run's result in use.
        benchmark::DoNotOptimize(m.TravelDistance);
    }
}

// The two cases differ only in the water body; plants are present in both.
void BM_RunModelWithWater(benchmark::State& state) { RunRegional(state, fixtures::WaterBody::Present); }
void BM_RunModelWithoutWater(benchmark::State& state) { RunRegional(state, fixtures::WaterBody::Absent); }

BENCHMARK(BM_RunModelWithWater);
BENCHMARK(BM_RunModelWithoutWater);

}  // namespace
