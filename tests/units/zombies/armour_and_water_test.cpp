/*
 * Checks zombies with armour, special tricks and water behaviour: when armour looks worn or falls,
 * which hits it takes, how a swimmer changes state and whom a discharge strikes. The helpers place
 * a zombie with 300 health, 100 of it critical, and a plant of 1000 health that may stand in
 * water. Fallen parts are counted by the component they carry, so helmets, arms and heads go into
 * one number. Writing health or armour directly bypasses the hit code, so tests of sounds and
 * teleports go through hit() or hurt().
 */
#include "battlefield/debris.h"
#include "battlefield/game_manager.h"
#include "platform/animation/armature.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class ArmourAndWaterTest : public LawnTest {
protected:
    // With the default armour of 0, a door is shed in the first frames unless the unit is flagged
    // as rebuilt; tests that need it worn pass a value.
    static Handle<Unit> zombie(const std::string& kind, int row, int column, float armour = 0) {
        const Handle<Unit> unit = place("Obj_" + kind, row, column);
        unit->生命值_上限值 = unit->生命值_当前值 = 300;
        unit->生命值_临界值 = 100;
        unit->防具_上限值 = unit->防具_当前值 = armour;
        unit->攻击_伤害值 = 10;
        unit->移动_移动速度 = 1;
        return unit;
    }

    static Handle<Unit> victim(int row, int column) {
        const Handle<Unit> unit = place("Obj_向日葵", row, column);
        unit->生命值_上限值 = unit->生命值_当前值 = 1000;
        unit->特性_可下水 = true;
        return unit;
    }

    int pieces() const { return static_cast<int>(find("Data_掉落物主属性").size()); }
};

TEST_F(ArmourAndWaterTest, ArmourShowsItsWearAndFallsOnce) {
    const std::pair<std::string, std::string> kinds[] = {{"路障僵尸", "路障"},     {"铁桶僵尸", "铁桶"},
                                                         {"橄榄球僵尸", "头盔"},   {"铁栅门僵尸", "铁栅门"},
                                                         {"玻璃门僵尸", "铁栅门"}, {"救生圈塑料盆僵尸", "盆"},
                                                         {"Z科技传送僵尸", "铁桶"}};
    for (const auto& [kind, slot] : kinds) {
        SCOPED_TRACE(kind);
        // A fresh scene for each kind clears earlier debris, so the final count of 1 belongs to
        // this kind alone.
        load("场景_沙盒_前院");
        const Handle<Unit> unit = zombie(kind, 3, 8, 100);
        for (const auto& [armour, display] :
             {std::pair{67.f, 0}, {66.f, 1}, {33.f, 2}, {0.f, -1}, {50.f, -1}}) {
            // Out of 100, the look is whole at 67, worn at 66, battered at 33 and gone at 0. Going
            // back up to 50 must neither restore the piece nor drop a second one.
            unit->防具_当前值 = armour;
            run_frames(2);
            EXPECT_EQ(unit->Data_Arm->display_index(slot), display);
        }
        EXPECT_EQ(pieces(), 1);
    }
}

TEST_F(ArmourAndWaterTest, AHelmetFollowsTheHeadAFrameLaterAndItsWearerBleedsFast) {
    const Handle<Unit> unit = zombie("橄榄球僵尸", 3, 8, 100);
    run_frames();
    // Critical health is due to cost it arm and head in the same frame. These make two pieces, and
    // the helmet comes as the third during the frames that follow.
    unit->生命值_当前值 = 100;
    run_frames();
    EXPECT_EQ(pieces(), 2);
    run_frames(59);
    EXPECT_EQ(pieces(), 3);
    // From 100 down to 40 over the 60 frames since, about 1 a frame.
    EXPECT_NEAR(unit->生命值_当前值, 40, 0.1f);
}

