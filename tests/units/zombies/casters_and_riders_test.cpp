/*
 * Exercises the zombies that cast, ride, rise again or roll over plants. The fixture gives every
 * unit 4000 health, blows of 100, no speed of its own and a long recharge, and each test loosens
 * only what it needs. Spells are either waited for through the unit's states or set off at once by
 * sending the event "SPELL" to its behaviour. Units on the plant side may not attack, so a
 * zombie's loss of health does not come from stray shots.
 */
#include "battlefield/game_manager.h"
#include "support/game_test.h"
#include "units/unit_behaviour.h"

namespace hedgerow {
namespace {

class LateZombieTest : public LawnTest {
protected:
    static constexpr float full = 4000;

    /// Sturdy and still, with blows of 100 and a spell a long way off.
    static Handle<Unit> sturdy(const std::string& label, int row, int column) {
        Handle<Unit> made = place("Obj_" + label, row, column);
        made->生命值_上限值 = made->生命值_当前值 = full;
        made->状态_无法攻击 = made->判断_阵营 == plant_side;
        made->攻击_伤害值 = 100;
        made->攻击_范围 = 3;
        // The interval counts up to its limit, so 0 out of 100 is uncharged. Tests write 100 where
        // a spell should be ready at once.
        made->攻击_间隔 = made->移动_移动速度 = 0;
        made->攻击_间隔上限 = 100;
        return made;
    }

