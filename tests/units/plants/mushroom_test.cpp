/*
 * Puts mushrooms on a lawn, by night unless their sleep matters, and checks their waking, growth,
 * reach and special powers. The helpers give units 1000 life, charge the plants for one action and
 * keep the zombies from moving or attacking, so that `lost()` shows what an attack did. Tests
 * write fields directly to force a situation, run the game for a while, then read life, states,
 * sounds and leftover effects. A handle turns false once its unit is gone, and `new_lawn()` clears
 * the field between cases.
 */
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/saved_lawn.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

/// A night lawn.
class MushroomTest : public LawnTest {
protected:
    static constexpr float full = 1000;

    MushroomTest() { set_day(false); }

    void set_day(bool day) {
        // The button toggles, so a tap on a lawn that is already as wanted would turn it the other
        // way.
        if (game_manager().游戏属性_白天 != day) tap("白天");
        run_frames();
    }

    /// Charged, so that it acts once and then not for a long while.
    static Handle<Unit> plant(const std::string& label, int row, int column, float range = 6) {
        const Handle<Unit> unit = place("Obj_" + label, row, column);
        unit->生命值_上限值 = unit->生命值_当前值 = full;
        unit->攻击_伤害值 = 10;
        unit->攻击_范围 = range;
        unit->攻击_间隔 = unit->攻击_间隔上限 = 100;
        return unit;
    }

    /// A zombie that stands still.
    static Handle<Unit> dummy(int row, int column, 单位_碰撞类型 stance = 地面) {
        const Handle<Unit> unit = place("Obj_普通僵尸", row, column);
        unit->生命值_上限值 = unit->生命值_当前值 = full;
        unit->判断_厚度 = 0.3f;
        unit->判断_碰撞类型 = stance;
        unit->状态_无法移动 = unit->状态_无法攻击 = true;
        return unit;
    }

    // Holds only for units from `plant()` and `dummy()`, which start at `full`; one from a bare
    // `place()` has the life of its template.
    static float lost(const Unit* unit) { return full - unit->生命值_当前值; }

    bool reaches(const Handle<Unit>& unit, std::string_view state, float seconds = 2) {
        // The handle is tested first because the unit may vanish while it is awaited; the wait
        // then runs out and gives false.
        return run_until([&] { return unit && unit->状态机_状态 == state; }, seconds);
    }

    void new_lawn(bool day = false) {
        load("场景_沙盒_前院");
        set_day(day);
    }

    /// Three minutes of a mushroom's life in a tenth of a second.
    void age(Unit& mushroom) {
        // This multiplies the pace of life: 6 frames are 0.1 s, and 0.1 * 1900 makes 190 s, just
        // over three minutes. It returns to 1 so that the growth itself plays at its normal pace
        // in the 1.5 s that follow.
        mushroom.状态_移动动画 = 1900;
        run_frames(6);
        mushroom.状态_移动动画 = 1;
        run(1.5f);
    }
};

TEST_F(MushroomTest, EachSleepsByDayUntilTheBeanWakesItAndOnlyIt) {
    for (const std::string label : {"阳光菇", "小喷菇", "胆小菇", "复仇菇", "大喷菇", "黏液菇", "忧郁菇",
                                    "雷蘑菇", "国王菇", "魅惑菇", "毁灭菇"}) {
        SCOPED_TRACE(label);
        new_lawn(/*day=*/true);
        const Handle<Unit> neighbour = plant("小喷菇", 3, 2);
        const Handle<Unit> sleeper = plant(label, 3, 3);
        run(1);
        EXPECT_EQ(sleeper->状态机_状态, "sj");

        // The default range of 6 would take in the neighbour one column away, which has to sleep
        // on.
        const Handle<Unit> bean = plant("咖啡豆", 3, 3, 1);
        ASSERT_TRUE(reaches(sleeper, "xl"));
        EXPECT_TRUE(sleeper->特性_使用咖啡豆);
        // The bomb has no idle state to wake into: it goes straight on to its attack.
        EXPECT_TRUE(reaches(sleeper, label == "毁灭菇" ? "attack" : "stand"));
        EXPECT_TRUE(run_until([&] { return !bean; }, 3));
        EXPECT_EQ(neighbour->状态机_状态, "sj");
    }
}

