/*
 * Tests thorn shooters, whose spines pierce several enemies, and ground spikes, which prick what
 * stands on them and may burst the tyres of wagons. Shooters are mostly driven by raising attack
 * events by hand or by launching a shot template directly, so that the test decides when a shot
 * starts. Spikes run on their own timing against units that stand still. The outcome is read from
 * lost health, armour, state names, markers and counts of sounds played. Helpers here take the row
 * before the column.
 */
#include <algorithm>

#include "battlefield/game_manager.h"
#include "platform/animation/armature.h"
#include "platform/scene/world.h"
#include "projectiles/shot_record.h"
#include "units/plants/duel_test.h"
#include "units/unit_behaviour.h"

namespace hedgerow {
namespace {

class ThornTest : public DuelTest {
protected:
    static Handle<Unit> thorn(std::string_view label, int row, int column, float range = 20) {
        return fighter(label, row, column, range);
    }

    /// A trap with blows of 10, one a second.
    static Handle<Unit> trap(std::string_view label, int row, int column) {
        const Handle<Unit> unit = thorn(label, row, column, 1);
        unit->攻击_间隔上限 = 1;
        return unit;
    }

    /// A crushing wagon that stays where it is put until it is told to drive.
    static Handle<Unit> wagon(int row, int column, float dx = 0) {
        const Handle<Unit> unit = place("Obj_大篷车僵尸", row, column);
        unit->object().move_by({dx, 0});
        unit->生命值_上限值 = unit->生命值_当前值 = plenty;
        unit->移动_移动速度 = 0;
        // Keeps the wagon from crushing what it stands by; the crushing test clears this flag
        // again.
        unit->状态_无法攻击 = true;
        return unit;
    }

    // Hands the event straight to the behaviour, which responds within the call, so shots can be
    // checked without running a frame.
    static void raise(const Unit* unit, std::string_view event) {
        unit->object().get<UnitBehaviour>()->响应_事件响应(event);
    }
    // The raw pointers are good only until a frame removes a shot; keep a Handle to one that is
    // watched for longer.
    static std::vector<ShotRecord*> shots() { return all<ShotRecord>(); }

    /// A field of a component that the tests cannot name.
    template <class T>
    static T field(const Object& object, std::string_view name) {
        for (const auto& component : object.components()) {
            FieldList fields;
            component->list_fields(fields);
            if (const Field* found = fields.find(name)) return std::get<T>(found->show().held);
        }
        ADD_FAILURE() << object.name() << " has no " << name;
        return {};
    }

