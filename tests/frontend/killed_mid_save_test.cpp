/*
 * Forks a child that buys and saves without end, kills it at a random moment and examines the
 * profile it leaves. The 200 children share one profile, so each goes on from what the last kill
 * left behind. Coins and purchases have a constant sum, and a lawn's unit count, health and sun
 * all follow from its wave, so a mixture of two saves breaks a rule that can be checked. The child
 * announces its writing frames through a pipe, and the parent times the kill from them.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "battlefield/endless.h"
#include "battlefield/level_ui.h"
#include "frontend/shop.h"
#include "platform/core/notices.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace hedgerow {
namespace {

// The coins and the prices of what has been bought always add up to this.
constexpr int wealth = 5000;

/// The saved lawn at a wave has this many units, each with the wave as its health.
int units_saved_at(int wave) {
    // Runs from 1 to 6 and differs between neighbouring waves: wave 5 has 6 units, wave 6 has 1.
    return 1 + wave % 6;
}

// Neighbouring waves differ here too, even at the wrap: wave 299 gives 7475 and wave 300 gives 0.
int sun_saved_at(int wave) {
    return 25 * (wave % 300);
}

/// Buys a plant or, when it has been bought, hands its price back; then saves the endless lawn anew.
/// Tells the parent through `told` just before each frame that writes.
[[noreturn]] void buy_and_save_until_killed(const std::string& profile, int told, std::uint64_t seed) {
    try {
        const Speaker silence;
        Driver driver(game_library(), {.profile = profile, .seed = seed});
        driver.run(0.6f);
        // Only a profile without stored coins gets the wealth. Filling the purse again after
        // purchases would break the sum.
        if (settings().get_int("Coin", -1) == -1) settings().set_int("Coin", wealth);
        driver.load(endless_scene);
        std::mt19937 chance(static_cast<unsigned>(seed));
        const auto frame_that_writes = [&] {
            // Sent before the frame because settings are saved as a frame ends, so the parent can
            // strike while that is going on.
            [[maybe_unused]] const auto sent = write(told, "!", 1);
            driver.run_frames();
        };
        for (;;) {
            ShopManager& shop = *ShopManager::instance;
            const int plant = static_cast<int>(chance() % shop.data_s.size());
            const std::string bought = "shop" + std::to_string(plant);
            if (settings().get_int(bought) == 1) {
                // The flag and the coins change between the same two frames, so they have to reach
                // the disk together.
                settings().set_int(bought, 0);
                settings().set_int("Coin", settings().get_int("Coin") + shop.plantprice[plant]);
            } else {
                shop.LockPlant(plant);
            }
            frame_that_writes();

            // The old units go, and a frame passes, before new ones are placed, so that the saved
            // count is that of this wave alone.
            for (Object* unit : world().tagged(unit_tag)) unit->destroy();
            driver.run_frames();
            const int wave = endless_wave(1) + 1;
            for (int index = 0; index < units_saved_at(wave); ++index) {
                Driver::place("Obj_向日葵", 1 + index % 5, 1 + index)->生命值_当前值 =
                    static_cast<float>(wave);
            }
            level_ui().资源_阳光 = sun_saved_at(wave);
            driver.run_frames();
            level_ui().无尽保存数据();
            frame_that_writes();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "the child stopped: {}\n", error.what());
    }
    // Leaves without running the exit handlers and destructors inherited from the parent's test
    // run. An ordinary exit also lets the parent tell this from its own kill.
    _exit(3);
}

/// What is wrong with the stored state, or nothing; `saved_wave` is set to the wave of the saved lawn.
std::string fault_in(const std::string& profile, int& saved_wave) {
    // Made before the settings are opened, so that a notice about opening them can be taken below.
    const Notices notices;
    const Settings stored(profile);
    if (const auto notice = Notices::current().take()) return "the game said: " + *notice;

    int spent = 0;
    const std::vector<int> prices = ShopManager().plantprice;
    for (std::size_t plant = 0; plant < prices.size(); ++plant) {
        if (stored.get_int("shop" + std::to_string(plant)) == 1) spent += prices[plant];
    }
    // A child killed before its first save leaves no coins stored, which counts as the full wealth
    // with nothing spent.
    const int coins = stored.get_int("Coin", wealth);
    if (coins + spent != wealth) return fmt::format("{} coins and {} spent", coins, spent);

    saved_wave = stored.get_int("无尽_存档波数");
    // Without the flag no part of a lawn may be there, and a missing wave reads as 0.
    if (stored.get_int("无尽存档") == 0) return saved_wave == 0 ? "" : "a lawn without its flag";
    if (stored.get_int("无尽_当前波数") != saved_wave) return "the wave and the saved wave differ";
    if (stored.get_int("无尽存档_阳光") != sun_saved_at(saved_wave)) return "the sun is from another save";
    const int units = stored.get_int("无尽存档_单位数");
    if (units != units_saved_at(saved_wave)) return fmt::format("{} units at wave {}", units, saved_wave);
    for (int index = 0; index < units; ++index) {
        const float health = stored.get_float(fmt::format("无尽存档_单位生命值{}", index));
        if (health != static_cast<float>(saved_wave)) {
            return fmt::format("unit {} has {} health at wave {}", index, health, saved_wave);
        }
    }
    return "";
}

TEST(KilledMidSave, EachKillLeavesTheOldStateOrTheNewOne) {
    {
        // Every child would otherwise read the figures and pictures again.
        const Speaker silence;
        // Gone at the end of this block, before the first fork, so the children inherit the loaded
        // library but no running game.
        Driver warm_up(game_library());
        warm_up.run(0.6f);
        warm_up.load(endless_scene);
    }
    const TemporaryFolder profile;
    std::mt19937 chance(2024);
    std::chrono::microseconds cycle{2000};
    int saved_wave = 0;
    int waves_seen = 0;
    int mid_write = 0;

    for (int attempt = 0; attempt < 200; ++attempt) {
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_ends[0]);
            buy_and_save_until_killed(profile.path(), pipe_ends[1], attempt + 1);
        }
        // If the parent kept this end open, its read would wait forever on a child that had died,
        // instead of finding the end of the pipe.
        close(pipe_ends[1]);

        // Somewhere within the writing frames, or just before or after one of them.
        char byte = 0;
        const int writes_to_wait_for = 1 + static_cast<int>(chance() % 6);
        auto told_at = std::chrono::steady_clock::now();
        bool alive = true;
        for (int told = 0; told < writes_to_wait_for && alive; ++told) {
            alive = read(pipe_ends[0], &byte, 1) == 1;
            const auto now = std::chrono::steady_clock::now();
            // The first gap includes the child's start-up and is left out. Later ones move the
            // average by an eighth: 2000 µs followed by a gap of 2800 gives 2100.
            if (told > 0)
                cycle =
                    (cycle * 7 + std::chrono::duration_cast<std::chrono::microseconds>(now - told_at)) / 8;
            told_at = now;
        }
        // Waits for a random part of one cycle: a draw of 250 with a cycle of 2000 µs gives 500
        // µs.
        std::this_thread::sleep_for(cycle * (chance() % 1000) / 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipe_ends[0]);
        ASSERT_TRUE(alive && WIFSIGNALED(status)) << "the child ended by itself before kill " << attempt;

        const std::string journal = profile.path() + "/settings.db-journal";
        // Has to be looked at before fault_in, because SQLite rolls back a leftover journal when
        // the database is next read.
        mid_write += std::filesystem::exists(journal) && std::filesystem::file_size(journal) > 0;
        const int before = saved_wave;
        const std::string fault = fault_in(profile.path(), saved_wave);
        ASSERT_EQ(fault, "") << "after kill " << attempt;
        // The last lawn may outlive a kill, but an older one must not return: after wave 12,
        // finding 11 is a failure.
        ASSERT_GE(saved_wave, before) << "after kill " << attempt;
        waves_seen += saved_wave > before;
    }
    // Without these two counts the test could pass with children that were all killed before they
    // wrote.
    EXPECT_GT(waves_seen, 100) << "most children saved at least once";
    EXPECT_GT(mid_write, 10) << "kills in the middle of a write";
}

}  // namespace
}  // namespace hedgerow