TEST_F(MushroomTest, TheSporeShooterGrowsTwiceWhileAwakeAndItsRangeDoesNot) {
    set_day(true);
    const Handle<Unit> sleeper = plant("小喷菇", 1, 1);
    const Handle<Unit> woken = plant("小喷菇", 3, 1);
    woken->特性_使用咖啡豆 = true;
    // Three columns of 2.5 put it 7.5 away, beyond the range of 6. Were the range to grow with the
    // size, 6 * 1.69 would reach about 10 and hit it.
    const Handle<Unit> beyond = dummy(3, 4);
    for (int period = 0; period < 3; ++period) {
        age(*sleeper);
        age(*woken);
    }
    EXPECT_EQ(sleeper->属性修正_尺寸, 1);
    EXPECT_EQ(woken->判断_碰撞类型, 地面);
    // Three periods for two mushrooms give two growths: the sleeper has none, and the woken one
    // stops after its second.
    EXPECT_EQ(times_played("grow"), 2);
    EXPECT_EQ(lost(beyond), 0);

    const Handle<Unit> low = dummy(3, 3, 低矮);
    run(2);
    EXPECT_EQ(lost(low), 40);
}

TEST_F(MushroomTest, TheSunMushroomYieldsMoreWithEachGrowthUnlessSunIsForbidden) {
    level_ui().沙盒模式 = false;
    const Handle<Unit> mushroom = plant("阳光菇", 3, 3);
    // An empty charge keeps it from yielding sun while the ban on growth is tried.
    mushroom->攻击_间隔 = 0;
    game_manager().游戏规则_植物不生产阳光 = true;
    age(*mushroom);
    EXPECT_EQ(times_played("grow"), 0);

    game_manager().游戏规则_植物不生产阳光 = false;
    // Each value is the yield before the next ageing: 15 when new, 25 and 50 after the two
    // growths, and 50 again because a third period adds nothing.
    for (int value : {15, 25, 50, 50}) {
        level_ui().资源_阳光 = 0;
        mushroom->攻击_间隔 = 100;
        run(4);
        EXPECT_EQ(level_ui().资源_阳光, value);
        age(*mushroom);
    }

    mushroom->攻击_间隔上限 = 0;
    level_ui().资源_阳光 = 0;
    run(8);
    // At 50 a yield, this takes at least four yields within the 8 seconds.
    EXPECT_GE(level_ui().资源_阳光, 200) << "recharged at once, it must not hang in its attack";
}

TEST_F(MushroomTest, AGrowthSwellsByThreeTenths) {
    const Handle<Unit> mushroom = plant("小喷菇", 3, 3);
    mushroom->状态_移动动画 = 20;
    // Growth multiplies: 1.3 * 1.3 is 1.69, where adding three tenths twice would give 1.6.
    for (float size : {1.3f, 1.69f}) {
        ASSERT_TRUE(reaches(mushroom, "cz", 10));
        mushroom->状态_移动动画 = 1;
        ASSERT_TRUE(reaches(mushroom, "stand"));
        EXPECT_FLOAT_EQ(mushroom->属性修正_尺寸, size);
        mushroom->状态_移动动画 = 20;
    }
}

TEST_F(MushroomTest, TheGuardShootsAheadAndTurnsToStabWhoIsCloseBehind) {
    const Handle<Unit> guard = plant("侍卫菇", 3, 5, 9);
    // Two columns behind is too far for the guard to turn, so it shoots ahead first. The dummy
    // that comes later, one column behind, is close enough.
    const Handle<Unit> far_behind = dummy(3, 3);
    const Handle<Unit> ahead = dummy(3, 8);
    run(2);
    EXPECT_EQ(lost(ahead), 10);

    const Handle<Unit> close_behind = dummy(3, 4);
    guard->攻击_间隔 = 100;
    run(2);
    EXPECT_EQ(guard->判断_当前方向, -1);
    EXPECT_EQ(lost(close_behind), 20);
    EXPECT_EQ(lost(far_behind), 0);
}

TEST_F(MushroomTest, TheShyMushroomDucksOnlyForAWalkerCloseAhead) {
    const Handle<Unit> shy = plant("胆小菇", 3, 3, 25);
    dummy(3, 2);
    dummy(1, 4);
    // None of the three frightens it: one stands behind, one is two rows off, and this one holds a
    // cell. The dummy in row 2 differs from it in not holding one, and does.
    dummy(4, 4)->判断_占据格子 = true;
    EXPECT_FALSE(reaches(shy, "st", 1));

    const Handle<Unit> fright = dummy(2, 4);
    ASSERT_TRUE(reaches(shy, "stand_st"));
    const Handle<Unit> far = dummy(3, 8);
    run(2);
    EXPECT_EQ(shy->判断_碰撞类型, 低矮);
    EXPECT_EQ(lost(far), 0);

    fright->object().destroy();
    run(3);
    EXPECT_EQ(shy->判断_碰撞类型, 地面);
    // It had nobody to shoot at before it ducked, so its single charge is still there when it
    // rises.
    EXPECT_EQ(lost(far), 10);
}