TEST_F(ArmourAndWaterTest, OnlyASmallWalkerDropsAnythingWhenRebuiltFromTheSave) {
    for (const auto& [kind, dropped] :
         {std::pair{"铁栅门僵尸", 0}, {"垃圾桶僵尸", 0}, {"电鱼僵尸", 0}, {"普通小鬼", 1}}) {
        load("场景_沙盒_前院");
        const Handle<Unit> unit = zombie(kind, 3, 8);
        // At 90, below the critical 100, a unit that was not rebuilt would shed its parts now.
        unit->生命值_当前值 = 90;
        unit->无尽创建 = true;
        run_frames(5);
        EXPECT_EQ(pieces(), dropped) << kind;
    }
}

TEST_F(ArmourAndWaterTest, WhatFallsInTheFirstFrameFacesLikeItsOwner) {
    const Handle<Unit> unit = zombie("铁栅门僵尸", 3, 5);
    run_frames();
    const Object& door = *only<Data_掉落物主属性>().图像;
    EXPECT_EQ(door.scale().x, -1);
    EXPECT_NEAR(door.local_position().x, -0.9f, 0.001f);
}

TEST_F(ArmourAndWaterTest, ADoorRingsOnlyFromTheFrontAndHasItsOwnStates) {
    const Handle<Unit> unit = zombie("铁栅门僵尸", 3, 5, 100);
    const Handle<Unit> behind = victim(3, 8);
    ASSERT_TRUE(reaches(unit, "walk_zl"));
    // The plant in column 8 stands behind the zombie in column 5, so its shot misses the door and
    // costs 10 health. The bite after it is taken by the door, which leaves 300 - 10 = 290.
    hurt(behind->object(), *unit, 10, {钝伤, 物理, 直线弹药});
    hit(unit, 10, 切割, 物理, 啃食近战);
    EXPECT_EQ(times_played("metal_hit"), 0);
    EXPECT_EQ(unit->生命值_当前值, 290);
    hit(unit, 10);
    EXPECT_EQ(times_played("metal_hit"), 1);

    unit->防具_当前值 = 0;
    run_frames();
    EXPECT_EQ(unit->Data_Arm->animation(), "walk0");
}

TEST_F(ArmourAndWaterTest, TheFirstHitOnlyTeleports) {
    const Handle<Unit> unit = zombie("Z科技传送僵尸", 3, 8, 100);
    const float start = unit->x();
    hit(unit, 10);
    // The first hit costs no armour but moves the unit 10 along x. The second wears the armour
    // down and must not move it again.
    EXPECT_EQ(unit->防具_当前值, 100);
    hit(unit, 10);
    EXPECT_LT(unit->防具_当前值, 100);
    EXPECT_FLOAT_EQ(unit->x(), start - 10);
    EXPECT_EQ(find("TX_动画特效").size(), 2u);
}

TEST_F(ArmourAndWaterTest, TheCanIsHarmlessUntilItBursts) {
    const Handle<Unit> plant = victim(3, 4);
    const Handle<Unit> can = zombie("垃圾桶僵尸", 3, 6, 100);
    // The can bursts at a quarter of its 100 points: 26 still holds, 25 does not. Until then it
    // plays its attack without doing harm.
    can->防具_当前值 = 26;
    ASSERT_TRUE(reaches(can, "attack_t"));
    run(1);
    EXPECT_EQ(plant->生命值_当前值, 1000);

    can->防具_当前值 = 25;
    run(0.5f);
    EXPECT_EQ(pieces(), 5);
    EXPECT_FALSE(can->blocks_piercing());
    EXPECT_LT(plant->生命值_当前值, 1000);
    EXPECT_EQ(can->Data_Arm->display_index("桶盖"), 0);
}

