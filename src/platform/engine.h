#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/dice.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace hedgerow {

/// One run of the game, frame by frame. Its owner provides the Speaker, which must outlive it.
class Engine {
public:
    Engine(const Library& library, std::vector<std::string> build_order, std::uint64_t seed);

    void run_frame();
    /// Replaces the scene now, between frames, and starts the new one.
    void enter_scene(std::string_view name);

private:
    Dice dice_;
    Physics physics_;
    World world_;  // Last: the objects' destruction callbacks use everything above.
};

}  // namespace hedgerow
