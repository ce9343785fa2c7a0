/*
 * Checks the basic dealings of walkers, shooters and sun producers along one row: who gets bitten
 * or aimed at, how a walker falls apart, and when sun appears. Both fixture helpers place units in
 * row 3 with fixed health, damage and timing, from which the expected values follow. A handle
 * turns false once its unit is gone, and tests wait on that for a death.
 */
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "projectiles/shot_record.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class SkeletonTest : public LawnTest {
protected:
    static Handle<Unit> walker(int column) {
        const Handle<Unit> unit = place("Obj_普通僵尸", 3, column);
        unit->生命值_上限值 = unit->生命值_当前值 = 300;
        // Of 300 health, 200 lie above the critical 100. The arm goes halfway down, at 200, and
        // the head at 100.
        unit->生命值_临界值 = 100;
        unit->攻击_伤害值 = 60;
        unit->攻击_范围 = 1.2f;
        unit->移动_移动速度 = 1;
        return unit;
    }

    static Handle<Unit> plant(std::string_view pattern, int column) {
        const Handle<Unit> unit = place(pattern, 3, column);
        unit->生命值_上限值 = unit->生命值_当前值 = 1000;
        unit->攻击_伤害值 = 10;
        unit->攻击_范围 = 25;
        unit->攻击_间隔 = 0;
        unit->攻击_间隔上限 = 2;
        return unit;
    }
};

TEST_F(SkeletonTest, AWalkerBitesTheNearestPlantAndSendsNothingWhilePaused) {
    const Handle<Unit> inner = plant("Obj_向日葵", 4);
    const Handle<Unit> outer = plant("Obj_向日葵", 4);
    // Both plants stand in one cell; the extra thickness of 0.01 brings the outer one nearer to
    // the walker in column 5.
    outer->判断_厚度 = inner->判断_厚度 + 0.01f;
    const Handle<Unit> zombie = walker(5);
    ASSERT_TRUE(reaches(zombie, "attack"));
    const float before = outer->生命值_当前值;
    run(2);
    EXPECT_NEAR(before - outer->生命值_当前值, 120, 0.1f);
    EXPECT_EQ(inner->生命值_当前值, 1000);

    // The count of bite kills hears even a bite of 0.
    game_manager().游戏属性_游戏速度 = 0;
    zombie->判断_阵营 = plant_side;
    inner->判断_阵营 = outer->判断_阵营 = zombie_side;
    // With its critical health above its current health, a bite of 0 would be enough to count as a
    // kill, so the paused walker must not send even that.
    outer->生命值_临界值 = 2000;
    run(1);
    EXPECT_EQ(zombie->状态机_状态, "attack");
    EXPECT_FALSE(outer->判断_已死亡);
}

TEST_F(SkeletonTest, AWalkerLosesItsArmAndItsHeadThenBleedsToDeath) {
    const Handle<Unit> zombie = walker(9);
    hit(zombie, 100);
    run_frames();
    EXPECT_EQ(zombie->Data_Arm->display_index("右手"), 1);
    EXPECT_EQ(count("walker_arm"), 1);

    hit(zombie, 100);
    run(1);
    EXPECT_EQ(zombie->Data_Arm->display_index("头部"), -1);
    EXPECT_EQ(count("walker_head"), 1);
    // Bleeding starts from 100 and takes 30 in this second; the other 70 run out well within the 6
    // allowed below.
    EXPECT_NEAR(zombie->生命值_当前值, 70, 0.1f);
    EXPECT_TRUE(run_until([&] { return !zombie; }, 6));
    EXPECT_EQ(count("walker_head") + count("walker_arm"), 0);
}

TEST_F(SkeletonTest, AReloadedWalkerDropsNothing) {
    const Handle<Unit> zombie = walker(9);
    zombie->生命值_当前值 = 50;
    zombie->无尽创建 = true;
    run_frames();
    EXPECT_EQ(zombie->生命值_临界状态, 2);
    EXPECT_EQ(count("walker_head") + count("walker_arm"), 0);
    EXPECT_EQ(times_played("limb_off"), 1);
}

TEST_F(SkeletonTest, AShooterAimsAtTheFirstListedAndItsPeaStopsAtTheFirstItMeets) {
    const Handle<Unit> shooter = plant("Obj_豌豆射手", 2);
    const Handle<Unit> behind = walker(1);
    const Handle<Unit> far = walker(9);
    const Handle<Unit> low = walker(4);
    const Handle<Unit> near = walker(6);
    const Handle<Unit> twin = walker(6);
    low->判断_碰撞类型 = 低矮;
    for (Unit* zombie : {behind, far, low, near, twin}) zombie->状态_无法移动 = true;
    status(shooter, "国王菇BUFF", 10);

    run(4);
    // The target is the first placed of those it can aim at, although near is closer. The pea
    // flies on its own terms: it stops at near, takes 10 of its 300, and leaves the twin in the
    // same cell alone.
    EXPECT_EQ(shooter->判断_当前目标.get(), far.get());
    EXPECT_EQ(near->生命值_当前值, 290);
    for (Unit* spared : {behind, far, low, twin}) EXPECT_EQ(spared->生命值_当前值, 300);
}

TEST_F(SkeletonTest, AVeryFastShotSkipsNobodyInEitherDirection) {
    game_manager().游戏属性_游戏速度 = 2;
    const Handle<Unit> shooter = plant("Obj_向日葵", 5);
    for (bool backward : {false, true}) {
        const Handle<Unit> zombie = walker(backward ? 1 : 9);
        run_frames();
        // Speed 170 at game speed 2 makes 340 units a second, several in one frame, so testing
        // only where the shot ends up would step over the walker.
        launch(&world().template_named("pea"), *shooter, {.damage = 10, .speed = 170, .backward = backward});
        run(1);
        EXPECT_EQ(zombie->生命值_当前值, 290);
    }
    EXPECT_EQ(count("pea"), 0);
}

TEST_F(SkeletonTest, ProducersYieldSunEvenWhenRechargedAtOnce) {
    const Handle<Unit> twin = plant("Obj_双子向日葵", 4);
    const Handle<Unit> neighbour = plant("Obj_向日葵", 5);
    neighbour->攻击_间隔上限 = 1000;
    // A limit of 0 leaves no wait between two yields, and the twin must still get to yield.
    twin->攻击_间隔上限 = 0;
    run(3);
    EXPECT_EQ(count("sun"), 0) << "the sandbox makes no sun";

    level_ui().沙盒模式 = false;
    level_ui().资源_阳光 = 0;
    EXPECT_TRUE(run_until([] { return level_ui().资源_阳光 >= 150; }, 6));
    EXPECT_GT(neighbour->状态_双子向日葵BUFF, 0);
    EXPECT_EQ(twin->状态_双子向日葵BUFF, 0);
}

}  // namespace
}  // namespace hedgerow
