/*
 * Puts shooting plants and their helpers on a simulated lawn, lets them act on passive zombies and
 * reads off the results. The tests place units, run the simulation for a set time or until a
 * condition holds, then compare lost health, state names, shot fields and object counts. By
 * default a shooter deals 100, so a loss converts directly into a number of hits. Table-driven
 * tests load the scene anew for each case, because leftover shots and units would enter the next
 * count.
 */
#include <fmt/core.h>

#include "battlefield/game_manager.h"
#include "platform/scene/world.h"
#include "playtest/commands.h"
#include "projectiles/shot_record.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class ShootersTest : public LawnTest {
protected:
    // lost() counts down from this figure, so a unit given other health reads differently: one at
    // 2 * health would show a loss of -10000.
    static constexpr float health = 10000;

    /// A zombie that neither walks nor bites.
    static Handle<Unit> dummy(int column, int row = 3) {
        const Handle<Unit> unit = place("Obj_普通僵尸", row, column);
        unit->生命值_上限值 = unit->生命值_当前值 = health;
        unit->移动_移动速度 = unit->攻击_伤害值 = 0;
        return unit;
    }

    /// It attacks once, at once, for 100.
    static Handle<Unit> shooter(const std::string& kind, int column = 2, int row = 3) {
        const Handle<Unit> unit = place("Obj_" + kind, row, column);
        unit->攻击_伤害值 = 100;
        unit->攻击_范围 = 25;
        // Counter and limit both start at 1000, so the first attack is due at once and a second
        // would need another 1000.
        unit->攻击_间隔 = unit->攻击_间隔上限 = 1000;
        return unit;
    }

    static void give_door(Unit& unit) {
        unit.防具_名称 = "门";
        unit.防具_上限值 = unit.防具_当前值 = 1000;
        unit.防具_特性_仅前端保护 = true;
    }

    static float lost(const Unit* unit) { return health - unit->生命值_当前值; }
    // Returns false if nothing flies within 5. A shot already in the air makes it true
    // immediately, so call it while there is none.
    bool fired() {
        return run_until([] { return !all<ShotRecord>().empty(); }, 5);
    }
};

TEST_F(ShootersTest, EachKindLaunchesItsOwnWay) {
    // The shooter stands in row 3, so a row of 3 means that the shot took over its row, and 0 that
    // it did not.
    const struct {
        const char* kind;
        float speed, height;
        int row;
    } launches[] = {
        {"豌豆教父", 12, 1.2f, 3}, {"魔法柠檬", 12, 0.5f, 0}, {"魔法闪耀根", 18, 1.4f, 0},
        {"魔法莲蓬", 15, 1.4f, 3}, {"火龙果炮", 20, 0.8f, 3}, {"竹笋炮", 15, 0.9f, 0},
        {"嘈杂石榴", 15, 1.4f, 0}, {"复制松果", 18, 2.1f, 3},
    };
    for (const auto& expected : launches) {
        SCOPED_TRACE(expected.kind);
        load("场景_沙盒_前院");
        shooter(expected.kind);
        const Handle<Unit> zombie = dummy(5);
        ASSERT_TRUE(fired());
        const Handle<ShotRecord> shot = &only<ShotRecord>();
        EXPECT_EQ(shot->移动_移动速度, expected.speed);
        EXPECT_EQ(shot->判断_高度, expected.height);
        EXPECT_EQ(shot->判断_行, expected.row);
        EXPECT_TRUE(run_until([&] { return !shot; }, 2));
        EXPECT_GE(lost(zombie), 100);
    }
}

TEST_F(ShootersTest, TheGodfatherBlessesAPlantedPeaForLife) {
    const Handle<Unit> godfather = shooter("豌豆教父");
    // Seven columns from the godfather and placed directly instead of planted from the card, it
    // gives the unblessed figures to compare with.
    const Handle<Unit> plain = place("Obj_豌豆射手", 1, 9);
    run_frames(2);
    tap("卡槽_豌豆射手");
    tap(2, 3);
    EXPECT_EQ(godfather->状态机_状态, "spell");
    run(2);
    const Unit& blessed = *units_in_row(2).at(0);
    EXPECT_EQ(blessed.攻击_伤害值, plain->攻击_伤害值 + 20);
    EXPECT_EQ(blessed.生命值_当前值, plain->生命值_当前值 + 300);
    EXPECT_EQ(godfather->状态机_状态, "stand");
    EXPECT_EQ(count("blessing"), 0);
}

