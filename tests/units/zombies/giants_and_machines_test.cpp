/*
 * Covers the heaviest zombies: giants that crush plants, machines that break into wrecks, and a
 * boss that can be hit in three rows. The helpers place plants of 10000 health that do not attack
 * and zombies that deal 100 a blow, so a loss of 50, 100 or 400 tells which attack landed and how
 * often. Attacks are either waited for or started by sending an event to the unit's behaviour. The
 * boss fixture builds on the same helpers and adds a recharge so long that the boss starts nothing
 * by itself.
 */
#include <algorithm>
#include <set>

#include "battlefield/game_manager.h"
#include "projectiles/shot_record.h"
#include "support/game_test.h"
#include "units/unit_behaviour.h"

namespace hedgerow {
namespace {

class HeavyZombieTest : public LawnTest {
protected:
    static constexpr float full = 10000;

    /// A sturdy plant that never hits back.
    static Handle<Unit> dummy(int row, int column) {
        Handle<Unit> plant = place("Obj_豌豆射手", row, column);
        plant->生命值_上限值 = plant->生命值_当前值 = full;
        plant->判断_厚度 = 0.1f;
        plant->状态_无法攻击 = true;
        return plant;
    }

    /// With 1000 health above a critical 100, and blows of 100.
    static Handle<Unit> zombie(const std::string& label, int row, int column, float reach = 3) {
        Handle<Unit> made = place("Obj_" + label, row, column);
        made->生命值_上限值 = made->生命值_当前值 = 1100;
        made->生命值_临界值 = 100;
        made->攻击_伤害值 = 100;
        made->攻击_范围 = reach;
        made->移动_移动速度 = 0;
        return made;
    }

