#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "platform/audio/clip.h"

namespace hedgerow {

/// A late battle on the sandbox's front yard: every cell planted with shooters, lobbers, walls and sun
/// flowers, and zombies of many kinds marching in from the right, so that about as many units stand on the
/// lawn as asked for. Whatever falls is replaced, a plant in its own cell and a zombie at the far right, so
/// units keep arriving and dying for as long as it runs. Silent; the same seed gives the same battle.
class Battle : private Speaker, public Driver {
public:
    Battle(const Library& library, int units, std::uint64_t seed = 1);

    /// Frame by frame, topping the lawn up twice a second.
    void run_frames(int count = 1);

    int units_alive() const;
    int units_made() const { return units_made_; }

private:
    void top_up();
    void plant(int row, int column, int layer);
    void send_zombie();

    int target_;
    int plant_layers_;
    int frame_ = 0;
    int units_made_ = 0;
    std::mt19937 chance_;
    /// Per cell and layer, what grows there: empty once it is gone.
    std::vector<Handle<Unit>> plants_;
};

/// The game's content, read once.
const Library& bench_library();

/// The most memory the process has held so far, in MiB.
double peak_memory_mib();
/// What it holds now, in MiB.
double memory_now_mib();

}  // namespace hedgerow
