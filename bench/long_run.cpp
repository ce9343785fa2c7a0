// Thirty game minutes of the 300-unit battle, in which units keep arriving and dying: the cost of a frame and
// the memory held in the last minute against the first. Before it, a second of every scene, so that the peak
// memory is that of the whole game without a window.
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "bench/battle.h"
#include "platform/scene/world.h"

namespace {

using namespace hedgerow;

constexpr int frames_per_second = 60;
constexpr int minutes = 30;
constexpr int units = 300;

/// The processor time that this thread has had, which other programs on the machine do not add to.
double thread_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// What a frame costs over one game minute, in milliseconds, taken second by second.
struct Minute {
    double median;
    double least;
};

Minute minute_of(Battle& battle) {
    std::vector<double> seconds;
    for (int second = 0; second < 60; ++second) {
        const double start = thread_milliseconds();
        battle.run_frames(frames_per_second);
        seconds.push_back((thread_milliseconds() - start) / frames_per_second);
    }
    std::ranges::sort(seconds);
    return {seconds[seconds.size() / 2], seconds.front()};
}

/// A second of each scene.
void visit_every_scene() {
    const Speaker silence;
    Driver driver(bench_library());
    for (const auto& [name, pattern] : world().templates()) {
        if (!name.starts_with(World::scene_prefix) || pattern.abstract()) continue;
        driver.load(name);
        driver.run(1);
    }
}

}  // namespace

int main() {
    visit_every_scene();
    Battle battle(bench_library(), units);
    const Minute first = minute_of(battle);
    const double memory_first = memory_now_mib();
    const int alive_first = battle.units_alive();
    const std::size_t objects_first = world().objects().size();

    for (int minute = 2; minute < minutes; ++minute) battle.run_frames(60 * frames_per_second);
    const Minute last = minute_of(battle);
    const double memory_last = memory_now_mib();

    const auto line = [](std::string_view name, const Minute& minute, int alive, std::size_t objects) {
        fmt::print("  {:<11} {:.3f} ms a frame (least {:.3f}), {} units alive, {} objects\n", name,
                   minute.median, minute.least, alive, objects);
    };
    fmt::print(
        "long run: {} game minutes of the battle, {} units made; processor time of the game's thread\n",
        minutes, battle.units_made());
    line("minute 1:", first, alive_first, objects_first);
    line(fmt::format("minute {}:", minutes), last, battle.units_alive(), world().objects().size());
    fmt::print("  the last minute's frame costs {:.2f} times the first's ({:.2f} by the least)\n",
               last.median / first.median, last.least / first.least);
    fmt::print("  memory: {:.1f} MiB after minute 1, {:.1f} MiB after minute {} ({:+.1f} MiB)\n",
               memory_first, memory_last, minutes, memory_last - memory_first);
    fmt::print("  peak memory without a window, every scene included: {:.1f} MiB\n", peak_memory_mib());
}