    static float lost(const Unit* plant) { return full - plant->生命值_当前值; }
    static void raise(const Unit* unit, std::string_view event) {
        unit->object().get<UnitBehaviour>()->响应_事件响应(event);
    }
    // Stops in the frame of the first loss, so a check right after it sees the result of one
    // attack only.
    bool gets_hurt(const Handle<Unit>& plant) {
        return run_until([&] { return lost(plant) > 0; }, 10);
    }
};

using GiantTest = HeavyZombieTest;
using MachineTest = HeavyZombieTest;

TEST_F(GiantTest, CrushesWhatHoldsTheCellAndOnlyHitsWhatIsImmuneOrLoose) {
    zombie("普通巨尸", 3, 6);
    Handle<Unit> target = dummy(3, 5), immune = dummy(3, 5), flat = dummy(3, 5), loose = dummy(3, 5);
    Handle<Unit> next_cell = dummy(3, 4);
    // Invulnerability does not save a plant from being crushed. Only the immunity set on the next
    // line does, and that plant takes an ordinary blow of 100 instead.
    target->特征_无敌 = true;
    immune->特性_免疫碾压秒杀 = true;
    flat->判断_碰撞类型 = 伏地;
    loose->判断_占据格子 = false;

    ASSERT_TRUE(gets_hurt(immune));
    // Two more frames give the crushed plants time to be removed before their handles are read.
    run_frames(2);
    EXPECT_FALSE(target);
    EXPECT_FALSE(flat);
    EXPECT_FLOAT_EQ(lost(immune), 100);
    // The plant that does not hold the cell is left out of this first smash, as is the one in the
    // next cell.
    EXPECT_EQ(lost(loose) + lost(next_cell), 0);

    ASSERT_TRUE(run_until([&] { return lost(immune) > 100; }, 5));
    EXPECT_FLOAT_EQ(lost(immune), 200);
    EXPECT_EQ(times_played("giant_roar"), 2);
}

TEST_F(GiantTest, ItsFaceFollowsItsHealthBothWaysUntilTheHeadIsLost) {
    Handle<Unit> giant = zombie("普通巨尸", 3, 6);
    // The face worsens at 700 and 400 and recovers at 1000. At 100 the head is lost, and after
    // that 300 no longer brings any face back.
    const std::pair<float, int> looks[] = {{700, 1}, {400, 2}, {1000, 0}, {300, 2}, {100, -1}, {300, -1}};
    for (auto [health, display] : looks) {
        giant->生命值_当前值 = health;
        run_frames(1);
        EXPECT_EQ(giant->Data_Arm->display_index("头部"), display) << health;
    }
    Handle<Unit> plant = dummy(3, 5);
    run(3);
    // Headless, it bleeds 60 a second: 300 - 180 = 120 after three seconds. It also stops
    // striking, so the plant stays whole.
    EXPECT_NEAR(giant->生命值_当前值, 300 - 3 * 60, 2);
    EXPECT_EQ(lost(plant), 0);
}

TEST_F(GiantTest, LosingTheHelmetEnragesItButNotOnReload) {
    Handle<Unit> fresh = zombie("橄榄球巨尸", 2, 6), beheaded = zombie("橄榄球巨尸", 3, 6);
    Handle<Unit> reloaded = zombie("橄榄球巨尸", 4, 6);
    fresh->防具_当前值 = reloaded->防具_当前值 = 0;
    reloaded->无尽创建 = true;
    // Losing the head at critical health is the second way to lose the helmet, and it must enrage
    // the giant just as armour of 0 does.
    beheaded->生命值_当前值 = 100;
    run_frames(3);
    EXPECT_NEAR(fresh->状态_橄榄球巨尸狂暴, 10, 0.1);
    EXPECT_NEAR(beheaded->状态_橄榄球巨尸狂暴, 10, 0.1);
    EXPECT_LE(reloaded->状态_橄榄球巨尸狂暴, 0);
    EXPECT_EQ(count("giant_helmet"), 2);
}

TEST_F(GiantTest, OnlyInWaterItsSmashSendsAWaveThatEndsAtATallBlocker) {
    load("场景_沙盒_后院");
    // The short reach of 1 keeps the plants out of the smash itself, so the 20 they lose comes
    // from the wave alone.
    Handle<Unit> wading = zombie("深海巨尸", 3, 8, 1), ashore = zombie("深海巨尸", 1, 8, 1);
    Handle<Unit> washed = dummy(3, 7), blocker = dummy(3, 6), sheltered = dummy(3, 5);
    for (Unit* plant : {&*washed, &*blocker, &*sheltered}) plant->特性_可下水 = true;
    blocker->特性_跨越阻挡 = true;
    run(0.1f);
    raise(wading, "ATTACK");
    raise(ashore, "ATTACK");
    // Both giants get the same event, but only the one in row 3 stands in water and sends a wave.
    EXPECT_EQ(count("sea_wave"), 1);
    run(2);
    EXPECT_FLOAT_EQ(lost(washed), 20);
    EXPECT_FLOAT_EQ(lost(blocker), 20);
    // The blocker is hit itself and ends the wave, so nothing arrives behind it.
    EXPECT_EQ(lost(sheltered), 0);
    EXPECT_EQ(count("sea_wave"), 0);
}

TEST_F(MachineTest, RingsUnderStrikesAndShotsOnly) {
    Handle<Unit> machine = zombie("Z科技压制者机器人", 3, 6);
    // Silent kinds go first because the sound count is cumulative: 0 can be read only before any
    // ringing hit.
    for (auto silent : {啃食近战, 特殊弹药, 范围伤害}) hit(machine, 1, 钝伤, 物理, silent);
    EXPECT_EQ(times_played("metal_hit"), 0);
    for (auto ringing : {常规近战, 直线弹药, 投掷弹药}) hit(machine, 1, 钝伤, 物理, ringing);
    EXPECT_EQ(times_played("metal_hit"), 3);
}

TEST_F(MachineTest, BreaksDownAtCriticalHealthAndDropsNothingOnReload) {
    struct Case {
        const char* label;
        int fragments;
        // Counted over both machines, since a reloaded one may still be heard although it drops
        // nothing.
        int wrecks_heard;
    };
    for (const Case& c :
         {Case{"Z科技压制者机器人", 2, 2}, {"Z科技悬浮机器人", 2, 1}, {"Z科技堡垒机器人", 6, 2}}) {
        SCOPED_TRACE(c.label);
        load("场景_沙盒_前院");
        // Sounds of the previous kind must not count towards this one.
        sounds.clear();
        Handle<Unit> fresh = zombie(c.label, 2, 6), reloaded = zombie(c.label, 4, 6);
        fresh->生命值_当前值 = reloaded->生命值_当前值 = 100;
        reloaded->无尽创建 = true;
        run_frames(2);
        EXPECT_EQ(fresh->状态机_状态, "death");
        EXPECT_EQ(std::ssize(find("Data_掉落物主属性")), c.fragments);
        EXPECT_EQ(times_played("machine_wreck"), c.wrecks_heard);
        // Neither fortress may leave its shield behind.
        EXPECT_TRUE(find("AI_Z科技堡垒机器人护盾ai").empty());
        EXPECT_TRUE(run_until([&] { return !fresh && !reloaded; }, 3));
    }
}

TEST_F(MachineTest, TheSuppressorHoldsTheLastListedPlantAndItsBoltGlancesOffABlocker) {
    Handle<Unit> machine = zombie("Z科技压制者机器人", 3, 8, 8);
    Handle<Unit> blocker = dummy(3, 7), far = dummy(3, 5), low = dummy(3, 6);
    blocker->特性_穿透抵挡 = true;
    // This plant is listed last but is too low to be held, so the choice falls on far, the last
    // one listed before it.
    low->判断_碰撞类型 = 低矮;
    ASSERT_TRUE(gets_hurt(blocker));
    run_frames(1);
    EXPECT_EQ(machine->判断_当前目标, far);
    // The bolt is meant for far but meets the blocker on its way, does its 100 there and changes
    // to its glancing animation.
    EXPECT_FLOAT_EQ(lost(blocker), 100);
    EXPECT_EQ(only<ShotRecord>().Data_Arm->animation(), "zd_tk");
    EXPECT_EQ(times_played("thorn_hit"), 0);
}

TEST_F(MachineTest, TheHoverMachineDashesIntoADoubleStabUnlessItIsStunned) {
    Handle<Unit> dasher = zombie("Z科技悬浮机器人", 2, 9, 1.5f), stunned = zombie("Z科技悬浮机器人", 4, 9);
    Handle<Unit> plant = dummy(2, 6);
    dasher->移动_移动速度 = 1;
    dasher->攻击_间隔上限 = stunned->攻击_间隔上限 = 1;
    ASSERT_TRUE(reaches(stunned, "run"));
    status(stunned, "眩晕", 5);
    const float x = dasher->x();
    run(0.2f);
    // A full unit in 0.2 seconds, five times the speed of 1 set above, shows that it dashes and
    // does not walk.
    EXPECT_NEAR(x - dasher->x(), 1, 0.1);
    EXPECT_NE(stunned->状态机_状态, "run");
    // The stun both breaks off the dash and keeps the charge from building up again.
    EXPECT_EQ(stunned->攻击_间隔, 0);

    ASSERT_TRUE(gets_hurt(plant));
    // The dash ends in two stabs of 100. The next attack starts without a dash and adds a single
    // one, hence 300 below.
    EXPECT_FLOAT_EQ(lost(plant), 200);
    ASSERT_TRUE(run_until([&] { return lost(plant) > 200; }, 5));
    EXPECT_FLOAT_EQ(lost(plant), 300);
}

TEST_F(MachineTest, TheShieldMachinesDeathShieldsNearAlliesOfItsRowUnderOneMarker) {
    Handle<Unit> first = zombie("Z科技护盾机器人", 3, 6), second = zombie("Z科技护盾机器人", 3, 6);
    Handle<Unit> behind = zombie("普通僵尸", 3, 7, 1), far = zombie("普通僵尸", 3, 9, 1);
    Handle<Unit> other_row = zombie("普通僵尸", 2, 6, 1), enemy = dummy(3, 5);
    run(0.1f);
    // Both machines die on the same spot at the same time, so an ally is shielded twice over and
    // must still show one marker.
    first->生命值_当前值 = second->生命值_当前值 = 0;
    run(0.5f);
    EXPECT_NEAR(behind->状态_Z护盾, 3.5, 0.1);
    for (const Unit* bare : {&*far, &*other_row, &*enemy}) EXPECT_LE(bare->状态_Z护盾, 0);
    EXPECT_EQ(count("parasol_ward"), 1);
    // Four seconds outlast the 3.5 that were left, and the marker has to go with the shield.
    run(4);
    EXPECT_EQ(count("parasol_ward"), 0);
}

TEST_F(MachineTest, TheFortressBlastsPastFrontArmourAndSplashesHalf) {
    zombie("Z科技堡垒机器人", 3, 6);
    Handle<Unit> target = dummy(3, 5), beside = dummy(3, 5), next_cell = dummy(3, 4);
    target->防具_名称 = "door";
    target->防具_当前值 = 500;
    target->防具_特性_仅前端保护 = true;
    ASSERT_TRUE(gets_hurt(target));
    EXPECT_FLOAT_EQ(lost(target), 100);
    // A plant in the same cell gets half the blast. The target takes all 100 in spite of its 500
    // points of front armour.
    EXPECT_FLOAT_EQ(lost(beside), 50);
    EXPECT_EQ(lost(next_cell), 0);
}

TEST_F(MachineTest, TheFortressShieldGoesAheadOfItTakesThePeasAndVanishesWithIt) {
    Handle<Unit> fortress = zombie("Z科技堡垒机器人", 3, 9);
    fortress->移动_移动速度 = 1;
    // This plant is allowed to shoot after all, as its peas are what the shield must catch.
    dummy(3, 3)->状态_无法攻击 = false;
    game_manager().游戏属性_游戏速度 = 2;
    run(3);
    Handle<Unit> shield = find("AI_Z科技堡垒机器人护盾ai").at(0)->get<Unit>();
    EXPECT_EQ(shield->position(), fortress->position());
    EXPECT_LT(shield->生命值_当前值, shield->生命值_上限值);
    EXPECT_EQ(fortress->生命值_当前值, 1100);
    // Destroying the object skips its death, so the shield has to follow the removal itself and
    // not the loss of health.
    fortress->object().destroy();
    run_frames(1);
    EXPECT_FALSE(shield);
}

class BossTest : public HeavyZombieTest {
protected:
    /// It never draws an attack by itself unless a test shortens its charge.
    static Handle<Unit> boss(int row = 4) {
        Handle<Unit> made = zombie("根除者僵尸机甲", row, 9);
        made->攻击_间隔上限 = 1000;
        return made;
    }
};

TEST_F(BossTest, CanBeHitInTheTwoRowsAboveItUntilItIsGone) {
    Handle<Unit> machine = boss();
    run(0.1f);
    for (int row = 1; row <= 5; ++row) {
        // The damage encodes the row, so the sum tells which rows reach the boss in row 4: 200 +
        // 300 + 400. A hit that got through from row 1 or 5 would add 100 or 500.
        for (Unit* box : units_in_row(row)) hit(box, 100 * static_cast<float>(row));
    }
    EXPECT_FLOAT_EQ(machine->生命值_当前值, 1100 - 200 - 300 - 400);
    run_frames(1);
    EXPECT_EQ(machine->Data_Arm->display_index("右前脚"), 2);

    machine->生命值_当前值 = 0;
    ASSERT_TRUE(run_until([&] { return !machine; }, 6));
    run_frames(1);
    // The boxes that stood for the boss in the other rows must leave the row lists with it.
    EXPECT_TRUE(all_rows().empty());
}

TEST_F(BossTest, WalksInToItsPostFromEitherSide) {
    // Each start lies 1.5 before its post. At speed 2 the boss gets there well within three
    // seconds and must then stop, not walk on.
    for (auto [start, direction, post] : {std::array{12.0f, -1.0f, 10.5f}, {-14.0f, 1.0f, -12.5f}}) {
        Handle<Unit> machine = boss();
        machine->object().set_position({start, machine->y()});
        machine->判断_前进方向 = direction;
        machine->移动_移动速度 = 2;
        run(3);
        EXPECT_NEAR(machine->x(), post, 0.05);
        EXPECT_EQ(machine->状态机_状态, "stand");
        EXPECT_EQ(named("boss_proxy").back()->position().x, machine->x());
        machine->object().destroy();
    }
}

TEST_F(BossTest, StampsOnItsThreeRowsButSparesTheMissilesTarget) {
    Handle<Unit> machine = boss();
    Handle<Unit> own_row = dummy(4, 5), top_row = dummy(2, 8);
    Handle<Unit> marked = dummy(3, 8), too_far = dummy(4, 4), above = dummy(1, 8), below = dummy(5, 8);
    run(0.1f);
    // The current target is kept for the missile, so the stamp passes it over although it stands
    // in one of the three rows.
    machine->判断_当前目标 = marked;
    raise(machine, "ATTACK_JZ");
    raise(machine, "B");
    // A stamp does four times the blow of 100. It reaches column 5 of the boss's row but not
    // column 4.
    EXPECT_FLOAT_EQ(lost(own_row), 400);
    EXPECT_FLOAT_EQ(lost(top_row), 400);
    EXPECT_EQ(lost(marked) + lost(too_far) + lost(above) + lost(below), 0);
}

TEST_F(BossTest, ItsMissileFliesOverTheFrontPlantToItsTarget) {
    Handle<Unit> machine = boss();
    Handle<Unit> front = dummy(3, 7), back = dummy(3, 1);
    run(0.1f);
    machine->判断_当前目标 = back;
    raise(machine, "ATTACK_DD");
    run(2);
    // The missile does one and a half blows to its target and nothing to the plant it passes over.
    EXPECT_FLOAT_EQ(lost(back), 150);
    EXPECT_EQ(lost(front), 0);
    EXPECT_EQ(count("boss_missile"), 0);
}

TEST_F(BossTest, AMissileAimedAtItsOwnMuzzleLandsAtOnce) {
    Handle<Unit> machine = boss(), plant = dummy(3, 8);
    // Puts the plant where the missile starts, which makes the flight zero long. It must then
    // count as landed straight away, exactly on the plant.
    plant->object().set_position(machine->position() + Vec2{-2, 3});
    run(0.1f);
    raise(machine, "ATTACK_DD");
    run_frames(1);
    EXPECT_FALSE(only<ShotRecord>().flying());
    EXPECT_EQ(only<ShotRecord>().object().position(), plant->position());
}

TEST_F(BossTest, DrawsEveryAttackAndNeverHangsOnARepeat) {
    Handle<Unit> machine = boss();
    // A limit of 0 makes the next attack due as soon as the boss stands again, so the same one can
    // be drawn twice running.
    machine->攻击_间隔上限 = 0;
    Handle<Unit> distant = dummy(1, 1);
    for (int column : {6, 7}) dummy(4, column)->特征_无敌 = true;
    game_manager().游戏属性_游戏速度 = 4;

    std::set<std::string> drawn;
    bool shelled = false;
    for (int attack = 0; attack < 30; ++attack) {
        run_frames(1);
        // insert() returns the position of the name whether it is new or already known, so a
        // repeat still yields the current state.
        const std::string state = *drawn.insert(machine->状态机_状态).first;
        ASSERT_TRUE(reaches(machine, "stand", 2)) << state;
        // A missile does 150, so a greater loss during this state must come from the shelling.
        shelled |= state == "attack_qp" && lost(distant) > 150;

        std::vector<Unit*> summoned = all_rows();
        // What remains after dropping the other side and everything flagged as boss are the
        // summoned units: three after "attack_zh", none after the other attacks.
        std::erase_if(summoned,
                      [](const Unit* unit) { return unit->判断_阵营 != zombie_side || unit->判断_Boss; });
        EXPECT_EQ(summoned.size(), state == "attack_zh" ? 3u : 0u);
        // Summoned units go and the plant is healed each round, so that every attack is measured
        // on its own.
        for (Unit* unit : summoned) unit->object().destroy();
        distant->生命值_当前值 = full;
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"attack_dd", "attack_jz", "attack_qp", "attack_zh"}));
    EXPECT_TRUE(shelled);
}

}  // namespace
}  // namespace hedgerow
