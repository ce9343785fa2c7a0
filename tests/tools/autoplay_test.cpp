/*
 * Whole battles played by the automatic player, checked by how they end, how long they last and
 * what stands on the lawn. A test normally stores the level's name in the settings, loads the
 * scene and hands itself to autoplay::play, which returns the outcome. The endless run goes
 * through the menus instead and restarts the game between stages, so that only the profile folder
 * carries progress over.
 */
#include "autoplay/autoplay.h"

#include "autoplay/levels.h"
#include "battlefield/endless.h"
#include "support/level_test.h"

namespace hedgerow {
namespace autoplay {

/// So that a failing level is named in the test's list.
void PrintTo(const Level& level, std::ostream* out) {
    *out << level.name << " on " << level.scene;
}

}  // namespace autoplay
namespace {

using autoplay::Level;
using autoplay::Outcome;
using autoplay::Result;
using autoplay::Style;

// The enum's value serves as the index, so the names must stand in the order of the enumerators.
std::string_view name_of(Result result) {
    return names_of(result)[static_cast<int>(result)];
}

/// Every level that the menus offer, each played once by the reference player on a fresh profile.
class EveryLevel : public GameTest, public testing::WithParamInterface<Level> {};

TEST_P(EveryLevel, IsWonByTheReferencePlayer) {
    const Level& level = GetParam();
    settings().set_string("关卡", level.name);
    load(level.scene);
    const Outcome outcome = autoplay::play(*this);
    EXPECT_EQ(outcome.result, Result::won)
        << level.name << " was " << name_of(outcome.result) << " after " << outcome.seconds << " s";
    // A battle of 100 s may take up to 230 taps.
    EXPECT_LE(outcome.taps, 2 * outcome.seconds + 30) << level.name;
}

// The list is made while GoogleTest registers the tests, so the library is read before the first
// one runs.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(autoplay::levels_on_offer(game_library())));

TEST(LevelsOnOffer, ComeFromTheMenusAndTheChallenges) {
    const std::vector<Level> levels = autoplay::levels_on_offer(game_library());
    // Name and scene must match in the same level.
    const auto offered = [&](std::string_view name, std::string_view scene) {
        return std::ranges::any_of(levels,
                                   [&](const Level& l) { return l.name == name && l.scene == scene; });
    };
    EXPECT_TRUE(offered("庭院危机", "场景_关卡_前院白天"));
    EXPECT_TRUE(offered("随机盒子", "场景_挑战_随机盒子"));
    // Endless stages have waves but no button of their own.
    EXPECT_TRUE(std::ranges::none_of(levels, [](const Level& l) { return l.name.starts_with("无尽_"); }));
}

class Autoplay : public LevelTest {
protected:
    // Loads the yard anew on each call, so a second battle in one test does not continue the
    // first. It goes past enter(), and so neither shortens the bar nor buys plants.
    Outcome play_yard_crisis(Style style, float longest = autoplay::longest_battle) {
        settings().set_string("关卡", "庭院危机");
        load(front_yard);
        return autoplay::play(*this, style, longest);
    }
};

TEST_F(Autoplay, NaiveWinsTheFirstLevelAndIdleLosesIt) {
    EXPECT_EQ(play_yard_crisis(Style::naive).result, Result::won);
    const Outcome idle = play_yard_crisis(Style::idle);
    EXPECT_EQ(idle.result, Result::lost);
    EXPECT_GT(idle.seconds, 30);
    // Looks at the idle battle, the last one loaded: no unit on the plants' side is in it.
    EXPECT_FALSE(
        std::ranges::any_of(all<Unit>(), [](const Unit* unit) { return unit->判断_阵营 == plant_side; }));
}

TEST_F(Autoplay, PassesOverLockedCardsAndStopsAtTheTimeOut) {
    // Written to the template before the yard loads, so that the units and cards made from it see
    // the lock.
    pattern<Unit>("Obj_豌豆射手").未解锁 = true;
    const Outcome outcome = play_yard_crisis(Style::reference, 20);
    EXPECT_EQ(outcome.result, Result::timeout);
    EXPECT_NEAR(outcome.seconds, 20, 0.5f);
    // The time ran out in battle, not while cards were still being picked.
    EXPECT_TRUE(level_ui().开始战斗);
    for (const Handle<Data_卡槽>& slot : level_ui().UI_卡牌框集) {
        // An empty slot would pass the next check without proving anything.
        ASSERT_TRUE(slot->资源_单位);
        EXPECT_FALSE(slot->places("豌豆射手"));
    }
}

/// A run of endless mode as a person plays it: the menus by taps, and each stage in a game of its own, which
/// begins from the saved battlefield.
class EndlessRun : public GameTest {
protected:
    // restart() refuses to work without a profile folder.
    EndlessRun() { use_real_profile(); }

