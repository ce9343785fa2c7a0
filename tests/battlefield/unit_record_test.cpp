/*
 * Pins down the arithmetic of hits, armour, resistances and timed states. The tests build on
 * dummy(), whose round numbers (1000 health, 100 damage, threshold 0) let each expectation be read
 * as a difference. Hits come from a shot object whose position decides the side struck, or from
 * the shorter hit(); states come from status(). Timers follow game time, so several tests set the
 * game speed before letting real seconds pass.
 */
#include "battlefield/game_manager.h"
#include "platform/physics/box_collider.h"
#include "projectiles/shot_record.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class UnitRecordTest : public LawnTest {
protected:
    /// A zombie that stays where it is, facing left.
    Handle<Unit> dummy(int row = 3, int column = 5) {
        const Handle<Unit> unit = place("Obj_普通僵尸", row, column);
        unit->生命值_上限值 = unit->生命值_当前值 = 1000;
        unit->生命值_临界值 = 0;
        unit->攻击_伤害值 = 100;
        unit->状态_无法移动 = true;
        // Lets the lawn take note of the unit before a test acts on it.
        run_frames();
        return unit;
    }

    static Object& attacker_at(float x) {
        Object& shot = world().create<ShotRecord>("shot");
        shot.set_position({x, 0});
        return shot;
    }
};

