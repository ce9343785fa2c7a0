#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/host/desktop_host.h"

namespace hedgerow {

struct GameOptions {
    /// The folder of the stored settings; when empty, they stay in memory.
    std::string profile;
    std::uint64_t seed = 1;
    /// The host's answer to the region check.
    std::string region = "1";
};

/// The whole game, from its loading scene on. Its owner provides the Speaker, which must outlive it.
class Game {
public:
    Game(const Library& library, const GameOptions& options);

    void run_frame() { engine_.run_frame(); }
    Engine& engine() { return engine_; }

private:
    DesktopHost host_;
    Engine engine_;
};

}  // namespace hedgerow
