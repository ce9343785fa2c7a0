#include "random_play/random_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace hedgerow {
namespace {

/// A level that the menus offer before its waves have been made is reported, and is not this test's fault.
bool names_a_missing_level(const std::string& line) {
    const std::string_view preview = "there is no template '僵尸预览_";
    const std::size_t at = line.find(preview);
    if (at == std::string::npos) return false;
    const std::string rest = line.substr(at + preview.size());
    return !world().find_template("刷怪器_" + rest.substr(0, rest.find('\'')));
}

/// The player writes nonsense into the save, and the game is to say so.
bool told_of_a_meddled_save(const std::string& line) {
    return line.ends_with("holds an unusable value") || line.starts_with("error: endless save: ");
}

TEST(RandomPlay, BreaksNothingOnAStoredProfile) {
    const Speaker silence;
    int placed = 0;
    double in_battle = 0;
    for (const std::uint64_t seed : {11, 12, 13, 14}) {
        const TemporaryFolder profile;
        const GameOptions options{.profile = profile.path(), .seed = seed};
        testing::internal::CaptureStderr();
        Driver driver(game_library(), options);
        RandomPlayer player(driver, options, seed);
        player.play(150);
        std::istringstream logged(testing::internal::GetCapturedStderr());

        EXPECT_TRUE(player.tally().faults.empty()) << seed;
        placed += player.tally().units_placed;
        in_battle += player.tally().battle_seconds;
        for (std::string line; std::getline(logged, line);) {
            EXPECT_TRUE(!line.starts_with("error: ") || told_of_a_meddled_save(line) ||
                        names_a_missing_level(line))
                << seed << ": " << line;
        }
    }
    EXPECT_GT(placed, 100);
    EXPECT_GT(in_battle, 120);
}

/// The state after each of many stretches of play.
std::vector<std::uint64_t> play_and_record(std::uint64_t seed) {
    const Speaker silence;
    const GameOptions options{.seed = seed};
    testing::internal::CaptureStderr();
    Driver driver(game_library(), options);
    RandomPlayer player(driver, options, seed);
    std::vector<std::uint64_t> states;
    for (int stretch = 0; stretch < 60; ++stretch) {
        player.play(2);
        states.push_back(RandomPlayer::fingerprint());
    }
    testing::internal::GetCapturedStderr();
    return states;
}

TEST(RandomPlay, TheSameSeedAndTapsGiveTheSameBattle) {
    const std::vector<std::uint64_t> first = play_and_record(5);
    // Other addresses for everything the second time, in case an order rests on them.
    std::vector<std::unique_ptr<char[]>> clutter;
    for (int size = 1; size < 4000; size += 37) clutter.push_back(std::make_unique<char[]>(size));
    const std::vector<std::uint64_t> second = play_and_record(5);

    const auto differs = std::ranges::mismatch(first, second).in1;
    EXPECT_EQ(differs, first.end()) << "apart after " << 2 * (differs - first.begin() + 1) << " s";
    EXPECT_NE(play_and_record(6), first);
}

}  // namespace
}  // namespace hedgerow