TEST_F(UnitRecordTest, AHitMeetsTheArmourAndThenTheBody) {
    struct Case {
        const char* what;
        void (*prepare)(Unit&);
        HitKind kind;
        float armour_left;
        float health_lost;
        // The dummy faces left, so -1 puts the attacker in front of it, 1 behind it and 0 level
        // with it.
        float attacker_side = -1;
        bool pierces = false;
        bool doubled = false;
    };
    constexpr HitKind thorn{刺穿, 物理, 直线弹药};
    const auto plain = [](Unit&) {};
    const auto door = [](Unit& u) { u.防具_特性_仅前端保护 = true; };
    const auto tough = [](Unit& u) { u.属性修正_穿刺抗性 = u.状态_伤害抗性 = 0.5f; };
    const auto breastplate = [](Unit& u) { u.属性修正_正面物理抗性 = 0.5f; };
    // Each hit is worth 100 against 30 armour. Plainly, 30 is absorbed and 70 reaches health. With
    // an armour factor of 0.5 the hit shrinks to 50 and 20 is left over. A body factor applies to
    // that remainder alone: 70 * 0.1 = 7 for melee, 70 * 2 = 140 for poison. Piercing skips the
    // armour: 100 * 0.5 * 0.5 = 25, and with the resistance counted twice 100 * 0.25 * 0.5 = 12.5.
    const Case cases[] = {
        {"the rest goes through", plain, thorn, 0, 70},
        {"piercing", plain, thorn, 30, 100, -1, true},
        {"nameless armour", [](Unit& u) { u.防具_名称 = ""; }, thorn, 30, 100},
        {"the rest stays scaled", [](Unit& u) { u.防具_修正_穿刺抗性 = 0.5f; }, thorn, 0, 20},
        {"round a door", door, thorn, 30, 100, 1},
        {"level with a door", door, thorn, 30, 100, 0},
        {"lobbed onto a door", door, {钝伤, 物理, 投掷弹药}, 0, 70, 1},
        {"resisted", tough, thorn, 30, 25, -1, true},
        {"only resistances count twice", tough, thorn, 30, 12.5f, -1, true, true},
        {"a hard front", breastplate, thorn, 30, 50, -1, true},
        {"a soft back", breastplate, thorn, 30, 100, 1, true},
        {"melee", [](Unit& u) { u.属性修正_近战抗性 = 0.1f; }, {切割, 能量, 常规近战}, 0, 7},
        {"poison skips the body's factor on armour",
         [](Unit& u) { u.属性修正_毒液抗性 = 2; },
         {元素, 毒液, 范围伤害},
         0,
         140},
        {"invincible", [](Unit& u) { u.特征_无敌 = true; }, thorn, 30, 0},
        {"a shield spares health alone", [](Unit& u) { u.状态_伤害抗性 = 0; }, thorn, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Unit& unit = *dummy();
        // Armour needs a name to absorb anything, as the nameless case shows, so it is named
        // before prepare() can take that away.
        unit.防具_名称 = "锅";
        unit.防具_当前值 = 30;
        test.prepare(unit);
        Object& shot = attacker_at(unit.x() + test.attacker_side);
        shot.get<ShotRecord>()->特性_双倍抗性 = test.doubled;
        hurt(shot, unit, 100, test.kind, test.pierces);
        EXPECT_FLOAT_EQ(unit.防具_当前值, test.armour_left);
        EXPECT_FLOAT_EQ(1000 - unit.生命值_当前值, test.health_lost);
    }
}

TEST_F(UnitRecordTest, AnArmourHitMayOverdrawAndNeverReachesHealth) {
    Unit& unit = *dummy();
    // Factors of 0 would cancel the hit if they applied. The full 40 still comes off an armour of
    // 0, which gives -40.
    unit.防具_修正_火焰抗性 = unit.防具_修正_元素抗性 = 0;
    hurt_armour(attacker_at(0), unit, 40, {元素, 火焰, 范围伤害});
    EXPECT_EQ(unit.防具_当前值, -40);
    EXPECT_EQ(unit.生命值_当前值, 1000);
}

TEST_F(UnitRecordTest, AStandInPassesOnHitsAndStatuses) {
    Unit& boss = *dummy(3);
    Unit& proxy = *dummy(2);
    proxy.替受伤害 = &boss;
    proxy.特性_非实体单位 = true;
    // The row of the unit struck does not matter: the hit on row 2 lands on the boss in row 3.
    hit(&proxy, 100);
    status(&proxy, "冰冻", 5);
    EXPECT_EQ(boss.生命值_当前值, 900);
    EXPECT_EQ(proxy.生命值_当前值, 1000);
    EXPECT_EQ(boss.状态_冰冻, 5);
    EXPECT_EQ(proxy.状态_冰冻, 0);
}

TEST_F(UnitRecordTest, StatusesOnlyLengthenAndRunOnGameTime) {
    Unit& unit = *dummy();
    // The last two entries must have no effect on this zombie: one state it does not take, and an
    // empty name.
    for (const char* name : {"冰冻", "受伤", "骑士狂暴", "大蒜晕眩", ""}) status(&unit, name, 3);
    // Shorter than the 3 already set, so it changes nothing.
    status(&unit, "冰冻", 2);
    EXPECT_EQ(unit.状态_冰冻, 3);
    EXPECT_EQ(unit.状态_大蒜晕眩, 0);

    game_manager().游戏属性_游戏速度 = 0;
    run(1);
    EXPECT_EQ(unit.状态_冰冻, 3);
    EXPECT_EQ(unit.属性修正_全局速度, 1.5f);
    EXPECT_EQ(unit.颜色_当前颜色, (Color{1.625f, 1.375f, 3.875f}));

    game_manager().游戏属性_游戏速度 = 2;
    // 1.6 seconds at double speed are 3.2 of game time, enough for timers of 3 to run out.
    run(1.6f);
    EXPECT_EQ(unit.属性修正_全局速度, 1);
}

TEST_F(UnitRecordTest, LevelsAddToTheBaseDamageAndLapseWithTheirTimer) {
    Unit& knight = *dummy();
    knight.种族_骑士 = true;
    status(&knight, "公主向日葵状态", 1);
    knight.状态_公主向日葵状态 = 5;
    knight.状态_迅猛萝幼苗BUFF = 0.2f;
    run(0.5f);
    // Level 5 counts as 3, giving 3 * 35 = 105 on top of the base 100, and the resistance is 0.8
    // three times over, 0.512. The remaining 25 outlasts the first timer, hence 125 below.
    EXPECT_FLOAT_EQ(knight.攻击_伤害值, 100 + 3 * 35 + 25);
    EXPECT_FLOAT_EQ(knight.状态_伤害抗性, 0.512f);
    run(0.6f);
    EXPECT_FLOAT_EQ(knight.攻击_伤害值, 125);
}

// The near zombie, one row and two columns away, loses 50 health and is poisoned in turn. Three
// columns, two rows or the other side are each enough to be spared.
TEST_F(UnitRecordTest, PoisonBurstsOverThreeRowsOfItsOwnSide) {
    const Handle<Unit> poisoned = dummy(3, 5);
    Unit& near = *dummy(2, 7);
    Unit& far = *dummy(3, 8);
    Unit& two_rows_off = *dummy(5, 5);
    Unit& enemy = *dummy(4, 5);
    enemy.判断_阵营 = plant_side;
    status(poisoned, "毒蝎草毒素", 1);
    poisoned->生命值_当前值 = 0;
    run_frames();

    EXPECT_FALSE(poisoned);
    EXPECT_EQ(near.生命值_当前值, 950);
    // Slightly under 5 because the new timer has already begun to run.
    EXPECT_GT(near.状态_毒蝎草毒素, 4.9f);
    for (const Unit* spared : {&far, &two_rows_off, &enemy}) EXPECT_EQ(spared->生命值_当前值, 1000);
}

TEST_F(UnitRecordTest, OnlySwimmersAndFliersSurviveWater) {
    load("场景_沙盒_后院");
    const Handle<Unit> walker = place("Obj_普通僵尸", 3, 5);
    const Handle<Unit> swimmer = place("Obj_普通僵尸", 4, 5);
    const Handle<Unit> flier = place("Obj_普通僵尸", 4, 7);
    const Handle<Unit> ashore = place("Obj_普通僵尸", 5, 5);
    swimmer->特性_可下水 = true;
    flier->判断_碰撞类型 = 低空;
    run_frames(2);
    EXPECT_FALSE(walker);
    EXPECT_TRUE(swimmer && flier && ashore);
    // The single splash belongs to the walker, the one unit that the water takes.
    EXPECT_EQ(count("splash"), 1);
}

// Sizes of 0 and below would turn any division by the size into infinity or a reversed sign, and
// such numbers would spread to the collider, the animation and the row.
TEST_F(UnitRecordTest, AUnitWithoutSizeKeepsFiniteNumbers) {
    for (float size : {0.0f, -1.0f}) {
        const Handle<Unit> unit = place("Obj_普通僵尸", 3, 5);
        unit->属性修正_尺寸 = size;
        run(1);
        EXPECT_TRUE(std::isfinite(unit->object().get<BoxCollider>()->world_box().size().y));
        EXPECT_TRUE(std::isfinite(unit->Data_Arm->time_scale()));
        EXPECT_EQ(unit->判断_行, 3);
    }
}

TEST_F(UnitRecordTest, AtMostEightPlaysOfAClipSoundAtOnce) {
    const Clip& gulp = game_library().get<Clip>("gulp");
    for (int i = 0; i < 9; ++i) 输出::输出_音效(&gulp);
    // An empty clip must be harmless and leaves the count of the other sound alone.
    play_one({});
    EXPECT_EQ(times_played("gulp"), 8);
    // Once the clip's length has passed, the earlier plays no longer count and there is room for
    // another.
    run(gulp.seconds + 0.1f);
    输出::输出_音效(&gulp);
    EXPECT_EQ(times_played("gulp"), 9);
}

}  // namespace
}  // namespace hedgerow
