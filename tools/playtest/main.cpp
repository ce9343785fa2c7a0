/*
 * Reads commands from standard input until it ends and prints the driver's answer to each. The
 * options settle the seed, the profile and the region before the driver is built, and one driver
 * serves all the lines, so each command acts on what the earlier ones left. An exception that gets
 * out of this loop is logged and ends the program with status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/options.h"
#include "driver/driver.h"
#include "platform/audio/clip.h"
#include "platform/core/log.h"
#include "playtest/commands.h"

int main(int argc, char** argv) {
    using namespace hedgerow;

    GameOptions options;
    bool verbose = false;
    CLI::App app("Runs Hedgerow without a window: one command a line in, one line of JSON out.", "playtest");
    app.add_option("--seed", options.seed, "The seed of all chance")
        ->check(seed_number)
        ->capture_default_str();
    app.add_option("--profile", options.profile,
                   "The folder of the stored settings; without it none are kept")
        ->check(profile_folder);
    app.add_option("--region", options.region, "The host's answer to the region check")
        ->capture_default_str();
    app.add_flag("--verbose", verbose, "Also log the debug lines");
    app.footer("The commands are listed in docs/playtest.md.");
    CLI11_PARSE(app, argc, argv);
    set_verbose(verbose);

    try {
        const Library library(Library::default_folder());
        Speaker silence;
        Driver driver(library, options);
        // `std::endl` flushes after each answer, so a program at the other end of a pipe can wait
        // for it before sending its next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << answer(driver, line) << std::endl;
    } catch (const std::exception& error) {
        log_error("{}", error.what());
        return 1;
    }
}