TEST_F(ShootersTest, TheGodfatherReachesFourEachWayAndOnlyTheFirstOfTwoBlesses) {
    // Reach is taken per axis: {4, 4} is about 5.66 away in a straight line and still counts,
    // whereas 4.01 along one axis does not.
    const struct {
        Vec2 offset;
        int blessings;
    } cases[] = {{{4, 4}, 1}, {{-4, -4}, 1}, {{4.01f, 0}, 0}, {{0, -4.01f}, 0}};
    const Vec2 foot = cell_centre(3, 3) - Vec2{0, 0.5f};
    for (const auto& [offset, blessings] : cases) {
        SCOPED_TRACE(offset.x + 10 * offset.y);
        load("场景_沙盒_前院");
        const Handle<Unit> first = shooter("豌豆教父", 9, 5), second = shooter("豌豆教父", 9, 5);
        // Both stand on the same spot, so distance cannot decide between them and the one placed
        // first has to bless.
        for (Unit* godfather : {first.get(), second.get()}) godfather->object().set_position(foot + offset);
        run_frames(2);
        tap("卡槽_豌豆射手");
        tap(3, 3);
        EXPECT_EQ(count("blessing"), blessings);
        EXPECT_EQ(first->状态机_状态, blessings ? "spell" : "stand");
        EXPECT_EQ(second->状态机_状态, "stand");
    }
}

TEST_F(ShootersTest, PodsDifferInHowManyPeasTheyFireAndWhither) {
    shooter("双重豌豆", 2, 1);
    shooter("裂荚豌豆", 5, 2);
    // Unlike the other two it begins with an empty counter. At 100 a pea, the 1000 expected below
    // means ten hits within 4 seconds.
    shooter("机枪豌豆", 2, 3)->攻击_间隔 = 0;
    const Handle<Unit> ahead = dummy(4, 1), behind = dummy(3, 2), under_fire = dummy(4, 3);
    run(4);
    EXPECT_EQ(lost(ahead), 200);
    EXPECT_EQ(lost(behind), 200);
    EXPECT_GE(lost(under_fire), 1000);
}

TEST_F(ShootersTest, TheLotusSpinsUpFiresThirtyAndEndsWithOneRoundIntoTheEmptyRow) {
    const Handle<Unit> lotus = shooter("魔法莲蓬");
    const Handle<Unit> zombie = dummy(4);
    run(2);
    EXPECT_EQ(lotus->状态机_状态, "attack_redy");
    ASSERT_TRUE(fired());
    ASSERT_TRUE(run_until([&] { return lotus->状态机_状态 == "attack_redy"; }, 10));
    // The state changes back while seeds may still be in flight; this pause lets them land, and 30
    // seeds of 100 make 3000.
    run(0.6f);
    EXPECT_EQ(lost(zombie), 3000);

    zombie->object().destroy();
    EXPECT_TRUE(run_until([&] { return lotus->状态机_状态 == "stand"; }, 2));
    EXPECT_GT(count("lotus_seed"), 0);
}

TEST_F(ShootersTest, TheRoseSometimesThrowsAWholeBloom) {
    // A limit of 0 removes the wait between attacks, which gives the occasional bloom many chances
    // within 40 seconds.
    shooter("魔法玫瑰")->攻击_间隔上限 = 0;
    dummy(9);
    ASSERT_TRUE(run_until([] { return count("rose_bloom") > 0; }, 40));
    EXPECT_EQ(named("rose_bloom")[0]->get<ShotRecord>()->攻击_伤害值, 300);
}

