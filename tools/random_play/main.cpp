#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/clip.h"
#include "platform/core/log.h"
#include "random_play/random_player.h"

namespace {

/// An action with its frames that takes longer than this is taken for a hang.
constexpr unsigned patience_seconds = 120;

void give_up(int) {
    constexpr char message[] = "error: random play: an action has not ended for two minutes\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
    std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace hedgerow;

    std::uint64_t first_seed = 1;
    int seeds = 1;
    double minutes = 10;
    std::string profile;
    bool verbose = false;
    CLI::App app("Plays Hedgerow at random without a window, and tells whether anything went wrong.",
                 "random_play");
    app.add_option("--seed", first_seed, "The seed of the first run")->capture_default_str();
    app.add_option("--seeds", seeds, "How many runs, each with the next seed")->capture_default_str();
    app.add_option("--minutes", minutes, "Game minutes of each run")->capture_default_str();
    app.add_option("--profile", profile,
                   "The folder of the stored settings, kept between the runs; a fresh one by default");
    app.add_flag("--verbose", verbose, "Also log the debug lines");
    CLI11_PARSE(app, argc, argv);
    set_verbose(verbose);
    std::signal(SIGALRM, give_up);

    const bool own_profile = profile.empty();
    if (own_profile) {
        profile =
            (std::filesystem::temp_directory_path() / fmt::format("hedgerow-random-{}", getpid())).string();
    }

    int faults = 0;
    try {
        const Library library(Library::default_folder());
        Speaker silence;
        for (std::uint64_t seed = first_seed; seed < first_seed + seeds; ++seed) {
            const GameOptions options{.profile = profile, .seed = seed};
            const int errors_before = errors_logged();
            const auto began = std::chrono::steady_clock::now();
            Driver driver(library, options);
            RandomPlayer player(driver, options, seed);
            while (player.tally().seconds < minutes * 60) {
                alarm(patience_seconds);
                player.step();
            }
            alarm(0);
            const RandomPlayer::Tally& tally = player.tally();
            const int errors = errors_logged() - errors_before;
            faults += errors;
            fmt::print(
                "seed {}: {:.0f} game seconds ({:.0f} in battle) in {:.0f} s, {} actions, {} taps, {} "
                "scenes, "
                "{} runs, {} units placed, at most {} at once, {} errors, ending at {:016x}\n",
                seed, tally.seconds, tally.battle_seconds,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
                tally.actions, tally.taps, tally.scenes, tally.restarts + 1, tally.units_placed,
                tally.most_units, errors, RandomPlayer::fingerprint());
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        log_error("{}", error.what());
        faults = 1;
    }
    if (own_profile) std::filesystem::remove_all(profile);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
