#include "bench/battle.h"

#include <sys/resource.h>

#include <array>
#include <fstream>

#include "battlefield/game_manager.h"
#include "platform/scene/world.h"

namespace hedgerow {
namespace {

constexpr int rows = 5;
constexpr int columns = 9;
constexpr int top_up_period = 30;  // Frames.

/// From the house outwards: sun, lobbers behind the shooters, a slowing rank, then the walls in front.
constexpr std::array<const char*, columns> planting{
    "Obj_向日葵",   "Obj_西瓜投手", "Obj_冰西瓜投手", "Obj_机枪豌豆", "Obj_双重豌豆",
    "Obj_寒冰豌豆", "Obj_火炬树桩", "Obj_豌豆射手",   "Obj_高坚果",
};

/// Common walkers often, the armoured and the odd ones now and then.
constexpr std::array<std::pair<const char*, int>, 12> zombies{{
    {"Obj_普通僵尸", 20},
    {"Obj_路障僵尸", 14},
    {"Obj_铁桶僵尸", 10},
    {"Obj_读报僵尸", 8},
    {"Obj_橄榄球僵尸", 6},
    {"Obj_铁栅门僵尸", 6},
    {"Obj_撑杆僵尸", 6},
    {"Obj_普通小鬼", 8},
    {"Obj_垃圾桶僵尸", 6},
    {"Obj_气球僵尸", 4},
    {"Obj_矿工僵尸", 4},
    {"Obj_普通巨尸", 1},
}};

/// How far to the right of the last column zombies appear, so that they walk in over a few seconds.
constexpr float nearest_arrival = 3;
constexpr float farthest_arrival = 9;

double mib_of_kib(long kib) {
    return static_cast<double>(kib) / 1024;
}

}  // namespace

Battle::Battle(const Library& library, int units, std::uint64_t seed)
    : Driver(library, GameOptions{.seed = seed}),
      target_(units),
      plant_layers_(std::max(1, units / 10 / (rows * columns))),
      chance_(static_cast<std::mt19937::result_type>(seed)),
      plants_(rows * columns * plant_layers_) {
    load("场景_沙盒_前院");
    top_up();
    Driver::run_frames();
}

void Battle::run_frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (++frame_ % top_up_period == 0) top_up();
        Driver::run_frames();
    }
}

int Battle::units_alive() const {
    int alive = 0;
    for (const Handle<Unit>& unit : game_manager().Obj总单位集) alive += unit && !unit->object().doomed();
    return alive;
}

void Battle::top_up() {
    const int made_before = units_made_;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            for (int layer = 0; layer < plant_layers_; ++layer) plant(row, column, layer);
        }
    }
    // Every unit made at the last top-up has started by now and is listed; those just planted are not.
    for (int missing = target_ - units_alive() - (units_made_ - made_before); missing > 0; --missing)
        send_zombie();
}

void Battle::plant(int row, int column, int layer) {
    Handle<Unit>& grown = plants_[((row - 1) * columns + column - 1) * plant_layers_ + layer];
    if (grown && !grown->object().doomed() && grown->生命值_当前值 > 0) return;
    grown = place(planting[column - 1], row, column);
    grown->object().move_by({0.3f * static_cast<float>(layer), 0});
    ++units_made_;
}

void Battle::send_zombie() {
    int weight = 0;
    for (const auto& [kind, share] : zombies) weight += share;
    int pick = std::uniform_int_distribution<>(0, weight - 1)(chance_);
    const char* kind = zombies.front().first;
    for (const auto& [name, share] : zombies) {
        if ((pick -= share) < 0) {
            kind = name;
            break;
        }
    }
    const int row = std::uniform_int_distribution<>(1, rows)(chance_);
    const float ahead = std::uniform_real_distribution<float>(nearest_arrival, farthest_arrival)(chance_);
    place(kind, row, columns)->object().move_by({ahead, 0});
    ++units_made_;
}

const Library& bench_library() {
    static const Library library(Library::default_folder());
    return library;
}

double peak_memory_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return mib_of_kib(usage.ru_maxrss);
}

double memory_now_mib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return mib_of_kib(std::stol(line.substr(6)));
    }
    return 0;
}

}  // namespace hedgerow
