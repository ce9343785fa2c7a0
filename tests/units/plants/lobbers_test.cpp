/*
 * Plays single throws of lobbing plants against zombies that stand still, and checks who is aimed
 * at, who loses life and which status is left. The fixture charges a lobber in row 3 and gives its
 * dummies 1000 life, so that a loss reads straight off what remains. Most tests wait until the
 * shot exists or its hit sound has played before they compare; the first one tries the aiming
 * alone.
 */
#include "projectiles/shot_record.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class Lobbers : public LawnTest {
protected:
    /// Ready for one throw of 100.
    static Handle<Unit> lobber(std::string_view kind = "Obj_西瓜投手", int column = 1) {
        const Handle<Unit> unit = place(kind, 3, column);
        // A full charge lets it throw at once, and the high limit keeps a second throw from
        // blurring the losses.
        unit->攻击_间隔 = unit->攻击_间隔上限 = 100;
        unit->攻击_范围 = 25;
        unit->攻击_伤害值 = 100;
        return unit;
    }

    static Handle<Unit> dummy(int column, int row = 3) {
        const Handle<Unit> walker = place("Obj_普通僵尸", row, column);
        walker->生命值_上限值 = walker->生命值_当前值 = 1000;
        walker->移动_移动速度 = 0;
        walker->判断_厚度 = 0.3f;
        return walker;
    }

    static Handle<Unit> armoured(Handle<Unit> unit, bool front_only) {
        unit->防具_名称 = "plank";
        unit->防具_上限值 = unit->防具_当前值 = 500;
        unit->防具_特性_仅前端保护 = front_only;
        unit->防具_特性_免疫冰冻 = true;
        return unit;
    }

    bool thrown() {
        return run_until([] { return !all<ShotRecord>().empty(); }, 3);
    }
    // Zero hit sounds keep it waiting. A shot must still exist when this is called, or `thrown()`
    // waits for another.
    bool burst() {
        return thrown() &&
               run_until([this] { return times_played("melon_hit") + times_played("lob_hit"); }, 3);
    }
};

TEST_F(Lobbers, TakeTheNearestEnemyAndAnObstacleOnlyForWantOfOne) {
    // The buried one in column 2 is nearest but passed over, and column 3 beats column 4. Later
    // the flier in column 7 wins although both obstacles are nearer.
    const Handle<Unit> plant = lobber(), far_obstacle = dummy(4), obstacle = dummy(3), buried = dummy(2);
    plant->状态_无法攻击 = far_obstacle->判断_障碍物 = obstacle->判断_障碍物 = true;
    buried->判断_碰撞类型 = 地底;
    run(0.3f);
    EXPECT_EQ(plant->判断_当前目标, obstacle);

    dummy(8);
    const Handle<Unit> flier = dummy(7);
    flier->判断_碰撞类型 = 飞行;
    run(0.3f);
    EXPECT_EQ(plant->判断_当前目标, flier);
}

// The front shield absorbs nothing: the plank goes from 500 to 400 and the body still loses 100.
// The rows beside lose 40.
TEST_F(Lobbers, AMelonHitsItsTargetAndSplashesThreeRows) {
    lobber();
    const Handle<Unit> target = armoured(dummy(6), true), above = dummy(6, 2), below = dummy(6, 4);
    const Handle<Unit> two_rows_off = dummy(6, 1), beyond = dummy(8);
    ASSERT_TRUE(burst());
    EXPECT_EQ(target->防具_当前值, 400);
    EXPECT_EQ(target->生命值_当前值, 900);
    for (const Unit* unit : {above, below}) EXPECT_EQ(unit->生命值_当前值, 960);
    for (const Unit* unit : {two_rows_off, beyond}) EXPECT_EQ(unit->生命值_当前值, 1000);
    run(1);
    EXPECT_EQ(count("melon"), 0);
}

