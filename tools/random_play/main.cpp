/*
 * Runs one random player per seed, each with a new driver, and prints a summary of each run. The
 * runs share one profile, and with it one `Meddling`, because a value written into the save in one
 * run may cause a refusal in a later one. An alarm set before every step aborts the process if a
 * step hangs. The exit status tells of failure if any run had a fault or an unexplained error, or
 * if an exception ended the runs.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/clip.h"
#include "platform/core/log.h"
#include "random_play/meddling.h"
#include "random_play/random_player.h"

namespace {

/// An action with its frames that takes longer than this is taken for a hang.
constexpr unsigned patience_seconds = 120;

// Runs as a signal handler, possibly in the middle of an allocation or a print, so it keeps to
// `write` and `abort`, which are allowed there. Formatting or logging could deadlock.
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
        // The process id keeps the folders of simultaneous runs of this program apart.
        profile =
            (std::filesystem::temp_directory_path() / fmt::format("hedgerow-random-{}", getpid())).string();
    }

    bool failed = false;
    try {
        const Library library(Library::default_folder());
        Speaker silence;
        Meddling meddling;  // with the profile, which the runs share
        // `--seed 5 --seeds 3` plays the seeds 5, 6 and 7.
        for (std::uint64_t seed = first_seed; seed < first_seed + seeds; ++seed) {
            const GameOptions options{.profile = profile, .seed = seed};
            const auto began = std::chrono::steady_clock::now();
            // Made before the driver and outlives it, so that errors logged while the driver
            // starts or shuts down are sorted too.
            const ErrorSorter errors(meddling);
            RandomPlayer::Tally tally;
            std::uint64_t ending = 0;
            {
                Driver driver(library, options);
                RandomPlayer player(driver, options, seed, meddling);
                while (player.tally().seconds < minutes * 60) {
                    // Each call replaces the alarm before it, so the limit applies to one step and
                    // not to the whole run.
                    alarm(patience_seconds);
                    player.step();
                }
                // Cancels the alarm, so that shutting down and printing are not timed.
                alarm(0);
                tally = player.tally();
                // Taken while the driver still lives, since it reads the world. Equal fingerprints
                // for the same seed suggest that two runs went alike.
                ending = RandomPlayer::fingerprint();
            }
            failed = failed || went_wrong(tally, errors);
            fmt::print(
                "seed {}: {:.0f} game seconds ({:.0f} in battle) in {:.0f} s, {} actions, {} taps, {} "
                "scenes, {} runs, {} units placed, at most {} at once, {} errors ({} refusals of what was "
                "meddled with in the save), ending at {:016x}\n",
                seed, tally.seconds, tally.battle_seconds,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
                tally.actions, tally.taps, tally.scenes, tally.restarts + 1, tally.units_placed,
                tally.most_units, errors.explained() + std::ssize(errors.unexplained()), errors.explained(),
                ending);
            if (errors.explained() > 0) fmt::print("  the first refusal: {}\n", errors.first_explained());
            for (const std::string& error : errors.unexplained()) fmt::print("  error: {}\n", error);
            // `abort` need not flush, so without this a hang in a later run could lose the lines
            // of this one.
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        log_error("{}", error.what());
        failed = true;
    }
    if (own_profile) std::filesystem::remove_all(profile);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