TEST_F(ShootersTest, LemonsShareOneMarkerAndThePomegranateShouts) {
    shooter("魔法柠檬", 1);
    shooter("魔法柠檬", 2);
    shooter("嘈杂石榴", 3);
    const Handle<Unit> zombie = dummy(5);
    EXPECT_TRUE(run_until([] { return count("pomegranate_word") == 1; }, 1));
    run(2);
    EXPECT_EQ(count("lemon_marker"), 1);
    EXPECT_GT(zombie->状态_嘈杂石榴BUFF, 0);
    run(5);
    EXPECT_EQ(count("lemon_marker") + count("pomegranate_word"), 0);
}

TEST_F(ShootersTest, APomegranateWithNothingToSayShootsWithoutAWord) {
    const Handle<Unit> pomegranate = shooter("嘈杂石榴");
    // Empties the list of words through a playtest command. Without the expected reply, the
    // missing word below would prove nothing.
    EXPECT_EQ(answer(*this, fmt::format("set {} 文字=[]", pomegranate->object().id())), "{}");
    dummy(5);
    ASSERT_TRUE(fired());
    run_frames();
    EXPECT_EQ(count("pomegranate_word"), 0);
}

TEST_F(ShootersTest, CopyingSpreadsFromNeighbourToNeighbourUnlessReloaded) {
    shooter("复制松果", 1, 1);
    // The second pea stands two columns from the copier at column 1, so the copying has to pass
    // through the first. Two copiers and two converts make 4; the one flagged 无尽创建 converts
    // nobody.
    const Handle<Unit> near = shooter("豌豆射手", 2, 2), next = shooter("豌豆射手", 3, 2);
    const Handle<Unit> field = shooter("豌豆田", 1, 2), spared = shooter("豌豆射手", 8, 5);
    shooter("复制松果", 9, 5)->无尽创建 = true;
    run(3);
    EXPECT_FALSE(near || next);
    EXPECT_TRUE(field && spared);
    EXPECT_EQ(count("Obj_复制松果"), 4);
}

TEST_F(ShootersTest, TheMarksmanHitsTheToughestAheadBehindItsDoor) {
    const Handle<Unit> marksman = shooter("狙击豌豆", 3);
    const Handle<Unit> tough = dummy(9, 1), weak = dummy(5, 4), behind = dummy(1, 5);
    give_door(*tough);
    // It has twice the health of the others, but at column 1 it is behind the marksman at column 3
    // and is passed over.
    behind->生命值_当前值 = 2 * health;
    ASSERT_TRUE(run_until([&] { return lost(tough) > 0; }, 2));
    EXPECT_EQ(marksman->状态机_状态, "attack_s");
    EXPECT_EQ(lost(tough), 100);
    EXPECT_EQ(tough->防具_当前值, 1000);
    EXPECT_NEAR(marksman->攻击_间隔, 1, 0.05f);
    EXPECT_EQ(count("aim_marker"), 1);

    weak->特性_非实体单位 = true;
    tough->object().destroy();
    run(1);
    EXPECT_EQ(marksman->状态机_状态, "redy_x");
    // A shot or marker created in the next frames would be last in the list with a higher id, so
    // this catches firing at nothing.
    const int newest = world().objects().back()->id();
    run_frames(5);
    EXPECT_LE(world().objects().back()->id(), newest);
    EXPECT_EQ(count("aim_marker"), 0);
}

TEST_F(ShootersTest, TheFieldHurriesOnlyThePeasOfItsRow) {
    const Handle<Unit> field = shooter("豌豆田"), idle = shooter("豌豆田", 2, 2);
    const Handle<Unit> pea = shooter("豌豆射手"), lemon = shooter("魔法柠檬", 3, 2);
    run(1);
    EXPECT_EQ(pea->属性修正_攻击速度, 1.25f);
    // The lemon shares row 2 with the idle field, so being in a field's row is not enough to be
    // hurried.
    EXPECT_EQ(lemon->属性修正_攻击速度, 1);
    EXPECT_EQ(field->判断_厚度, 0);
    EXPECT_EQ(idle->判断_厚度, 0.25f);
}

