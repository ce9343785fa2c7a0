/*
 * Sends waves onto several lawns and checks where zombies enter, which way they face, how long the
 * pauses last and what the last wave sets off. begin_waves() prepares the zombie pattern, starts a
 * quiet battle and then hands the counts to the running spawner. Tests with special routes or
 * timing change that spawner afterwards and let time run.
 */
#include <set>

#include "battlefield/caption.h"
#include "support/level_test.h"

namespace hedgerow {
namespace {

class Spawner : public LevelTest {
protected:
    /// The zombies stay where they appear, in water too.
    Data_刷怪器& begin_waves(const std::vector<int>& counts, std::string_view scene = front_yard) {
        // Set on the pattern before any zombie exists, so that each one is still at its entry
        // point when its position is read.
        pattern<Unit>("Obj_普通僵尸").移动_移动速度 = 0;
        pattern<Unit>("Obj_普通僵尸").特性_可下水 = true;
        begin_quiet_battle(scene);
        return set_waves(spawner(), counts);
    }

    static void clear_lawn() {
        for (Unit* unit : all<Unit>()) unit->object().destroy();
    }
};

TEST_F(Spawner, DealsEveryPointBeforeRepeatingOne) {
    // Five zombies for five rows: dealing each point once before repeating fills all of them.
    begin_waves({5, 1});
    run(3);
    std::set<int> rows;
    for (const Unit* zombie : all<Unit>()) {
        rows.insert(zombie->判断_行);
        // Rows count from 1 and the list of points from 0.
        const Vec2 offset =
            zombie->object().position() - spawner().出怪点配置.at(zombie->判断_行 - 1)->position();
        EXPECT_TRUE(offset.x == 0 || offset.x == 1) << offset.x;
        EXPECT_NEAR(offset.y, -0.8f, 1e-5f);
        EXPECT_EQ(zombie->判断_前进方向, -1);
    }
    EXPECT_EQ(rows, (std::set{1, 2, 3, 4, 5}));
}

TEST_F(Spawner, RoutesEnterWhereTheirMapSays) {
    const struct {
        std::string_view scene;
        int route;
        std::set<int> rows;
        float facing;
    } cases[] = {
        {front_yard, 2, {3}, -1},
        {front_yard, 3, {1, 5}, -1},
        {"场景_关卡_后院白天", 1, {1, 2, 5, 6}, -1},
        {"场景_关卡_后院白天", 2, {3, 4}, -1},
        {"场景_关卡_郊外白天", 3, {1, 2, 3, 4, 5}, 1},
        {"场景_关卡_郊外黑夜本末倒置", 1, {1, 2, 3, 4, 5}, 1},
        {"场景_关卡_郊外黑夜本末倒置", 3, {1, 2, 3, 4, 5}, -1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.scene << " route " << expected.route);
        Data_刷怪器& waves = begin_waves({10}, expected.scene);
        // begin_waves() fills the first route only. The swap moves its ten zombies to another
        // route and leaves the first with what that entry held.
        if (expected.route == 2) std::swap(waves.first_route[0], waves.second_route[8]);
        if (expected.route == 3) std::swap(waves.first_route[0], waves.third_route[8]);
        std::set<int> rows;
        ASSERT_TRUE(run_until(
            [&] {
                for (const Unit* zombie : all_rows()) {
                    rows.insert(zombie->判断_行);
                    EXPECT_EQ(zombie->判断_前进方向, expected.facing);
                }
                // Stops once the first wave is fully released. The rows are gathered in every
                // frame until then, and ten zombies are enough to reach each row the route allows.
                return waves.波数 == 1 && !waves.出兵状态;
            },
            5));
        EXPECT_EQ(rows, expected.rows);
        EXPECT_EQ(times_played("mower_start"), 0);
    }
}

TEST_F(Spawner, PauseIsCutShortOnceNoZombieCanFight) {
    Data_刷怪器& waves = begin_waves({1, 1, 1});
    run(5);
    EXPECT_GT(waves.时间, 10);
    // The only zombie changes sides, so no enemy is left, and the next wave comes within 1.1
    // seconds instead of the more than 10 still on the clock.
    only<Unit>().判断_阵营 = 1;
    run(1.1f);
    EXPECT_EQ(waves.波数, 2);
}

TEST_F(Spawner, HugeLastWaveIsAnnouncedOnceAndEndsTheGoldenTime) {
    Data_刷怪器& waves = begin_waves({1}, "场景_挑战_黄金时间");
    waves.一大波攻势 = waves.最后一波 = {true};
    // Timeline from here: nothing has changed after 0.9 seconds, the first caption and the sun
    // rule are there at 2.9, the second caption at 5.4, and none is left at 7.4.
    waves.时间 = 4;
    run(0.9f);
    EXPECT_FALSE(game_manager().游戏规则_植物不生产阳光);
    run(2);
    EXPECT_EQ(only<Data_字幕>().图像, waves.图像_字幕_一大波僵尸正在接近);
    EXPECT_TRUE(game_manager().游戏规则_植物不生产阳光);
    run(2.5f);
    EXPECT_EQ(only<Data_字幕>().图像, waves.图像_字幕_最后一波);
    run(2);
    EXPECT_TRUE(all<Data_字幕>().empty());
    EXPECT_EQ(times_played("huge_wave_warning"), 1);

    // Releasing the last wave is not enough to end the level; its zombies must be gone too.
    EXPECT_FALSE(level_ui().游戏结束);
    clear_lawn();
    run_frames(2);
    EXPECT_TRUE(level_ui().游戏结束);
}

TEST_F(Spawner, PlayingALevelLeavesItsConfigurationWhole) {
    const Data_刷怪器& configuration = set_waves(pattern<Data_刷怪器>("刷怪器_庭院危机"), {2});
    enter(front_yard, "庭院危机");
    pick_cards();
    begin_battle();
    run(2);
    // The running spawner counts down its own numbers, so the pattern still holds 2 for the next
    // time the level is played.
    EXPECT_EQ(spawner().first_route[0].counts, std::vector{0});
    EXPECT_EQ(configuration.first_route[0].counts, std::vector{2});
}

}  // namespace
}  // namespace hedgerow
