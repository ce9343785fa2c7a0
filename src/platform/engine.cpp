/*
 * Runs a frame as a fixed sequence of phases, and changes scenes between frames. Timers tick at
 * the start, but those due run only after the fixed updates and triggers, just before update.
 */
#include "platform/engine.h"

namespace hedgerow {

Engine::Engine(const Library& library, std::vector<std::string> build_order, std::uint64_t seed,
               const std::string& profile)
    : dice_(seed), settings_(profile), world_(library, std::move(build_order)) {}

void Engine::run_frame() {
    // Whatever a phase leaves pending is started before the next phase begins.
    const auto phase = [this](auto run) {
        run();
        world_.start_pending();
    };
    phase([this] { world_.timers().tick(); });
    phase([this] { host_callbacks_.deliver(); });
    phase([this] { input_.deliver(); });
    phase([this] { world_.run_phase(&Component::fixed_update); });
    phase([this] { physics_.deliver_triggers(); });
    phase([this] { world_.timers().run_due(); });
    phase([this] { world_.run_phase(&Component::update); });
    phase([this] { world_.run_phase(&Component::animate); });
    phase([this] { world_.run_phase(&Component::late_update); });
    phase([this] { world_.settle(); });
    settings_.commit();
}

void Engine::enter_scene(std::string_view name) {
    // Settling and then starting what is pending repeats the end of a frame, so the next frame
    // begins from the same state.
    world_.load_scene(name);
    world_.settle();
    world_.start_pending();
}

}  // namespace hedgerow