    void open_endless_panel() {
        ASSERT_TRUE(run_until([] { return world().scene_name() == "场景_主界面"; }, 2));
        // This button is not there on every start, so it is tapped only when visible.
        if (visible("同意")) tap("同意");
        tap("无尽模式");
    }

    // Counts only units on the plants' side that hold a cell; others on that side are left out.
    static int plants_on_the_lawn() {
        return static_cast<int>(std::ranges::count_if(all<Unit>(), [](const Unit* unit) {
            return unit->判断_阵营 == plant_side && unit->判断_占据格子;
        }));
    }
};

TEST_F(EndlessRun, ClearsFiveStagesThroughTheSaveAndTheMenu) {
    constexpr int stages = 5;
    // Checked for all stages before the first is played, since a skip leaves the whole test.
    for (int stage = 1; stage <= stages; ++stage) {
        if (!game_library().definitions().contains("刷怪器_" + endless_stage(stage)))
            GTEST_SKIP() << endless_stage(stage) << " has no waves yet";
    }
    // Carries the count from the end of one stage to the start of the next; the first stage begins
    // with an empty lawn.
    int planted = 0;
    for (int stage = 1; stage <= stages; ++stage) {
        // The game ends but its profile folder stays, so the next stage can only come from what
        // was saved.
        if (stage > 1) restart();
        open_endless_panel();
        tap(stage == 1 ? "新游戏" : "继续游戏");
        ASSERT_EQ(world().scene_name(), endless_scene);
        ASSERT_EQ(settings().get_string("关卡"), endless_stage(stage));
        // The lawn comes back as it was left, and so do the cards.
        EXPECT_EQ(plants_on_the_lawn(), planted) << "stage " << stage;
        // The start button can already be used, without any card being picked again.
        if (stage > 1) {
            EXPECT_TRUE(level_ui().开始战斗按钮->interactable) << "stage " << stage;
        }

        const Outcome outcome = autoplay::play(*this);
        ASSERT_EQ(outcome.result, Result::won) << endless_stage(stage) << " was " << name_of(outcome.result)
                                               << " after " << outcome.seconds << " s";
        EXPECT_TRUE(endless_run_saved());
        // The save names the stage to play next: 2 after winning the first, 6 after the fifth.
        EXPECT_EQ(settings().get_int("无尽_存档波数"), stage + 1);
        planted = plants_on_the_lawn();
        // With nothing planted, the comparison at the start of the next stage would show little.
        ASSERT_GT(planted, 0);
    }
    EXPECT_EQ(settings().get_int("无尽_最大波数"), stages + 1);
}

/// Each endless stage that the content holds, played in the endless scene until its first zombies walk in.
class EveryEndlessStage : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryEndlessStage, LoadsAndSpawns) {
    settings().set_string("关卡", GetParam());
    load(endless_scene);
    ASSERT_GT(level_ui().UI_刷怪器->最大波数, 0);
    const auto zombies = [] {
        return std::ranges::count_if(all<Unit>(),
                                     [](const Unit* unit) { return unit->判断_阵营 == zombie_side; });
    };
    autoplay::Outcome outcome{};
    // The limit grows from 5 to 120 in steps of 5, at most 24 rounds. The scene is not loaded
    // again in between, so each round goes on with the same battle, and the loop stops soon after
    // the first zombie appears.
    for (float longest = 5; zombies() == 0 && longest <= 120; longest += 5) {
        outcome = autoplay::play(*this, Style::idle, longest);
        // An idle player is expected only to run out of time; a battle that ends otherwise stops
        // the test.
        ASSERT_EQ(outcome.result, Result::timeout) << GetParam();
    }
    EXPECT_GT(zombies(), 0) << GetParam() << " has spawned nothing after " << outcome.seconds << " s";
}

std::vector<std::string> endless_stages() {
    std::vector<std::string> stages;
    for (const auto& [name, definition] : game_library().definitions()) {
        // Only the first part of the prefix is cut off, so "刷怪器_无尽_1" would become "无尽_1", the
        // form in which the level is stored in the settings.
        if (name.starts_with("刷怪器_无尽_"))
            stages.push_back(name.substr(std::string_view("刷怪器_").size()));
    }
    return stages;
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryEndlessStage, testing::ValuesIn(endless_stages()));

}  // namespace
}  // namespace hedgerow