TEST_F(MushroomTest, OnlyAMushroomOfItsRowIsAvengedAndOnlyByTheWakeful) {
    plant("复仇菇", 3, 1);
    const Handle<Unit> sleeper = plant("复仇菇", 3, 2);
    const Handle<Unit> zombie = dummy(3, 8);
    const auto lose = [&](const std::string& label, int row) {
        const Handle<Unit> victim = plant(label, row, 4);
        run(0.1f);
        victim->生命值_当前值 = 0;
        run(2);
    };
    lose("向日葵", 3);
    lose("魅惑菇", 2);
    EXPECT_EQ(lost(zombie), 0);
    sleeper->状态机_状态 = "sj";
    lose("魅惑菇", 3);
    // Both avengers are in the row, so 20 would mean that the sleeper had fired too.
    EXPECT_EQ(lost(zombie), 10);

    new_lawn();  // The avenger hears the others go while the scene unloads.
}

TEST_F(MushroomTest, SpraysAndBoltsEachHaveTheirOwnReach) {
    // What is lost by the enemies ahead, farther ahead, behind, in the next row, flying, and two rows off.
    const std::pair<std::string, std::vector<float>> cases[] = {{"大喷菇", {10, 10, 0, 0, 0, 0}},
                                                                {"黏液菇", {10, 10, 0, 0, 0, 0}},
                                                                {"忧郁菇", {30, 30, 30, 30, 0, 0}},
                                                                {"雷蘑菇", {0, 0, 0, 0, 10, 0}}};
    for (const auto& [label, expected] : cases) {
        new_lawn();
        const Handle<Unit> enemies[] = {dummy(3, 6), dummy(3, 7),       dummy(3, 3),
                                        dummy(4, 6), dummy(3, 5, 飞行), dummy(5, 5)};
        // Rows are numbered only after the first physics step, so the enemies need a moment before
        // the mushroom looks for them.
        run(0.1f);
        plant(label, 3, 5);
        run(2);
        std::vector<float> losses;
        for (const Unit* enemy : enemies) losses.push_back(lost(enemy));
        EXPECT_EQ(losses, expected) << label;
        EXPECT_EQ(count("spray_cloud") + count("goo_cloud") + count("thunderbolt"), 0);
    }
}

TEST_F(MushroomTest, GooSeepsPastAShieldButNotAHelmetAndSparesTheImmuneItsStickiness) {
    plant("黏液菇", 3, 3);
    const Handle<Unit> shielded = dummy(3, 4);
    const Handle<Unit> helmeted = dummy(3, 5);
    for (Unit* zombie : {shielded, helmeted}) {
        zombie->防具_名称 = "甲";
        zombie->防具_当前值 = 100;
    }
    // Two different traits on two zombies: the first one's armour covers only the front, the
    // second is immune to stickiness.
    shielded->防具_特性_仅前端保护 = helmeted->特性_免疫黏糊 = true;
    run(2);
    EXPECT_EQ(shielded->防具_当前值, 90);
    EXPECT_EQ(lost(shielded), 10);
    EXPECT_GT(shielded->状态_黏糊, 0);
    EXPECT_EQ(helmeted->防具_当前值, 90);
    EXPECT_EQ(lost(helmeted), 0);
    EXPECT_EQ(helmeted->状态_黏糊, 0);
}

TEST_F(MushroomTest, TheKingPostsGuardsOnFreeLandEvenAsleepButNotWhenReloaded) {
    load("场景_沙盒_后院");
    set_day(true);
    plant("向日葵", 2, 4);
    plant("国王菇", 2, 5);
    // The flag makes it count as reloaded: its free neighbouring cells stay empty.
    plant("国王菇", 6, 1)->无尽创建 = true;
    run(1);
    EXPECT_EQ(count("Obj_侍卫菇"), 2);
    // The king in row 2, column 5 has four neighbours. The sunflower holds column 4 and the cell
    // in row 3 gets no guard, which leaves these two.
    for (Vec2 post : {cell_centre(2, 6), cell_centre(1, 5)}) EXPECT_EQ(units_at(post).size(), 1u);
    EXPECT_EQ(count("king_marker"), 0);
}

TEST_F(MushroomTest, TheKingRousesEveryOtherMushroomOfHisSideWithOneMarkerEach) {
    const Handle<Unit> king = plant("国王菇", 3, 3);
    // With so short a charge he rouses again and again in the 5 seconds, which shows that repeats
    // add no second marker.
    king->攻击_间隔上限 = 1;
    const Handle<Unit> distant = plant("小喷菇", 5, 9);
    plant("向日葵", 1, 1);
    place("Obj_魅惑菇", 1, 9, zombie_side);
    run(5);
    EXPECT_GT(distant->状态_国王菇BUFF, 8);
    EXPECT_EQ(king->状态_国王菇BUFF, 0);
    EXPECT_EQ(count("king_marker"), 5) << "four guards and the distant one";
}

