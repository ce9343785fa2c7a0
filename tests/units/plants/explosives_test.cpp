/*
 * Sets off bombs, mines, blaze plants, a leaping gourd, a black hole and a magnet on a test lawn
 * and checks whom they hurt, move or remove. The helpers start units at 5000 health and 400
 * damage, so a loss reads directly as a multiple or share of 400. Going off has two stages that
 * the tests wait for in order: the unit is marked spent, and later its handle turns false. Game
 * speed 0 pauses the lawn while the test's own time runs on.
 */
#include <algorithm>

#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/plant_hooks.h"
#include "battlefield/saved_lawn.h"
#include "battlefield/sun.h"
#include "projectiles/lane_change.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class Explosives : public LawnTest {
protected:
    static constexpr float full = 5000;

    /// It deals 400, doing whatever it does within `range`.
    static Handle<Unit> plant(std::string_view kind, float range = 3, int row = 3, int column = 5) {
        const Handle<Unit> unit = place(kind, row, column);
        unit->攻击_伤害值 = 400;
        unit->攻击_范围 = range;
        unit->生命值_上限值 = unit->生命值_当前值 = full;
        return unit;
    }

    static Handle<Unit> ally(int row, int column) { return plant("Obj_向日葵", 0, row, column); }

    /// It neither walks nor bites.
    static Handle<Unit> enemy(int row, int column) {
        const Handle<Unit> walker = plant("Obj_普通僵尸", 1.2f, row, column);
        walker->状态_无法移动 = walker->状态_无法攻击 = true;
        return walker;
    }

    // Armour of 5000 comes on top of the 5000 health and lost() leaves it out, so a test can tell
    // a blow that went through the armour from one that the armour took.
    static Handle<Unit> armoured(Handle<Unit> unit) {
        unit->防具_名称 = "铁桶";
        unit->防具_上限值 = unit->防具_当前值 = full;
        unit->防具_特性_金属 = true;
        return unit;
    }

    static float lost(const Unit* unit) { return full - unit->生命值_当前值; }

    // A unit in play is listed once; 0 means that an effect is holding it, and 2 that it was
    // handed back twice.
    static int times_listed(const Unit* unit) {
        return static_cast<int>(std::ranges::count(all_rows(), unit));
    }

    bool reaches_state(Handle<Unit> unit, std::string_view state, float seconds = 5) {
        return run_until([&] { return unit->状态机_状态 == state; }, seconds);
    }
    bool is_spent_soon(Handle<Unit> unit) {
        return run_until([&] { return unit->spent; }, 3);
    }
    bool goes(Handle<Unit> unit, float seconds = 3) {
        return run_until([&] { return !unit; }, seconds);
    }
};

TEST_F(Explosives, AnyFireSetsOffABlazePlantAmongItsOwnSide) {
    // The plant's 400 becomes 2.5 x 400 = 1000 for the two pods and stays 400 for the flower.
    const std::pair<const char*, float> cases[] = {
        {"Obj_燃爆豌豆", 1000}, {"Obj_燃爆机关豌豆", 1000}, {"Obj_燃爆向日葵", 400}};
    for (const auto& [kind, damage] : cases) {
        SCOPED_TRACE(kind);
        load("场景_沙盒_前院");
        const Handle<Unit> blaze = plant(kind);
        const Handle<Unit> near = armoured(ally(2, 4)), far = ally(3, 7), two_rows_off = ally(5, 5);
        const Handle<Unit> walker = enemy(3, 4);
        run(0.1f);
        hit(blaze, 0, 元素, 火焰);
        ASSERT_TRUE(is_spent_soon(blaze));
        ASSERT_TRUE(goes(blaze));
        EXPECT_EQ(lost(near), damage);
        // Health and armour each lose the whole amount, so the armour shields nothing.
        EXPECT_EQ(near->防具_当前值, full - damage);
        EXPECT_EQ(lost(far) + lost(two_rows_off) + lost(walker), 0);
    }
}

TEST_F(Explosives, TheMachinePodRechargesFromNothingAfterAJam) {
    const Handle<Unit> pod = plant("Obj_燃爆机关豌豆", 25);
    // One point a shot keeps the walker alive through a wait for the jam that may last 120
    // seconds.
    pod->攻击_伤害值 = 1;
    pod->攻击_间隔上限 = 0.2f;
    const Handle<Unit> walker = enemy(3, 7);
    ASSERT_TRUE(reaches_state(pod, "attack_cw", 120));
    ASSERT_TRUE(reaches_state(pod, "stand"));
    EXPECT_EQ(pod->攻击_间隔, 0);
    const float before = lost(walker);
    run(5);
    EXPECT_GT(lost(walker), before);
}

