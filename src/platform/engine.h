#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/dice.h"
#include "platform/core/notices.h"
#include "platform/host/host_callbacks.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/settings/settings.h"
#include "platform/ui/input.h"

namespace hedgerow {

/// One run of the game, frame by frame. Its owner provides the Speaker, which must outlive it.
class Engine {
public:
    /// `profile` is the folder of the stored settings; without one they stay in memory.
    Engine(const Library& library, std::vector<std::string> build_order, std::uint64_t seed,
           const std::string& profile = "");

    void run_frame();
    /// Replaces the scene now, between frames, and starts the new one.
    void enter_scene(std::string_view name);

private:
    Dice dice_;
    Notices notices_;
    Settings settings_;
    HostCallbacks host_callbacks_;
    Input input_;
    Physics physics_;
    World world_;  // Last: the objects' destruction callbacks use everything above.
};

}  // namespace hedgerow