TEST_F(ArmourAndWaterTest, TheBarrierKeepsItsWorstLookAndVanishesAtOnce) {
    const Handle<Unit> barrier = zombie("路障", 3, 5);
    // Half health brings out the worst look, and the return to 300 must not mend it.
    for (float health : {150.f, 300.f}) {
        barrier->生命值_当前值 = health;
        run_frames();
        EXPECT_EQ(barrier->Data_Arm->display_index("路障"), 2);
    }
    barrier->生命值_当前值 = 0;
    run_frames();
    EXPECT_FALSE(barrier);
}

TEST_F(ArmourAndWaterTest, TheSneakIsHiddenOnlyWhileItWalks) {
    victim(3, 4);
    const Handle<Unit> sneak = zombie("潜行小鬼", 3, 5);
    run(0.2f);
    EXPECT_TRUE(sneak->特性_无法被单位检测);
    ASSERT_TRUE(reaches(sneak, "attack"));
    run_frames();
    EXPECT_FALSE(sneak->特性_无法被单位检测);
}

TEST_F(ArmourAndWaterTest, TheRayHidesItsTargetFromAllButRayWalkers) {
    const Handle<Unit> plant = victim(3, 4);
    const Handle<Unit> ray = zombie("Z射线僵尸", 3, 5);
    ASSERT_TRUE(run_until([&] { return plant->状态_Z射线 > 0; }, 10));
    EXPECT_EQ(plant->生命值_当前值, 990);
    // This walker stands in the plant's own cell and still finds no target, while the ray walker
    // keeps the one it marked.
    const Handle<Unit> biter = zombie("普通僵尸", 3, 4);
    run(0.5f);
    EXPECT_TRUE(ray->判断_当前目标);
    EXPECT_FALSE(biter->判断_当前目标);
}

TEST_F(ArmourAndWaterTest, ASwimmerWadesInSwimsAndClimbsOut) {
    load("场景_沙盒_后院");
    const Handle<Unit> swimmer = zombie("救生圈普通僵尸", 3, 8);
    for (const char* state : {"xs", "walk_xs"}) ASSERT_TRUE(reaches(swimmer, state)) << state;
    const float start = swimmer->x();
    run(1.3f);
    EXPECT_NEAR(start - swimmer->x(), 3.5f / 3, 0.05f) << "one stroke";

    // Setting the flag by hand sends the same swimmer ashore and back without it having to walk
    // there.
    swimmer->判断_在水中 = false;
    for (const char* state : {"ql", "walk"}) ASSERT_TRUE(reaches(swimmer, state)) << state;
    swimmer->判断_在水中 = true;
    ASSERT_TRUE(reaches(swimmer, "xs"));
    swimmer->生命值_当前值 = 0;
    ASSERT_TRUE(reaches(swimmer, "death_xs"));
    EXPECT_TRUE(run_until([&] { return !swimmer; }, 3));
}

TEST_F(ArmourAndWaterTest, ADischargeStrikesTheWetOnEverySideAndRepeats) {
    load("场景_沙盒_后院");
    const Handle<Unit> ahead = victim(3, 4);
    const Handle<Unit> behind = victim(4, 5);
    const Handle<Unit> dry = victim(2, 4);
    const Handle<Unit> far = victim(4, 1);
    behind->防具_名称 = "door";
    behind->防具_当前值 = 500;
    behind->防具_特性_仅前端保护 = true;
    zombie("电鱼僵尸", 3, 5);
    ASSERT_TRUE(run_until([&] { return times_played("electric") == 2; }, 15));
    // Two discharges cost 100 in all. The plant in row 4 loses that much health and as much
    // armour, since its front-only protection does not stop the blow. Row 2 is land, and column 1
    // is too far away.
    EXPECT_EQ(ahead->生命值_当前值, 900);
    EXPECT_EQ(behind->生命值_当前值, 900);
    EXPECT_EQ(behind->防具_当前值, 400);
    EXPECT_EQ(dry->生命值_当前值, 1000);
    EXPECT_EQ(far->生命值_当前值, 1000);
}

}  // namespace
}  // namespace hedgerow