TEST_F(MushroomTest, OnlyTheFirstSusceptibleBiterOfAWakefulMushroomIsCharmed) {
    const Handle<Unit> mushroom = plant("魅惑菇", 3, 3);
    const Handle<Unit> first = dummy(3, 4), second = dummy(3, 4), immune = dummy(3, 4);
    immune->特性_免疫食物中毒 = true;
    run(0.1f);
    const auto bite = [&](Unit* biter, 伤害_弹药类型 how = 啃食近战) {
        hurt(biter->object(), *mushroom, 1, {切割, 物理, how});
    };
    // Two bites that must not charm come first: one while the mushroom sleeps, then one awake but
    // with an ordinary melee hit.
    mushroom->状态机_状态 = "sj";
    bite(second);
    mushroom->状态机_状态 = "stand";
    bite(second, 常规近战);
    // The order matters: the immune one bites first and must not use up the charm, and the second
    // comes too late.
    for (Unit* biter : {immune, first, second}) bite(biter);
    run(2);
    EXPECT_FALSE(mushroom);
    EXPECT_EQ(first->判断_阵营, plant_side);
    EXPECT_EQ(first->判断_前进方向, 1);
    EXPECT_GT(first->状态_魅惑, 0);
    for (Unit* biter : {second, immune}) EXPECT_EQ(biter->判断_阵营, zombie_side);
}

TEST_F(MushroomTest, TheBombBlastsWideThenCloseAndItsGlareFadesOnGameTime) {
    const Handle<Unit> bomb = plant("毁灭菇", 1, 5, 8);
    // With rows and columns 2.5 apart, three cells are 7.5 and lie within the range of 8, while
    // four are 10 and lie outside. Only the zombie close by takes both blasts; the sunflower,
    // though close, takes one.
    const std::pair<Handle<Unit>, float> cases[] = {
        {dummy(2, 4), 20}, {dummy(1, 8, 飞行), 10},     {dummy(4, 5), 10},          {dummy(5, 5), 0},
        {dummy(1, 9), 0},  {plant("向日葵", 2, 5), 10}, {plant("魅惑菇", 1, 4), 0}, {dummy(1, 6, 地底), 0}};
    ASSERT_TRUE(reaches(bomb, "death"));
    for (const auto& [unit, loss] : cases) EXPECT_EQ(lost(unit), loss) << unit->x() << ", " << unit->y();

    // At speed 0 the glare must outlast 3 seconds; at speed 2, the 1.05 s below make 2.1 s of game
    // time.
    game_manager().游戏属性_游戏速度 = 0;
    run(3);
    EXPECT_EQ(count("glare"), 1);
    game_manager().游戏属性_游戏速度 = 2;
    run(1.05f);
    EXPECT_EQ(count("glare"), 0);
    EXPECT_FALSE(bomb);
}

TEST_F(MushroomTest, ABombKilledEarlyNeverBlastsAndASpentOneIsNotSaved) {
    const Handle<Unit> killed = plant("毁灭菇", 3, 3);
    run(0.1f);
    // It dies 0.1 s after planting, before its attack has come to the blast.
    killed->生命值_当前值 = 0;
    EXPECT_TRUE(run_until([&] { return !killed; }, 3));
    EXPECT_EQ(times_played("blast_huge"), 0);

    ASSERT_TRUE(reaches(plant("毁灭菇", 3, 3), "death"));
    save_lawn();
    new_lawn();
    restore_lawn();
    EXPECT_EQ(count("Obj_毁灭菇"), 0);
}

TEST_F(MushroomTest, AtTheMushroomPartyAFallenPlantComesBackOnceAsASporeShooter) {
    level_ui().挑战关卡标签 = "蘑菇派对";
    const Handle<Unit> rooted = place("Obj_向日葵", 3, 3, zombie_side);
    const Handle<Unit> walking = plant("向日葵", 1, 1);
    walking->移动_移动速度 = 1;
    // Copied now, because the plant is gone by the time its heir is compared with it.
    const Vec2 spot = rooted->position();
    run(0.1f);
    // Four die but only one heir may appear: the second sunflower can walk, the third is already a
    // spore shooter and the last is a zombie.
    for (Unit* unit : {rooted, walking, plant("小喷菇", 2, 1), dummy(4, 4)}) unit->生命值_当前值 = 0;
    run(0.1f);

    EXPECT_FALSE(rooted);
    // This must stop the test on a miss, since `front()` below needs a list that is not empty.
    ASSERT_EQ(count("Obj_小喷菇"), 1);
    const Unit& heir = *named("Obj_小喷菇").front()->get<Unit>();
    EXPECT_EQ(heir.x(), spot.x);
    EXPECT_EQ(heir.判断_行, 3);
    EXPECT_EQ(heir.判断_阵营, zombie_side);
    EXPECT_EQ(heir.判断_前进方向, -1);
}

}  // namespace
}  // namespace hedgerow
