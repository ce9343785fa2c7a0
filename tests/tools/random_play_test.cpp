/*
 * Lets a random player loose on the game and checks that errors are told apart correctly and that
 * play can be repeated. The player notes in a `Meddling` what it wrote into the settings, and an
 * `ErrorSorter` built on that record divides the logged errors into explained and unexplained
 * ones. One test plays several seeds and accepts explained errors alone, one feeds the sorter
 * refusals whose cause is known, and one compares the fingerprints of two runs from the same seed.
 */
#include "random_play/random_player.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "battlefield/endless.h"
#include "frontend/coins.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "support/temporary_folder.h"

namespace hedgerow {
namespace {

TEST(RandomPlay, BreaksNothingOnAStoredProfile) {
    const Speaker silence;
    int placed = 0;
    double in_battle = 0;
    int refusals = 0;
    for (const std::uint64_t seed : {11, 12, 13, 20}) {
        const TemporaryFolder profile;
        const GameOptions options{.profile = profile.path(), .seed = seed};
        Meddling meddling;
        const ErrorSorter errors(meddling);
        testing::internal::CaptureStderr();
        RandomPlayer::Tally tally;
        {
            // The inner block destroys the player and the driver while the sorter still exists and
            // stderr is still captured, so errors logged during shutdown are judged too. The tally
            // is copied out first because it belongs to the player.
            Driver driver(game_library(), options);
            RandomPlayer player(driver, options, seed, meddling);
            player.play(150);
            tally = player.tally();
        }
        testing::internal::GetCapturedStderr();

        EXPECT_FALSE(went_wrong(tally, errors))
            << seed << ": " << testing::PrintToString(errors.unexplained()) << " and the faults "
            << testing::PrintToString(tally.faults);
        placed += tally.units_placed;
        in_battle += tally.battle_seconds;
        refusals += errors.explained();
    }
    // These totals cover all four seeds, 600 s of play, and keep the test from passing because the
    // player merely sat in menus.
    EXPECT_GT(placed, 100);
    EXPECT_GT(in_battle, 120);
    EXPECT_GT(refusals, 0) << "the player is to meddle with the save";
}

class RandomPlayErrors : public GameTest {};

// Ways in which the game refuses what it finds stored.
void read_damaged_coins(Driver&) {
    settings().set_float("Coin", std::numeric_limits<float>::quiet_NaN());
    stored_coins();
}

void enter_an_unknown_level(Driver& driver) {
    settings().set_string("关卡", "abc");
    driver.load(endless_scene);
}

void continue_a_damaged_endless_run(Driver& driver) {
    settings().set_int("无尽_当前波数", 2);
    settings().set_int("无尽存档_单位数", 1);
    settings().set_string("无尽存档_单位种类0", "abc");
    driver.load(endless_scene);
}

TEST_F(RandomPlayErrors, OnlyThoseThatItsOwnMeddlingExplainsAreForgiven) {
    // For the coins the key decides: a recorded 1 excuses a NaN. An unknown level is excused by
    // its text, so "abc" recorded under a saved unit's key counts, while the fragments "ab" and
    // "bc" and the empty text do not. A damaged run is excused by an endless key, even one with
    // another value, but not by "abc" under the level's key.
    const struct {
        std::vector<std::pair<std::string, Settings::Stored>> meddled;
        void (*refusal)(Driver&);
        bool explained;
    } cases[] = {
        {{{"Coin", std::numeric_limits<float>::quiet_NaN()}}, read_damaged_coins, true},
        {{{"Coin", 1}}, read_damaged_coins, true},
        // The game stored it itself, or the player wrote other keys.
        {{}, read_damaged_coins, false},
        {{{"YinSi", std::numeric_limits<float>::quiet_NaN()}, {"无尽存档", 1}}, read_damaged_coins, false},
        {{{"关卡", "abc"}}, enter_an_unknown_level, true},
        {{{"无尽存档_单位种类0", "abc"}}, enter_an_unknown_level, true},
        // The level is named, but not from a text the player wrote.
        {{{"关卡", 1}}, enter_an_unknown_level, false},
        {{{"关卡", ""}, {"关卡", "ab"}, {"关卡", "bc"}}, enter_an_unknown_level, false},
        {{{"无尽存档_单位种类0", "abc"}}, continue_a_damaged_endless_run, true},
        {{{"无尽_最大波数", -1}}, continue_a_damaged_endless_run, true},
        {{{"Coin", "abc"}, {"关卡", "abc"}}, continue_a_damaged_endless_run, false},
    };
    for (const auto& [meddled, refusal, explained] : cases) {
        start({});
        Meddling meddling;
        // This fills the record and leaves the settings alone; the refusal function stores the
        // damaged value itself.
        for (const auto& [key, value] : meddled) meddling.wrote(key, value);
        const ErrorSorter errors(meddling);
        testing::internal::CaptureStderr();
        const int logged = errors_from([&] { refusal(*this); });
        const std::string line = testing::internal::GetCapturedStderr();
        expect_errors(logged);

        ASSERT_EQ(logged, 1) << line;
        EXPECT_EQ(errors.explained(), explained ? 1 : 0) << line;
        EXPECT_EQ(went_wrong({}, errors), !explained) << line;
    }
}

/// The state after each of many stretches of play.
std::vector<std::uint64_t> play_and_record(std::uint64_t seed) {
    const Speaker silence;
    const GameOptions options{.seed = seed};
    testing::internal::CaptureStderr();
    Driver driver(game_library(), options);
    Meddling meddling;
    RandomPlayer player(driver, options, seed, meddling);
    std::vector<std::uint64_t> states;
    // Sixty stretches of 2 s make 120 s, and a fingerprint after each one lets a difference be
    // dated to within 2 s.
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
    // 109 blocks of 1, 38, 75 and so on up to 3997 bytes stay allocated during the second run,
    // which shifts where its objects land.
    for (int size = 1; size < 4000; size += 37) clutter.push_back(std::make_unique<char[]>(size));
    const std::vector<std::uint64_t> second = play_and_record(5);

    const auto differs = std::ranges::mismatch(first, second).in1;
    // Element 0 is recorded after the first 2 s, hence the + 1.
    EXPECT_EQ(differs, first.end()) << "apart after " << 2 * (differs - first.begin() + 1) << " s";
    // Another seed must give another record; otherwise a fingerprint that never changed would pass
    // the comparison above.
    EXPECT_NE(play_and_record(6), first);
}

}  // namespace
}  // namespace hedgerow
