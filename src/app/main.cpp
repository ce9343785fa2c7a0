/*
 * Runs the game from the command line. The options are parsed into one struct, then a loop takes
 * the window's events, runs the frames that are due, draws one picture and sleeps until the next
 * frame. An exception that reaches the end is logged and gives exit status 1.
 */
#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "app/frame_pacer.h"
#include "app/options.h"
#include "frontend/game.h"
#include "platform/core/log.h"
#include "platform/graphics/draw_order.h"
#include "platform/sdl/mixer_speaker.h"
#include "platform/sdl/window.h"
#include "platform/settings/settings.h"

namespace hedgerow {
namespace {

struct Options {
    GameOptions game{.profile = Settings::default_folder(), .seed = std::random_device{}()};
    bool fullscreen = false;
    bool verbose = false;
};

void describe(CLI::App& app, Options& options) {
    app.add_option("--profile", options.game.profile, "The folder of the stored settings")
        ->check(profile_folder)
        ->type_name("DIR")
        ->capture_default_str();
    // No default is captured for the help text, since it is a new random number in each run.
    app.add_option("--seed", options.game.seed, "The seed of all chance; without it every run differs")
        ->check(seed_number)
        ->type_name("N");
    app.add_option("--region", options.game.region, "The host's answer to the region check")
        ->type_name("ANSWER")
        ->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Fill the whole display");
    app.add_flag("--verbose", options.verbose, "Also log the debug lines");
    app.set_version_flag("--version", "Hedgerow " HEDGEROW_VERSION);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("hedgerow: {} (see --help)\n", error.what());
    });
}

void play(const Options& options) {
    set_verbose(options.verbose);
    // Comes after the verbosity is set, which decides whether debug lines show.
    log_debug("seed {}", options.game.seed);
    const Library library(Library::default_folder());
    Window window("绿篱", library.get<Picture>("ui/icon"), options.fullscreen);
    MixerSpeaker mixer;
    Game game(library, options.game);

    // Started after the loading, so that the time spent there does not count as frames due.
    FramePacer pacer(FramePacer::Clock::now());
    while (window.poll() && !world().quit_requested()) {
        // After a stall of a second this runs five frames and drops the rest.
        for (int due = pacer.take_due_frames(FramePacer::Clock::now()); due > 0; --due) game.run_frame();
        window.show(draw_world);
        std::this_thread::sleep_until(pacer.next_frame());
    }
}

}  // namespace
}  // namespace hedgerow

int main(int argc, char** argv) try {
    CLI::App app("Hedgerow (绿篱): plant a garden that holds the line.", "hedgerow");
    hedgerow::Options options;
    hedgerow::describe(app, options);
    // Returns from main on a bad option or a request for help, before anything is loaded.
    CLI11_PARSE(app, argc, argv);
    hedgerow::play(options);
} catch (const std::exception& error) {
    hedgerow::log_error("{}", error.what());
    return 1;
}
