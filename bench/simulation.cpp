/*
 * Times the battle's simulation alone, with no window. Building the battle and letting it settle
 * happen before the timed loop, so loading and the first planting stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include "bench/battle.h"

namespace hedgerow {
namespace {

constexpr int frames_per_second = 60;
constexpr int settling_seconds = 20;

/// One game second of a battle that has been going on for a while.
void battle(benchmark::State& state) {
    Battle battle(bench_library(), static_cast<int>(state.range(0)));
    battle.run_frames(settling_seconds * frames_per_second);
    const int made_before = battle.units_made();
    for (auto _ : state) battle.run_frames(frames_per_second);
    state.counters["arrivals_per_game_second"] =
        static_cast<double>(battle.units_made() - made_before) / static_cast<double>(state.iterations());
    // An iteration is one game second, so 50 of them in 2 s of wall time read as 25.
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["units"] = battle.units_alive();
}

BENCHMARK(battle)->Name("battle/units")->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hedgerow

BENCHMARK_MAIN();