TEST_F(Explosives, TheBlazeFlowerWarnsAfterFiveSunsAndBurstsAfterSeven) {
    Mannger_UI管理器::GetMannger->沙盒模式 = false;
    game_manager().游戏属性_白天 = false;
    const Handle<Unit> flower = plant("Obj_燃爆向日葵");
    flower->攻击_间隔 = 0;
    flower->攻击_间隔上限 = 1.5f;
    run(1);
    // With 游戏属性_白天 off, one second adds 0.75, so a limit of 1.5 takes 2 seconds to fill; five suns
    // need about 10 seconds plus their animations, within the 20 allowed.
    EXPECT_NEAR(flower->攻击_间隔, 0.75f, 0.02f);
    ASSERT_TRUE(reaches_state(flower, "stand_bz", 20));
    EXPECT_EQ(times_played("sun_make"), 5);
    EXPECT_EQ(all<Data_阳光>().back()->阳光值, 50);
    ASSERT_TRUE(reaches_state(flower, "death", 10));
    EXPECT_EQ(times_played("sun_make"), 7);
}

TEST_F(Explosives, TheTreeKeepsItsFamilysBlastsAsAtMostThreeCoconuts) {
    const Handle<Unit> tree = plant("Obj_燃爆椰子树");
    const int& coconuts = tree->object().get<CoconutHolder>()->椰子;
    for (int expected : {1, 2, 3, 3}) {
        const Handle<Unit> pod = plant("Obj_燃爆豌豆", 0, 2, 5);
        pod->生命值_当前值 = 0;
        ASSERT_TRUE(goes(pod));
        EXPECT_EQ(coconuts, expected);
    }
    EXPECT_EQ(lost(tree), 0);
    hit(tree, 10, 元素, 火焰);
    EXPECT_EQ(lost(tree), 10);
}

TEST_F(Explosives, AGreenBlazeCardFeedsTheTreeAndThePurpleOneUpgradesAPod) {
    const Handle<Unit> tree = plant("Obj_燃爆椰子树"), walker = enemy(3, 6);
    run(0.1f);
    tap("卡槽_燃爆豌豆");
    tap(3, 5);
    tap(3, 5);
    EXPECT_EQ(count("Obj_燃爆豌豆"), 0);
    EXPECT_EQ(tree->object().get<CoconutHolder>()->椰子, 1);
    EXPECT_EQ(lost(walker), 200);

    // No card was tapped in between: the pod card must still be in hand to plant here the pod that
    // the next card upgrades.
    tap(1, 1);
    tap("卡槽_燃爆机关豌豆");
    tap(1, 1);
    EXPECT_EQ(count("Obj_燃爆豌豆"), 0);
    EXPECT_EQ(count("Obj_燃爆机关豌豆"), 1);
}

TEST_F(Explosives, TheTreeFiresOnEachFallIntoAWorseLookAndEmptiesAsItDies) {
    const Handle<Unit> tree = plant("Obj_燃爆椰子树");
    const Handle<Unit> walker = enemy(3, 6), neighbour = ally(4, 4);
    int& coconuts = tree->object().get<CoconutHolder>()->椰子;
    run(0.1f);
    // Health, and the coconuts that leave in that step. 5000, 3000 and 1000 lie in three different
    // looks and 2900 shares that of 3000; healing fires nothing, and a fall from 5000 straight to
    // 1000 fires one, not two. At 0 two go in the first frame.
    const struct {
        float health;
        int fired;
    } steps[] = {{3000, 1}, {2900, 0}, {1000, 1}, {3000, 0}, {full, 0}, {1000, 1}, {full, 0}, {0, 2}};
    int total = 0;
    for (const auto& [health, fired] : steps) {
        coconuts = 3;
        tree->生命值_当前值 = health;
        run_frames();
        EXPECT_EQ(coconuts, 3 - fired) << health;
        total += fired;
    }
    EXPECT_EQ(lost(walker), 200 * total);
    EXPECT_EQ(lost(neighbour), 100 * total);
    ASSERT_TRUE(goes(tree));
    // The steps fire 1 + 1 + 1 + 2 = 5 coconuts; a sixth leaves before the tree is gone, and the
    // tree's own blast adds 400: 100 x 6 + 400 = 1000.
    EXPECT_EQ(lost(neighbour), 100 * (total + 1) + 400);
}

