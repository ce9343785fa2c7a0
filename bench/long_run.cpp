// Thirty game minutes of the 300-unit battle, in which units keep arriving and dying: the cost of a frame and
// the memory held in the last minute against the first.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/battle.h"

namespace {

using namespace hedgerow;
using Clock = std::chrono::steady_clock;

constexpr int frames_per_second = 60;
constexpr int minutes = 30;
constexpr int units = 300;

/// The median cost of a frame over one game minute, in milliseconds, taken second by second.
double minute_of(Battle& battle) {
    std::vector<double> seconds;
    for (int second = 0; second < 60; ++second) {
        const auto start = Clock::now();
        battle.run_frames(frames_per_second);
        seconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
                          frames_per_second);
    }
    std::ranges::nth_element(seconds, seconds.begin() + seconds.size() / 2);
    return seconds[seconds.size() / 2];
}

}  // namespace

int main() {
    Battle battle(bench_library(), units);
    const double first = minute_of(battle);
    const double memory_first = memory_now_mib();
    const int alive_first = battle.units_alive();
    const std::size_t objects_first = world().objects().size();

    for (int minute = 2; minute < minutes; ++minute) battle.run_frames(60 * frames_per_second);
    const double last = minute_of(battle);
    const double memory_last = memory_now_mib();

    fmt::print("long run: {} game minutes, {} units made\n", minutes, battle.units_made());
    fmt::print("  frame, minute 1:  {:.3f} ms with {} units alive, {} objects\n", first, alive_first,
               objects_first);
    fmt::print("  frame, minute {}: {:.3f} ms with {} units alive, {} objects ({:.2f} times)\n", minutes,
               last, battle.units_alive(), world().objects().size(), last / first);
    fmt::print("  memory: {:.1f} MiB after minute 1, {:.1f} MiB after minute {} ({:+.1f} MiB)\n",
               memory_first, memory_last, minutes, memory_last - memory_first);
}