    static Handle<Unit> plant(int row, int column) { return sturdy("豌豆射手", row, column); }
    static float lost(const Unit* unit) { return full - unit->生命值_当前值; }
    static void cast(const Unit* caster) { caster->object().get<UnitBehaviour>()->响应_事件响应("SPELL"); }
    static Unit& dancer(std::size_t index) { return *named("Obj_舞者僵尸").at(index)->get<Unit>(); }
};

TEST_F(LateZombieTest, TheLeaderSummonsOnlyIntoLandRowsThatExist) {
    const struct {
        const char* scene;
        // A leader has four places around it. In rows 1 and 5 one of them lies off the lawn, and
        // beside row 2 of the second scene one is water, which leaves three.
        int row, dancers;
    } cases[] = {{"场景_沙盒_前院", 3, 4},
                 {"场景_沙盒_前院", 1, 3},
                 {"场景_沙盒_前院", 5, 3},
                 {"场景_沙盒_后院", 2, 3}};
    for (const auto& c : cases) {
        load(c.scene);
        Handle<Unit> leader = sturdy("迪斯科僵尸", c.row, 6);
        run_frames(3);
        cast(leader);
        // The second cast finds the places taken and must add nobody.
        cast(leader);
        EXPECT_EQ(count("Obj_舞者僵尸"), c.dancers) << c.scene << c.row;
    }
}

TEST_F(LateZombieTest, TheLeaderRunsInMirroredAndCastsUnchargedAtItsFirstTarget) {
    Handle<Unit> leader = sturdy("迪斯科僵尸", 3, 6);
    run_frames(2);
    EXPECT_EQ(leader->状态机_状态, "run");
    EXPECT_GT(leader->object().scale().x, 0);
    plant(3, 5);
    // The charge still stands near 0, so it is the sight of a first target that sets off the
    // spell. With it the mirrored scale turns back to negative.
    EXPECT_TRUE(reaches(leader, "spell"));
    EXPECT_LT(leader->object().scale().x, 0);
}

TEST_F(LateZombieTest, OneBitingDancerHaltsTheTroupeUntilItChangesSide) {
    Handle<Unit> leader = sturdy("迪斯科僵尸", 3, 6);
    leader->攻击_间隔 = 100;
    leader->移动_移动速度 = 0.3f;
    // This plant is within reach of a dancer one row below the leader, not of the leader itself.
    plant(4, 6)->判断_厚度 = 1;
    ASSERT_TRUE(reaches(leader, "walk"));
    const float halted = leader->x();
    run(3);
    EXPECT_EQ(dancer(2).状态机_状态, "attack");
    // The troupe walks together: while one dancer bites, the leader stays at exactly the same x
    // for three seconds.
    EXPECT_EQ(leader->x(), halted);
    EXPECT_FLOAT_EQ(dancer(0).x(), halted - 2.5f);

    // Once it changes side the dancer no longer belongs to the troupe, so holding it in place must
    // not hold the leader.
    dancer(2).判断_阵营 = plant_side;
    dancer(2).状态_无法移动 = true;
    run(2);
    EXPECT_LT(leader->x(), halted);
}

TEST_F(LateZombieTest, ASpellThatFollowsAtOncePlaysAgain) {
    Handle<Unit> caster = sturdy("超新星僵尸", 1, 9);
    // With a limit of 0 the next spell is due as soon as one ends. The spell state then follows
    // itself, and its animation has to start over each time, which the sounds count.
    caster->攻击_间隔上限 = 0;
    caster->状态_无法移动 = true;
    // Off the grid's end it finds no cell beside it, and so never has dancers enough.
    Handle<Unit> leader = sturdy("迪斯科僵尸", 4, 9);
    leader->攻击_间隔上限 = 0;
    leader->object().move_by({2.6f, 0});
    run(6);
    EXPECT_GE(times_played("spell"), 3);
    EXPECT_GE(times_played("dance_summon"), 3);
}

TEST_F(LateZombieTest, TheCasterStunsTheCommonestEnemyKindOnBothSidesButNoBoss) {
    Handle<Unit> caster = sturdy("超新星僵尸", 3, 9);
    Handle<Unit> first = plant(1, 1), boss = plant(2, 1), turncoat = plant(5, 9);
    Handle<Unit> later = sturdy("坚果墙", 1, 2);
    sturdy("坚果墙", 4, 1);
    boss->判断_Boss = true;
    turncoat->判断_阵营 = zombie_side;
    caster->攻击_间隔 = 100;

    ASSERT_TRUE(run_until([&] { return first->状态_超新星晕眩 > 0; }, 3));
    // The stun goes by kind, not by side: the turncoat gets it like first does, while the boss of
    // the same kind and the other kind get none.
    EXPECT_NEAR(turncoat->状态_超新星晕眩, 5, 0.05);
    EXPECT_LE(boss->状态_超新星晕眩 + later->状态_超新星晕眩, 0);
    EXPECT_LT(caster->攻击_间隔, 1);
}

TEST_F(LateZombieTest, TheKnightWardsThreeRowsWithOneMarkerEach) {
    Handle<Unit> knight = sturdy("黑暗骑士僵尸", 2, 6), enemy = plant(2, 5);
    Handle<Unit> beside = sturdy("普通僵尸", 3, 7), two_rows_off = sturdy("普通僵尸", 4, 6);
    ASSERT_TRUE(run_until([&] { return lost(enemy) > 0; }, 3));
    EXPECT_FLOAT_EQ(lost(enemy), 100);
    run(4);
    EXPECT_GT(knight->状态_黑暗骑士守护, 0);
    EXPECT_GT(beside->状态_黑暗骑士守护, 0);
    EXPECT_LE(two_rows_off->状态_黑暗骑士守护 + enemy->状态_黑暗骑士守护, 0);
    // The knight and its neighbour carry one marker each, even after four more seconds in which
    // the ward may be renewed.
    EXPECT_EQ(count("knight_ward"), 2);
}

TEST_F(LateZombieTest, TheRiderSpearsPastItsTargetAndThroughFrontArmour) {
    sturdy("乌龟骑手僵尸", 3, 6)->攻击_范围 = 4.5f;
    Handle<Unit> shielded = plant(3, 5), behind = plant(3, 4), beyond = plant(3, 3);
    shielded->防具_名称 = "盾";
    shielded->防具_上限值 = shielded->防具_当前值 = 500;
    shielded->防具_特性_仅前端保护 = true;
    ASSERT_TRUE(run_until([&] { return lost(behind) > 0; }, 3));
    // The spear takes 100 from the front armour and 100 from the health behind it, then reaches
    // the second plant but not the third.
    EXPECT_FLOAT_EQ(shielded->防具_当前值, 400);
    EXPECT_FLOAT_EQ(lost(shielded), 100);
    EXPECT_EQ(lost(beyond), 0);
}

TEST_F(LateZombieTest, TheMountTakesItsRiderDown) {
    Handle<Unit> rider = sturdy("乌龟骑手僵尸", 3, 6);
    // The armour field holds the mount's strength: at 0 the rider dies, though its own health is
    // still 4000.
    rider->防具_当前值 = 0;
    ASSERT_TRUE(run_until([&] { return !alive(*rider); }, 3));
    run_frames(2);
    EXPECT_EQ(rider->状态机_状态, "death_wg");
    EXPECT_TRUE(run_until([&] { return !rider; }, 3));
}

TEST_F(LateZombieTest, TheSlimeGetsUpTwice) {
    Handle<Unit> slime = sturdy("史莱姆僵尸", 3, 6);
    // Each of the first two collapses ends with full health and a head look equal to the number of
    // collapses so far; the third is final.
    for (int collapse : {1, 2}) {
        slime->生命值_当前值 = 0;
        run(6);
        EXPECT_EQ(slime->状态机_状态, "death_fh");
        ASSERT_TRUE(reaches(slime, "walk"));
        EXPECT_EQ(lost(slime), 0);
        EXPECT_EQ(slime->Data_Arm->display_index("头部"), collapse);
    }
    slime->生命值_当前值 = 0;
    EXPECT_TRUE(run_until([&] { return !slime; }, 4));
}

TEST_F(LateZombieTest, ASlimeKilledWhileAlightStaysDead) {
    Handle<Unit> burnt = sturdy("史莱姆僵尸", 2, 6), singed = sturdy("史莱姆僵尸", 4, 6),
                 attacker = plant(1, 1);
    run_frames(2);
    hurt(attacker->object(), *burnt, 10 * full, {元素, 火焰, 直线弹药});
    // One point of fire only sets it alight. The plain blow a second later kills it while it
    // burns, and that too must keep it from rising.
    hurt(attacker->object(), *singed, 1, {元素, 火焰, 直线弹药});
    run(1);
    hurt(attacker->object(), *singed, 10 * full, {钝伤, 物理, 直线弹药});
    EXPECT_TRUE(run_until([&] { return !burnt && !singed; }, 3));
}

TEST_F(LateZombieTest, TheWagonCrushesByTheSecondAndResumesAfterBeingHeld) {
    Handle<Unit> wagon = sturdy("大篷车僵尸", 3, 6), flat = plant(3, 5);
    flat->判断_碰撞类型 = 伏地;
    wagon->状态_无法攻击 = true;
    run(2);
    EXPECT_EQ(lost(flat), 0);
    wagon->状态_无法攻击 = false;
    run(1);
    EXPECT_NEAR(lost(flat), 100, 5);
}

TEST_F(LateZombieTest, AFailingWagonBurstsItsOwnTyresButNotWhilePaused) {
    Handle<Unit> wagon = sturdy("大篷车僵尸", 3, 6), spikes = plant(3, 5);
    spikes->特性_扎破轮胎 = true;
    // A quarter of 4000 is where the wagon starts to fail. Paused, it enters that state but hurts
    // nothing.
    wagon->生命值_当前值 = 1000;
    game_manager().游戏属性_游戏速度 = 0;
    run(2);
    EXPECT_EQ(wagon->状态机_状态, "walk_death");
    EXPECT_EQ(lost(spikes), 0);

    game_manager().游戏属性_游戏速度 = 1;
    run(1);
    EXPECT_FLOAT_EQ(lost(spikes), 100);
    // One second takes it from 1000 to 400, while the spikes suffer a single blow of 100.
    EXPECT_NEAR(wagon->生命值_当前值, 400, 5);
    EXPECT_EQ(wagon->状态机_状态, "stand");
}

TEST_F(LateZombieTest, AWagonOnBurstTyresFallsApartAlsoAfterAReload) {
    Handle<Unit> burst = sturdy("大篷车僵尸", 2, 6), reloaded = sturdy("大篷车僵尸", 4, 6);
    reloaded->无尽创建 = reloaded->状态_无法移动 = true;
    run(1);
    EXPECT_NEAR(lost(reloaded), 100, 5);

    burst->状态机_状态 = "bt";
    ASSERT_TRUE(reaches(burst, "stand_bt"));
    EXPECT_TRUE(burst->状态_无法移动);
    EXPECT_EQ(times_played("tyre_burst"), 1);
}

}  // namespace
}  // namespace hedgerow