TEST_F(Explosives, OneFireSetsOffAChainWhoseLastLinkFeedsTheTreeWhoseCoconutSetsOffAnother) {
    const Handle<Unit> tree = plant("Obj_燃爆椰子树", 3, 3, 6);
    const int& coconuts = tree->object().get<CoconutHolder>()->椰子;
    const Handle<Unit> lit = plant("Obj_燃爆豌豆", 0, 3, 4), next = plant("Obj_燃爆豌豆", 0, 3, 5);
    // Out of both pods' reach, but not of the tree's coconuts.
    const Handle<Unit> beyond = plant("Obj_燃爆豌豆", 0, 2, 7);
    for (Unit* pod : {next.get(), beyond.get()}) pod->生命值_当前值 = 100;
    run(0.1f);

    hit(lit, 0, 元素, 火焰);
    ASSERT_TRUE(goes(lit) && goes(next));
    EXPECT_EQ(coconuts, 1) << "only the second pod stands within the tree's reach";
    EXPECT_TRUE(beyond);
    EXPECT_EQ(lost(tree), 0);

    // Drops the tree into a worse look, which fires its coconut: 1 - 1 = 0, and the pod that it
    // sets off brings the count back to 1.
    tree->生命值_当前值 = 3000;
    ASSERT_TRUE(goes(beyond));
    EXPECT_EQ(coconuts, 1) << "the pod that a coconut set off gave one back";
    EXPECT_EQ(tree->生命值_当前值, 3000);
}

TEST_F(Explosives, WhatHasGoneOffIsNotSavedToGoOffAgain) {
    for (const char* kind :
         {"Obj_樱桃炸弹", "Obj_磁暴红莓", "Obj_黑洞瓜", "Obj_燃爆豌豆", "Obj_土豆地雷", "Obj_窝瓜"}) {
        SCOPED_TRACE(kind);
        load("场景_沙盒_前院");
        const Handle<Unit> unit = plant(kind);
        unit->攻击_间隔上限 = 0.2f;
        // Gives the kinds something to work on: a target for the mine and the gourd, metal for the
        // magnet.
        armoured(enemy(3, 6));
        if (std::string_view(kind) == "Obj_燃爆豌豆") unit->生命值_当前值 = 0;
        ASSERT_TRUE(is_spent_soon(unit));
        // The unit must still exist when the lawn is saved, or its absence afterwards would prove
        // nothing.
        ASSERT_TRUE(unit);
        save_lawn();
        load("场景_沙盒_前院");
        restore_lawn();
        run_frames(2);
        EXPECT_EQ(count(kind), 0);
    }
}

TEST_F(Explosives, TheBombHitsEnemiesAboveGroundInThreeRows) {
    const Handle<Unit> bomb = plant("Obj_樱桃炸弹");
    const Handle<Unit> behind = armoured(enemy(2, 4)), flying = enemy(4, 6), buried = enemy(3, 6);
    const Handle<Unit> far = enemy(3, 7), neighbour = ally(3, 4);
    flying->判断_碰撞类型 = 飞行;
    buried->判断_碰撞类型 = 地底;
    ASSERT_TRUE(is_spent_soon(bomb));
    ASSERT_TRUE(goes(bomb));
    EXPECT_EQ(lost(behind), 400);
    EXPECT_EQ(lost(flying), 400);
    EXPECT_EQ(lost(buried) + lost(far) + lost(neighbour), 0);
}

TEST_F(Explosives, OneShotsKilledTooEarlyHurtNobody) {
    const Handle<Unit> walker = enemy(3, 5);
    for (const char* kind : {"Obj_樱桃炸弹", "Obj_土豆地雷"}) {
        const Handle<Unit> early = plant(kind);
        run(0.1f);
        early->生命值_当前值 = 0;
        ASSERT_TRUE(goes(early)) << kind;
        EXPECT_EQ(lost(walker), 0) << kind;
    }
}

TEST_F(Explosives, AnArmedMineGoesOffWhenApproachedOrKilledButNotWhilePaused) {
    for (bool killed : {false, true}) {
        load("场景_沙盒_前院");
        const Handle<Unit> mine = plant("Obj_土豆地雷", 1.5f);
        mine->攻击_间隔上限 = 0.2f;
        const Handle<Unit> bystander = enemy(3, 4);
        ASSERT_TRUE(reaches_state(mine, "stand_tz"));
        game_manager().游戏属性_游戏速度 = 0;
        if (killed) mine->生命值_当前值 = 0;
        // Placed on the mine itself; being underground does not keep it from setting the mine off.
        // The bystander one column away is outside the trigger but inside the blast.
        if (!killed) enemy(3, 5)->判断_碰撞类型 = 地底;
        run(1.5f);
        EXPECT_EQ(lost(bystander), 0);
        game_manager().游戏属性_游戏速度 = 1;
        ASSERT_TRUE(is_spent_soon(mine));
        ASSERT_TRUE(goes(mine));
        EXPECT_EQ(lost(bystander), 400);
    }
}