TEST_F(ShootersTest, AnIcePeaPutsTheStumpOutForFifteenSecondsAndFliesOn) {
    shooter("寒冰豌豆");
    const Handle<Unit> stump = shooter("火炬树桩", 3), zombie = dummy(5);
    ASSERT_TRUE(run_until([&] { return !stump->特性_点燃豌豆; }, 2));
    run(1);
    EXPECT_GT(zombie->状态_冰冻, 0);
    // After 1 + 13.8 = 14.8 seconds the flame is still hidden; 0.4 more makes 15.2, so the two
    // checks bracket 15.
    run(13.8f);
    EXPECT_EQ(stump->Data_Arm->display_index("火焰1"), -1);
    run(0.4f);
    EXPECT_TRUE(stump->特性_点燃豌豆);
    EXPECT_GE(stump->Data_Arm->display_index("火焰1"), 0);
}

TEST_F(ShootersTest, AFrostproofDoorGuardsOnlyTheFront) {
    const Handle<Unit> facing = dummy(4, 1), turned = dummy(4, 2);
    // Facing the other way, it carries its door on the side away from the pea.
    turned->判断_前进方向 = 1;
    for (Unit* zombie : {facing.get(), turned.get()}) {
        give_door(*zombie);
        zombie->防具_特性_免疫冰冻 = true;
    }
    for (int row : {1, 2}) shooter("寒冰豌豆", 2, row);
    run(2);
    EXPECT_LE(facing->状态_冰冻, 0);
    EXPECT_GT(turned->状态_冰冻, 0);
}

TEST_F(ShootersTest, AFirePeaLeapsInListOrderUntilABlocker) {
    shooter("豌豆射手");
    shooter("火炬树桩", 3);
    std::vector<Handle<Unit>> crowd;
    // Coming from column 2, the pea meets the one at -0.3 first and deals it 100. The leaps then
    // follow the list: crowd[0] takes the first, crowd[1] three quarters of it, and the blocker
    // ends the chain. If the first leap dealt 40, crowd[1] would lose 100 + 30 = 130.
    for (float shift : {0.2f, -0.3f, 0.25f, 0.3f}) {
        crowd.push_back(dummy(5));
        crowd.back()->object().move_by({shift, 0});
    }
    crowd[2]->特性_穿透抵挡 = true;
    status(crowd[0], "冰冻", 50);
    run(2);
    EXPECT_GT(lost(crowd[0]), 0);
    EXPECT_NEAR(lost(crowd[1]), 100 + 0.75f * lost(crowd[0]), 0.01f);
    EXPECT_EQ(lost(crowd[2]) + lost(crowd[3]), 0);
    EXPECT_EQ(crowd[0]->状态_冰冻, 0);
}

TEST_F(ShootersTest, ABlazePeaCatchesFireAtAStump) {
    const Handle<Unit> stump = shooter("火炬树桩", 3), launcher = shooter("豌豆田"), zombie = dummy(5);
    run_frames(2);
    launch(&world().template_named("blaze_pea"), *launcher, {.damage = 100});
    EXPECT_TRUE(run_until([] { return count("blaze_fire_pea") == 1; }, 1));
    run(2);
    EXPECT_GT(lost(zombie), 100);
    EXPECT_TRUE(all<ShotRecord>().empty());
}

TEST_F(ShootersTest, ADragonFruitShellBurnsDoorAndBearerTwice) {
    shooter("火龙果炮");
    const Handle<Unit> bearer = dummy(5), near = dummy(5), far = dummy(7);
    near->object().move_by({1, 0});
    give_door(*bearer);
    run(2);
    // The door goes from 1000 to 1000 - 2 * 100 = 800 and its bearer loses the same 200, while the
    // neighbour one unit on is caught once.
    EXPECT_EQ(bearer->防具_当前值, 800);
    EXPECT_EQ(lost(bearer), 200);
    EXPECT_EQ(lost(near), 100);
    EXPECT_EQ(lost(far), 0);
}

}  // namespace
}  // namespace hedgerow