TEST_F(Lobbers, ABlockerCatchesTheMelonAndNothingIsSplashed) {
    lobber();
    const Handle<Unit> blocker = dummy(4), beside = dummy(4, 2), target = dummy(7);
    blocker->判断_障碍物 = blocker->特性_投掷阻挡 = true;
    // Tall enough to stand in the arc of a melon aimed at column 7.
    blocker->判断_身高 = 9;
    ASSERT_TRUE(burst());
    EXPECT_EQ(blocker->生命值_当前值, 900);
    for (const Unit* unit : {beside, target}) EXPECT_EQ(unit->生命值_当前值, 1000);
}

TEST_F(Lobbers, AMelonWhoseTargetIsGoneBurstsOnWhoeverItMeets) {
    lobber();
    const Handle<Unit> target = dummy(6), other = dummy(6);
    ASSERT_TRUE(thrown());
    target->object().destroy();
    ASSERT_TRUE(burst());
    EXPECT_EQ(other->生命值_当前值, 900);
}

TEST_F(Lobbers, AThrowWithoutATargetLandsJustShortOfTenAheadEitherWay) {
    const Handle<Unit> plant = lobber("Obj_西瓜投手", 8), target = dummy(2);
    plant->判断_前进方向 = -1;
    ASSERT_TRUE(run_until([&] { return plant->状态机_状态 == "attack"; }, 1));
    // The target had to be there to start the attack; it goes before the melon leaves, so the
    // throw has nothing to aim at.
    target->object().destroy();
    ASSERT_TRUE(burst());
    EXPECT_NEAR(only<ShotRecord>().object().position().x, plant->x() - 9.7f, 0.3f);
}

TEST_F(Lobbers, FrostSparesFliersTheImmuneAndThoseInAllRoundArmour) {
    lobber("Obj_冰西瓜投手");
    const Handle<Unit> target = dummy(6), door = armoured(dummy(6, 2), true),
                       suit = armoured(dummy(6, 2), false);
    const Handle<Unit> immune = dummy(6, 4), flier = dummy(6, 4);
    immune->特性_免疫冰冻 = true;
    flier->判断_碰撞类型 = 飞行;
    ASSERT_TRUE(burst());
    // Both kinds of armour are immune to frost, yet only the one that covers all round shields its
    // wearer.
    for (const Unit* unit : {target, door}) EXPECT_NEAR(unit->状态_冰冻, 5, 0.05f);
    for (const Unit* unit : {suit, immune, flier}) EXPECT_LE(unit->状态_冰冻, 0);
    EXPECT_EQ(flier->生命值_当前值, 1000);
}

TEST_F(Lobbers, TheCurseLastsLongerOnTheTargetAndMarksEachOnce) {
    lobber("Obj_恶魔西瓜投手");
    const Handle<Unit> target = dummy(6), beside = dummy(6, 2), cursed = dummy(6, 4);
    status(cursed, "恶魔坚果墙诅咒", 20);
    ASSERT_TRUE(burst());
    EXPECT_NEAR(target->状态_恶魔坚果墙诅咒, 3, 0.05f);
    EXPECT_NEAR(beside->状态_恶魔坚果墙诅咒, 2, 0.05f);
    // Three are in reach, but the one cursed beforehand gets no marker.
    EXPECT_EQ(count("curse_marker"), 2);
}

TEST_F(Lobbers, ADurianHurtsOnlyItsTargetAndPoisonsOnlyTheLiving) {
    lobber("Obj_榴莲投手");
    const Handle<Unit> target = dummy(6), beside = dummy(6, 2), machine = dummy(6, 4);
    machine->判断_生物 = false;
    ASSERT_TRUE(burst());
    EXPECT_NEAR(target->生命值_当前值, 900, 2);
    // The margin of 2 is far below the 40 of a melon's splash, so a splash would show.
    EXPECT_NEAR(beside->生命值_当前值, 1000, 2);
    for (const Unit* unit : {target, beside}) EXPECT_NEAR(unit->状态_榴莲毒素, 5, 0.05f);
    EXPECT_LE(machine->状态_榴莲毒素, 0);
}

}  // namespace
}  // namespace hedgerow