TEST_F(Explosives, TheGourdLeapsOnTheNearestEvenBehindAndPassesFrontArmourOnly) {
    const Handle<Unit> gourd = plant("Obj_窝瓜", 6);
    gourd->移动_移动速度 = 12;
    const Handle<Unit> ahead = enemy(3, 7), helmeted = armoured(enemy(3, 4)),
                       shielded = armoured(enemy(3, 4));
    shielded->防具_特性_仅前端保护 = true;
    ASSERT_TRUE(is_spent_soon(gourd));
    EXPECT_EQ(gourd->判断_当前方向, -1);
    // It lands on the nearer enemies one column behind, not on the one two ahead. Of the two that
    // share that spot, the shielded one's front-only armour is passed, while the helmet takes all
    // 400.
    EXPECT_EQ(gourd->position(), helmeted->position());
    ASSERT_TRUE(goes(gourd));
    EXPECT_EQ(lost(shielded), 400);
    EXPECT_EQ(helmeted->防具_当前值, full - 400);
    EXPECT_EQ(lost(helmeted) + lost(ahead), 0);
}

TEST_F(Explosives, AGourdThatLandsInWaterDrownsWithoutAThud) {
    load("场景_沙盒_后院");
    place("Obj_睡莲", 3, 5);
    run(0.1f);
    const Handle<Unit> gourd = plant("Obj_窝瓜"), swimmer = enemy(3, 6);
    // Row 3 is water here, which is why the gourd needed the lily pad and the target must be able
    // to swim.
    swimmer->特性_天生可下水 = swimmer->特性_可下水 = true;
    ASSERT_TRUE(run_until([&] { return lost(swimmer) > 0; }, 3));
    EXPECT_TRUE(goes(gourd, 0.1f));
    EXPECT_EQ(times_played("crush"), 0);
}

TEST_F(Explosives, TheBlackHoleRemovesTheMoversOfItsRowAndShrinksAway) {
    const Handle<Unit> melon = plant("Obj_黑洞瓜", 6);
    const Handle<Unit> ahead = enemy(3, 7), behind = enemy(3, 3);
    const Handle<Unit> boss = enemy(3, 6), rooted = enemy(3, 6), next_row = enemy(2, 5);
    boss->判断_Boss = true;
    // A speed of 0 is what exempts it: 状态_无法移动 is set on the others too, and they are still drawn
    // in.
    rooted->移动_移动速度 = 0;
    ASSERT_TRUE(is_spent_soon(melon));
    run(5);
    EXPECT_FALSE(ahead || behind);
    ASSERT_TRUE(melon && boss && rooted && next_row);
    EXPECT_EQ(boss->x(), cell_centre(3, 6).x);
    EXPECT_TRUE(goes(melon, 0.4f));
}

TEST_F(Explosives, TheMagnetGathersMetalIntoItsRowAndLeavesBoundPartsWhereTheyAre) {
    const Vec2 centre = plant("Obj_磁暴红莓", 6)->position();
    const Handle<Unit> seized[] = {armoured(enemy(2, 7)), armoured(enemy(3, 3)), armoured(enemy(4, 6))};
    // With its armour worn down to 0, stripped is ignored by the field and marks the spot where
    // bound must stay.
    const Handle<Unit> bound = enemy(2, 6), stripped = armoured(enemy(2, 6));
    bound->特性_金属绑定物 = true;
    stripped->防具_当前值 = 0;
    ASSERT_TRUE(run_until([&] { return bound->状态_电磁 > 0; }, 2));

    game_manager().游戏属性_游戏速度 = 0;
    const Vec2 paused_at = seized[0]->position();
    run(8);
    EXPECT_EQ(seized[0]->position(), paused_at);
    // While the field holds units they are in no row, which is why they must be handed back
    // exactly once at the end.
    EXPECT_EQ(times_listed(seized[0]) + times_listed(bound), 0);
    EXPECT_EQ(stripped->判断_行, 2);

    game_manager().游戏属性_游戏速度 = 1;
    ASSERT_TRUE(run_until([&] { return bound->判断_行 == 2; }, 8));
    EXPECT_EQ(bound->position(), stripped->position());
    for (const Handle<Unit>& unit : seized) {
        EXPECT_EQ(unit->position(), centre);
        EXPECT_EQ(unit->判断_行, 3);
        EXPECT_EQ(unit->状态_电磁, 0);
        EXPECT_EQ(times_listed(unit), 1);
    }
}