    /// A spine of the thorn shooters' kind with four hits, fired along row 3 from its first column.
    void fire_spine(float damage) {
        const Handle<Unit> launcher = thorn("荆棘射手", 3, 1);
        // Attacks of its own would add spines to the one being tested.
        launcher->状态_无法攻击 = true;
        run_frames();
        launch(&world().template_named("thorn_spine"), *launcher,
               {.damage = damage, .speed = 15, .hits = 4, .lifetime = 1, .carries_row = false});
    }
};

TEST_F(ThornTest, TheShooterLoosesThreeEverLowerSpinesAndNothingOnAPlainAttack) {
    const Handle<Unit> shooter = thorn("荆棘射手", 3, 2);
    run_frames();
    raise(shooter, "ATTACK");
    EXPECT_TRUE(shots().empty());

    // The buff raises damage by a quarter, so the blow of 10 is expected as 12.5 on each spine.
    status(shooter, "国王菇BUFF", 100);
    run_frames();
    const float heights[] = {0.9f, 0.75f, 0.6f};
    for (const char* event : {"ATTACK1", "ATTACK2", "ATTACK3"}) raise(shooter, event);
    ASSERT_EQ(shots().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const ShotRecord& spine = *shots()[i];
        EXPECT_EQ(spine.判断_高度, heights[i]);
        EXPECT_EQ(spine.攻击_伤害值, 12.5f);
        EXPECT_EQ(spine.生命值_当前值, 4);
        EXPECT_EQ(spine.生命周期, 1);
        EXPECT_EQ(spine.移动_移动速度, 15);
        EXPECT_EQ(spine.判断_行, 0);
        EXPECT_EQ(spine.object().position().x, shooter->x() + 1);
    }
    EXPECT_EQ(shooter->攻击_间隔, 0);
    EXPECT_EQ(times_played("spine_shot"), 3);
}

TEST_F(ThornTest, ASpineHalvesThroughEachEnemyPiercesDoorsAndEndsAfterFour) {
    const Handle<Unit> first = dummy(3, 3), door = dummy(3, 4), third = dummy(3, 5), fourth = dummy(3, 6);
    const Handle<Unit> fifth = dummy(3, 7);
    give_door(*door);
    fire_spine(80);
    run(1.2f);
    // Damage halves from one enemy to the next: 80, 40, 20, 10. The door loses the same 40 as its
    // bearer, 500 - 40 = 460, and the four allowed hits are used up before the fifth enemy.
    EXPECT_EQ(lost(first), 80);
    EXPECT_EQ(lost(door), 40);
    EXPECT_EQ(door->防具_当前值, 460);
    EXPECT_EQ(lost(third), 20);
    EXPECT_EQ(lost(fourth), 10);
    EXPECT_EQ(lost(fifth), 0);
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(times_played("thorn_hit"), 4);
}

TEST_F(ThornTest, ASpineBouncesOffABlockerThatItStillHitsInFull) {
    const Handle<Unit> blocker = dummy(3, 4), sheltered = dummy(3, 5);
    blocker->特性_穿透抵挡 = true;
    fire_spine(80);
    ASSERT_TRUE(run_until([&] { return lost(blocker) > 0; }, 1));
    EXPECT_EQ(lost(blocker), 80);
    const Handle<ShotRecord> spine = shots().at(0);
    // The bounced spine is not removed at once: it plays zd_death first, and it must do no more
    // harm while it lasts.
    EXPECT_TRUE(field<bool>(spine->object(), "弹开"));
    EXPECT_EQ(spine->Data_Arm->animation(), "zd_death");
    EXPECT_TRUE(run_until([&] { return !spine; }, 1));
    EXPECT_EQ(lost(sheltered), 0);
    EXPECT_EQ(times_played("thorn_hit"), 0);
}

TEST_F(ThornTest, TheThistleFansOutFromBehindThenFromAheadAndEachFanEndsAtItsReach) {
    const Handle<Unit> thistle = thorn("荆棘刺王蓟", 3, 4);
    run_frames();
    raise(thistle, "ATTACK");
    EXPECT_TRUE(shots().empty());

    const struct {
        const char* event;
        float muzzle, height, lifetime, reach;
    } fans[] = {{"ATTACK1", -1, 0.9f, 0.7f, 9.5f}, {"ATTACK2", 1, 1.1f, 0.6f, 10}};
    for (const auto& fan : fans) {
        SCOPED_TRACE(fan.event);
        raise(thistle, fan.event);
        ASSERT_EQ(shots().size(), 3u);
        const float rises[] = {0, 0.3f, -0.3f};
        for (std::size_t i = 0; i < 3; ++i) {
            const ShotRecord& spine = *shots()[i];
            EXPECT_EQ(spine.object().position().x, thistle->x() + fan.muzzle);
            EXPECT_EQ(spine.移动_方向, (Vec2{1, rises[i]}));
            EXPECT_EQ(spine.判断_高度, fan.height);
            EXPECT_EQ(spine.生命周期, fan.lifetime);
            EXPECT_EQ(spine.生命值_上限值, 3);
            EXPECT_EQ(spine.生命值_当前值, 3);
        }
        float farthest = 0;
        // The position is sampled between steps, so the last bit of flight can be missed, hence
        // the tolerance of 0.3. Waiting until no spine is left also keeps the next fan's count at
        // exactly 3.
        while (!shots().empty()) {
            farthest = std::max(farthest, shots()[0]->object().position().x - thistle->x());
            run_frames();
        }
        EXPECT_NEAR(farthest, fan.reach, 0.3f);
    }
    EXPECT_EQ(times_played("spine_fan"), 2);
}

TEST_F(ThornTest, TheStegosaurSweepsEveryoneBehindBeforeItBoltsAhead) {
    const Handle<Unit> stegosaur = thorn("荆棘剑龙", 3, 5);
    status(stegosaur, "国王菇BUFF", 100);
    const Handle<Unit> ahead = dummy(3, 6), behind = dummy(3, 4), level = dummy(3, 5, -0.3f);
    const Handle<Unit> shielded = dummy(3, 4, -0.5f), partial = dummy(3, 4, 0.5f), far = dummy(3, 3);
    give_door(*shielded);
    give_door(*partial);
    // Turns this door from a front guard into a partial one. It then absorbs the whole sweep,
    // whereas the front-only door is damaged but lets the same blow from behind through to its
    // bearer.
    partial->防具_特性_仅前端保护 = false;
    partial->防具_特性_仅局部保护 = true;

    ASSERT_TRUE(run_until([&] { return lost(behind) > 0; }, 3));
    // The buff makes 12.5 of the blow of 10, and the sweep deals 7.5 times that.
    EXPECT_EQ(lost(behind), 93.75f);
    EXPECT_EQ(lost(level), 93.75f);
    EXPECT_EQ(lost(shielded), 93.75f);
    EXPECT_EQ(shielded->防具_当前值, 500 - 93.75f);
    EXPECT_EQ(partial->防具_当前值, 500 - 93.75f);
    EXPECT_EQ(lost(partial), 0);
    EXPECT_EQ(lost(far) + lost(ahead), 0);
    EXPECT_EQ(times_played("tail_sweep"), 1);

    for (const Handle<Unit>& swept : {behind, shielded, partial, far}) swept->object().destroy();
    // A counter this high makes the next attack due early, and with the targets behind removed it
    // goes ahead.
    stegosaur->攻击_间隔 = 100;
    // The one level with its thickness behind it is swept, but never sought.
    ASSERT_TRUE(run_until([&] { return lost(ahead) > 0; }, 3));
    EXPECT_EQ(lost(ahead), 10);
    EXPECT_GT(ahead->状态_荆棘剑龙BUFF, 4.5f);
    EXPECT_EQ(count("stegosaur_marker"), 1);
    EXPECT_EQ(lost(level), 93.75f);
}

TEST_F(ThornTest, AStegosaurBoltMarksTheLivingAndFliesOnPastABlocker) {
    const Handle<Unit> stegosaur = thorn("荆棘剑龙", 3, 1);
    stegosaur->状态_无法攻击 = true;
    const Handle<Unit> blocker = dummy(3, 3), machine = dummy(3, 4), marked = dummy(3, 5);
    blocker->特性_穿透抵挡 = true;
    machine->判断_生物 = false;
    run_frames();
    launch(&world().template_named("stegosaur_spike"), *stegosaur, {.damage = 10, .hits = 3});
    run(1.5f);
    // Unlike a spine, the bolt neither halves nor stops at the blocker, so its three hits deal 10
    // each. The mark passes over both the machine and the blocker.
    for (const Unit* struck : {blocker, machine, marked}) EXPECT_EQ(lost(struck), 10);
    EXPECT_EQ(blocker->状态_荆棘剑龙BUFF + machine->状态_荆棘剑龙BUFF, 0);
    EXPECT_GT(marked->状态_荆棘剑龙BUFF, 0);

    launch(&world().template_named("stegosaur_spike"), *stegosaur, {.damage = 10, .hits = 3});
    run(1.5f);
    // Marked, it takes the next piercing hit half as hard again.
    EXPECT_EQ(lost(marked), 10 + 15);
    EXPECT_EQ(count("stegosaur_marker"), 1);
    EXPECT_TRUE(shots().empty());
}

TEST_F(ThornTest, TrapsPrickBothSidesAndPierceShieldsButSpareWhatIsNotOnTheGround) {
    trap("荆棘地刺", 3, 5);
    const Handle<Unit> behind = dummy(3, 5, -1), shielded = dummy(3, 5, 1), out_of_reach = dummy(3, 6);
    give_door(*shielded);
    std::vector<Handle<Unit>> spared;
    for (单位_碰撞类型 stance : {伏地, 地底, 低空, 飞行}) {
        spared.push_back(dummy(3, 5));
        spared.back()->判断_碰撞类型 = stance;
    }
    // Shorter than the interval of 1, which leaves time for a single blow of 10.
    run(0.8f);
    EXPECT_EQ(lost(behind), 10);
    EXPECT_EQ(lost(shielded), 10);
    EXPECT_EQ(shielded->防具_当前值, 500);
    EXPECT_EQ(lost(out_of_reach), 0);
    for (const Unit* unit : spared) EXPECT_EQ(lost(unit), 0) << static_cast<int>(unit->判断_碰撞类型);
}

TEST_F(ThornTest, OnlySteelOutlastsTheTyresItBurstsAndGoesOnPricking) {
    const struct {
        const char* trap;
        bool outlasts;
    } cases[] = {{"荆棘地刺", false}, {"荆棘钢地刺", true}, {"荆棘魔地刺", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trap);
        load("场景_沙盒_前院");
        const Handle<Unit> spikes = trap(c.trap, 3, 5);
        // All three share the cell of the spikes. The weaker kinds break on the free wagon before
        // they prick the other two; steel lasts and hurts them all.
        const Handle<Unit> driver = wagon(3, 5), stuck = wagon(3, 5), walker = dummy(3, 5);
        stuck->状态_无法移动 = true;
        ASSERT_TRUE(run_until([&] { return lost(driver) > 0; }, 2));
        EXPECT_EQ(driver->状态机_状态, "bt");
        EXPECT_EQ(lost(stuck) > 0, c.outlasts);
        EXPECT_EQ(lost(walker) > 0, c.outlasts);
        run_frames(2);
        EXPECT_TRUE(driver->状态_无法移动);
        // The handle alone does not settle it, because broken magic spikes stay on the lawn in
        // their death state.
        EXPECT_EQ(spikes && alive(*spikes), c.outlasts);
        EXPECT_EQ(count("steel_spike_marker"), c.outlasts ? 3 : 0);
    }
}

TEST_F(ThornTest, AStuckWagonIsPrickedWithoutBreakingTheSpikes) {
    const Handle<Unit> spikes = trap("荆棘地刺", 3, 5);
    const Handle<Unit> stuck = wagon(3, 5);
    stuck->状态_无法移动 = true;
    run(0.8f);
    // A wagon that cannot move is pricked like an ordinary enemy, with one blow of 10 and no burst
    // tyres.
    EXPECT_EQ(lost(stuck), 10);
    EXPECT_TRUE(spikes);
}

TEST_F(ThornTest, WagonsAndGiantsCrushOnlyTheSpikesThatAreNotSteelAndPayForEachBlowOnSteel) {
    const struct {
        const char* trap;
        bool wagon;
        bool outlasts;
        float crusher_loses;
    } cases[] = {{"荆棘地刺", true, false, 0},
                 {"荆棘钢地刺", true, true, 25 * 10},
                 {"荆棘地刺", false, false, 0},
                 {"荆棘钢地刺", false, true, 25 * 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.trap << (c.wagon ? " under a wagon" : " under a giant"));
        load("场景_沙盒_前院");
        const Handle<Unit> spikes = trap(c.trap, 3, 4);
        // Keeps the trap's own blows out of the sum. What the crusher loses is then the answer of
        // steel alone, 25 times the trap's 10, which is 250.
        spikes->攻击_间隔上限 = 1000;
        const Handle<Unit> crusher = c.wagon ? wagon(3, 4, 1.5f) : place("Obj_普通巨尸", 3, 5);
        crusher->生命值_上限值 = crusher->生命值_当前值 = plenty;
        crusher->移动_移动速度 = 0;
        crusher->攻击_伤害值 = 100;
        crusher->攻击_范围 = 3;
        crusher->状态_无法攻击 = false;
        // Ends on either outcome: the weaker spikes vanish, and steel ones lose armour but remain.
        ASSERT_TRUE(run_until([&] { return !spikes || spikes->防具_当前值 < spikes->防具_上限值; }, 8));
        run_frames();
        EXPECT_EQ(bool(spikes), c.outlasts);
        EXPECT_EQ(lost(crusher), c.crusher_loses);
        EXPECT_EQ(crusher->状态机_状态 == "bt", c.wagon);
    }
}

TEST_F(ThornTest, SteelSpikesAnswerOnlyWeaponsAndWearThroughAllStagesInOneFrame) {
    const Handle<Unit> spikes = trap("荆棘钢地刺", 3, 4);
    // It stands four columns off, so the answer reaches the attacker named in the blow whatever
    // the distance.
    const Handle<Unit> attacker = dummy(3, 8);
    run_frames();
    hurt(attacker->object(), *spikes, 1, {切割, 物理, 啃食近战});
    EXPECT_EQ(lost(attacker), 0);
    hurt(attacker->object(), *spikes, 1, {钝伤, 物理, 常规近战});
    EXPECT_EQ(lost(attacker), 250);
    EXPECT_GT(attacker->状态_受伤, 0);

    // A single hit big enough to pass all stages: the stage has to land on 3 with the three slots
    // hidden, without stopping at an earlier one.
    hurt_armour(attacker->object(), *spikes, 5000, {钝伤, 物理, 范围伤害});
    run_frames();
    EXPECT_EQ(spikes->防具_临界状态, 3);
    for (const char* slot : {"左刺1", "中刺1", "右刺1"}) EXPECT_EQ(spikes->Data_Arm->display_index(slot), -1);
    EXPECT_TRUE(spikes);
}

TEST_F(ThornTest, MagicSpikesSpeedUpUntilTheyNoLongerWaitAndCalmDownWhenIdle) {
    // It scans once, so that it finds each next enemy only by looking after its blows.
    game_manager().检测_时间间隔 = 1000;
    const Handle<Unit> spikes = trap("荆棘魔地刺", 3, 4);
    const Handle<Unit> enemy = dummy(3, 4);
    const auto speed = [&] { return field<float>(spikes->object(), "攻击速度"); };
    ASSERT_TRUE(run_until([&] { return lost(enemy) >= 12 * 10; }, 20));
    // Each blow so far has added 0.08: 1 + 12 * 0.08 = 1.96, and 2.04 after the thirteenth. The
    // fourteenth does not give 2.12 but jumps to 4. The tolerance allows for rounding in the
    // repeated sums.
    EXPECT_NEAR(speed(), 1.96f, 1e-4f);
    ASSERT_TRUE(run_until([&] { return lost(enemy) >= 13 * 10; }, 2));
    EXPECT_NEAR(speed(), 2.04f, 1e-4f);
    ASSERT_TRUE(run_until([&] { return lost(enemy) >= 14 * 10; }, 2));
    EXPECT_EQ(speed(), 4);
    // Uncharged now, it strikes as fast as its animation goes.
    EXPECT_TRUE(run_until([&] { return lost(enemy) >= 18 * 10; }, 1));

    // When the one it strikes at is gone, it looks for the next at once and keeps its speed.
    const Handle<Unit> next = dummy(3, 4);
    // Waiting for stand and then for attack catches a stroke at its start, so the enemy disappears
    // in the middle of it.
    ASSERT_TRUE(run_until([&] { return spikes->状态机_状态 == "stand"; }, 1));
    ASSERT_TRUE(run_until([&] { return spikes->状态机_状态 == "attack"; }, 1));
    enemy->object().destroy();
    ASSERT_TRUE(run_until([&] { return lost(next) > 0; }, 1));
    run(0.5f);
    EXPECT_EQ(speed(), 4);
    // More than two blows in about half a second, which the starting pace of one a second could
    // not reach.
    EXPECT_GT(lost(next), 20);
    next->object().destroy();
    run(1);
    EXPECT_EQ(speed(), 1);
}

TEST_F(ThornTest, BrokenMagicSpikesSleepOnGameTimeAndWakeWholeUnlessShovelled) {
    const Handle<Unit> spikes = trap("荆棘魔地刺", 3, 4);
    const Handle<Unit> driver = wagon(3, 4);
    ASSERT_TRUE(run_until([&] { return spikes->状态机_状态 == "death"; }, 2));
    EXPECT_EQ(driver->状态机_状态, "bt");
    game_manager().游戏属性_游戏速度 = 0;
    // Longer than the 26 allowed for waking below, so a sleep that ignored the game speed would
    // have ended by now.
    run(30);
    EXPECT_EQ(spikes->状态机_状态, "death");
    game_manager().游戏属性_游戏速度 = 1;
    ASSERT_TRUE(run_until([&] { return spikes->状态机_状态 == "stand"; }, 26));
    EXPECT_EQ(spikes->生命值_当前值, 300);

    // Breaks the spikes a second time, without a wagon. Shovelled while in the death state, they
    // have to leave the lawn instead of waking again.
    spikes->生命值_当前值 = 0;
    run_frames(2);
    ASSERT_EQ(spikes->状态机_状态, "death");
    tap("铲子");
    tap(3, 4);
    run_frames();
    EXPECT_FALSE(spikes);
}

}  // namespace
}  // namespace hedgerow