TEST_F(Explosives, AUnitBothPushedAndPulledEndsUpListedOnce) {
    // Dragged from its place, it is no longer pushed; held in place, it has two holders.
    for (bool bound : {false, true}) {
        load("场景_沙盒_前院");
        plant("Obj_磁暴红莓", 6);
        const Handle<Unit> walker = armoured(enemy(3, 6));
        walker->特性_金属绑定物 = bound;
        ASSERT_TRUE(run_until([&] { return times_played("magnet") > 0; }, 2));
        // Otherwise the second pass would find the first pass's sound and start the push before
        // its own magnet had pulled.
        sounds.clear();
        walker->状态_大蒜 = 0.5f;
        walker->状态_大蒜晕眩 = 1;
        auto* push = spawn<TX_大蒜换行>(&world().template_named("lane_change"), walker->position());
        push->目标 = walker;
        push->位置 = walker->position();
        run(8);
        EXPECT_EQ(count("magnet_field") + count("lane_change"), 0);
        // The bound walker stays in place for the push to move it to another row; the loose one is
        // dragged off and ends in row 3.
        EXPECT_EQ(walker->判断_行 != 3, bound);
        EXPECT_EQ(times_listed(walker), 1);
    }
}

// Works with eight tokens round an open middle: a token placed in row 3, column 5 is the ninth and
// may summon the giant.
class Tributes : public Explosives {
protected:
    static constexpr std::string_view token = "Obj_贪食茄贡品", giant = "Obj_贪食茄巨兽";

    /// The eight cells around the middle one.
    static void place_ring() {
        for (int row : {2, 3, 4}) {
            for (int column : {4, 5, 6}) {
                if (row != 3 || column != 5) place(token, row, column);
            }
        }
    }
};

TEST_F(Tributes, TheNinthSummonsAGiantAndAMarkedPlantCountsAsOne) {
    place_ring();
    run(0.1f);
    named(token).front()->destroy();
    // Replaces the token just removed; with 状态_贪食茄贡品 set, the sunflower counts, and is consumed,
    // as a token.
    const Handle<Unit> marked = ally(2, 4);
    marked->状态_贪食茄贡品 = 1;
    run(0.1f);
    place(token, 3, 5)->判断_前进方向 = -1;
    run(0.1f);
    EXPECT_FALSE(marked);
    EXPECT_EQ(count(token), 0);
    ASSERT_EQ(count(giant), 1);
    EXPECT_EQ(named(giant).front()->get<Unit>()->判断_前进方向, -1);
}

TEST_F(Tributes, NinePlacedAtOnceMakeOneGiant) {
    for (int i = 0; i < 9; ++i) place(token, 3, 5);
    run(0.1f);
    // Each of the nine has eight others beside it in the same frame, yet the set may be spent just
    // once.
    EXPECT_EQ(count(giant), 1);
}

TEST_F(Tributes, AReloadedTokenNeverSummonsHoweverLateItsRowComes) {
    place_ring();
    const Handle<Unit> reloaded = place(token, 3, 5);
    reloaded->无尽创建 = true;
    // Keeps the token out of the rows for its first 0.1 seconds, so that it completes the block
    // later than a planted one would.
    reloaded->object().layer = listed_layer;
    run(0.1f);
    hand_back_to_rows(*reloaded);
    run(0.1f);
    EXPECT_EQ(reloaded->判断_行, 3);
    EXPECT_EQ(count(token), 9);
}

TEST_F(Tributes, TheGiantBitesAheadInThreeRowsAndHealsOnWhatItSwallows) {
    const Handle<Unit> beast = plant(giant);
    beast->生命值_当前值 = 1000;
    const Handle<Unit> meal = enemy(2, 6), tough = enemy(4, 6), behind = enemy(3, 4), prone = enemy(3, 6);
    meal->生命值_当前值 = 300;
    prone->判断_碰撞类型 = 伏地;
    ASSERT_TRUE(run_until([&] { return lost(tough) > 0; }, 4));
    run_frames();
    EXPECT_FALSE(meal);
    // Swallowing the 300-health meal adds 500 to 1000; tough survives its 400 and gives nothing.
    EXPECT_EQ(beast->生命值_当前值, 1500);
    EXPECT_GT(beast->x(), cell_centre(3, 5).x);
    EXPECT_EQ(lost(tough), 400);
    EXPECT_EQ(lost(behind) + lost(prone), 0);
}

}  // namespace
}  // namespace hedgerow
