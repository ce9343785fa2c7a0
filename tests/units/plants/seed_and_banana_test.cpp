/*
 * Runs two plants in a simulated battle: a seed that turns into another plant drawn from the card
 * grid, and a walking plant that treads on or bites enemies. The tests place units by object name,
 * overwrite their fields, step the game until a condition holds, then read the fields back. The
 * seed tests narrow the grid to one card, so the draw has a single possible outcome. The walking
 * tests fix health, damage, reach and speed, so that losses and distances can be compared with
 * exact numbers. The last tests go through the card bar instead, covering how the card ripens and
 * what carries over between endless stages.
 */
#include <algorithm>

#include "battlefield/cards_and_grid.h"
#include "battlefield/endless.h"
#include "battlefield/saved_lawn.h"
#include "battlefield/targeting.h"
#include "platform/graphics/camera.h"
#include "platform/ui/widgets.h"
#include "support/level_test.h"

namespace hedgerow {
namespace {

constexpr float plenty = 10000;

/// An enemy that stands still and does no harm.
Handle<Unit> dummy(int row, int column, int size = 1) {
    const Handle<Unit> unit = Driver::place("Obj_普通僵尸", row, column);
    unit->生命值_上限值 = unit->生命值_当前值 = plenty;
    unit->判断_厚度 = 0.3f;
    unit->判断_体型 = size;
    unit->状态_无法移动 = unit->状态_无法攻击 = true;
    return unit;
}

// Only meaningful for a unit whose health started at `plenty`, as `dummy` and `banana` set it.
float lost(const Unit* unit) {
    return plenty - unit->生命值_当前值;
}

class SeedTest : public LevelTest {
protected:
    /// The front yard in battle, where the grid offers only `card`, which is not in the bar.
    void offer_only(std::string_view card) {
        begin_quiet_battle();
        // Assigns the flag on each card instead of only barring some, so a later call in the same
        // test fully replaces an earlier choice.
        for (Data_卡槽* other : cards_under(*level_ui().UI_选择卡牌框))
            other->无法使用 = other->object().name() != card;
    }

    static Data_卡槽& grid_card(std::string_view name) { return *named(name).at(0)->get<Data_卡槽>(); }

    /// Charged, so that it turns at once.
    static Handle<Unit> seed(int row, int column) {
        const Handle<Unit> unit = place("Obj_小种子", row, column);
        unit->攻击_间隔 = unit->攻击_间隔上限 = 1;
        return unit;
    }

    /// What stands on the lawn apart from the seeds.
    static std::vector<Unit*> grown() {
        std::vector<Unit*> units = all<Unit>();
        // A seed may still exist beside the plant it made, and doomed units can still be listed,
        // so both are dropped to leave only the result.
        std::erase_if(units,
                      [](const Unit* unit) { return unit->标签 == "小种子" || unit->object().doomed(); });
        return units;
    }

    // True once the handle is empty, meaning the seed is gone. That does not say a plant appeared,
    // so callers check `grown` separately.
    bool turns(const Handle<Unit>& unit) {
        return run_until([&] { return !unit; }, 5);
    }
};

TEST_F(SeedTest, BecomesAPlantOfTheGridThatWasNotPickedTakingItsSideAndDirection) {
    offer_only("卡槽_坚果墙");
    const Handle<Unit> unit = seed(2, 3);
    unit->判断_前进方向 = -1;
    unit->判断_阵营 = 2;
    // Copied now because the seed no longer exists once `turns` succeeds.
    const Vec2 spot = unit->position();
    ASSERT_TRUE(turns(unit));

    ASSERT_EQ(grown().size(), 1u);
    const Unit& plant = *grown().front();
    EXPECT_EQ(plant.标签, "坚果墙");
    EXPECT_EQ(plant.position(), spot);
    EXPECT_EQ(plant.判断_前进方向, -1);
    EXPECT_EQ(plant.判断_阵营, 2);
    EXPECT_EQ(times_played("seed_turn"), 1);
}

TEST_F(SeedTest, NeverBecomesWhatTheGridBarsOrWhatIsNoOrdinaryPlant) {
    // Each card is in turn the only one offered, so a plant that appeared could have come from
    // nowhere else.
    for (const std::string_view card : {"卡槽_小喷菇", "卡槽_魅惑菇", "卡槽_毁灭菇", "卡槽_双子向日葵",
                                        "卡槽_南瓜罩", "卡槽_小种子", "卡槽_霸王蕉", "卡槽_睡莲"}) {
        offer_only(card);
        ASSERT_TRUE(turns(seed(3, 3))) << card;
        // Also holds for an empty lawn. Doomed units are tolerated, as the seed that just vanished
        // may still be listed.
        EXPECT_TRUE(std::ranges::all_of(all<Unit>(), [](const Unit* unit) {
            return unit->object().doomed();
        })) << card;
    }
}

TEST_F(SeedTest, DrawsNothingFromALockedCardOrWithoutACardBar) {
    offer_only("卡槽_坚果墙");
    // With its one open card barred as well, the whole grid is now closed.
    grid_card("卡槽_坚果墙").无法使用 = true;
    ASSERT_TRUE(turns(seed(1, 1)));

    // The reverse case: the card is open again but the bar is missing. The check on `grown` below
    // covers both seeds.
    grid_card("卡槽_坚果墙").无法使用 = false;
    level_ui().UI_卡牌框 = nullptr;
    ASSERT_TRUE(turns(seed(1, 2)));
    EXPECT_TRUE(grown().empty());
}

TEST_F(SeedTest, AChargedSeedOutlivesItsHealthUnlessItCannotAct) {
    offer_only("卡槽_坚果墙");
    for (const bool silenced : {false, true}) {
        const Handle<Unit> unit = seed(silenced ? 4 : 3, 3);
        unit->状态_无法攻击 = silenced;
        // Lets the charged seed begin turning before its health is taken away.
        run_frames(2);
        unit->生命值_当前值 = 0;
        run_frames(2);
        EXPECT_EQ(static_cast<bool>(unit), !silenced);
    }
    // Two seeds were placed, but only the one that could act survives to leave a plant.
    ASSERT_TRUE(run_until([] { return grown().size() == 1; }, 5));
}

TEST_F(SeedTest, TurningItCanNoLongerBeHitAndIsLeftOutOfTheSave) {
    offer_only("卡槽_坚果墙");
    const Handle<Unit> unit = seed(3, 3);
    run_frames(2);
    EXPECT_EQ(unit->状态机_状态, "attack");
    EXPECT_EQ(unit->判断_碰撞类型, 无);
    // Stops while the plant and the seed exist together, so the save below is made with both on
    // the lawn.
    ASSERT_TRUE(run_until([&] { return grown().size() == 1; }, 5));
    ASSERT_TRUE(unit);

    save_lawn();
    // Clears the lawn, so that whatever is found after restoring must have come from the save.
    for (Unit* other : all<Unit>()) other->object().destroy();
    run_frames();
    restore_lawn();
    run_frames(2);
    ASSERT_EQ(all<Unit>().size(), 1u);
    EXPECT_EQ(all<Unit>().front()->标签, "坚果墙");
}

TEST_F(SeedTest, TheRandomBoxIsPlayedWithOneSlotAndTheSeed) {
    enter("场景_挑战_随机盒子");
    ASSERT_EQ(level_ui().UI_卡牌框集.size(), 1u);
    EXPECT_FALSE(visible("卡槽_豌豆射手"));
    tap("卡槽_小种子");
    begin_battle();
    run(1);
    tap("卡槽1");
    tap(3, 3);
    ASSERT_EQ(all<Unit>().size(), 1u);
    ASSERT_TRUE(run_until([] { return grown().size() == 1; }, 10));
    const Unit& plant = *grown().front();
    EXPECT_TRUE(plant.判断_占据格子 && plant.种植判断_普通);
    EXPECT_EQ(plant.position(), (cell_centre(3, 3) - Vec2{0, 0.5f}));
}

class BananaTest : public LawnTest {
protected:
    /// Walking right from that cell, level with the zombies, biting for 10 at a reach of 1.
    static Handle<Unit> banana(int row, int column) {
        const Handle<Unit> unit = place("Obj_霸王蕉", row, column);
        unit->object().move_by({0, -0.3f});
        unit->生命值_上限值 = unit->生命值_当前值 = plenty;
        unit->攻击_伤害值 = 10;
        unit->攻击_范围 = 1;
        unit->移动_移动速度 = 1;
        return unit;
    }

    /// Presses and releases the pointer a little to the side of the unit's foot.
    void tap_beside(const Unit& unit, float offset) {
        // Converts to screen coordinates so that the tap arrives as real pointer input.
        tap_at(Camera::world_to_screen()(unit.position() + Vec2{offset, 0}));
    }

    bool gets_hurt(const Unit* unit, float seconds = 8) {
        return run_until([&] { return lost(unit) > 0; }, seconds);
    }
};

TEST_F(BananaTest, TreadsASmallGroundEnemyFlatWithoutStopping) {
    const Handle<Unit> banana_unit = banana(3, 2);
    const Handle<Unit> victim = dummy(3, 4);
    bool attacked = false;
    // Accumulated over the polls, since a look at the end would miss an attack that had already
    // finished.
    ASSERT_TRUE(run_until(
        [&] {
            attacked = attacked || banana_unit->状态机_状态 == "attack";
            return victim->生命值_当前值 <= 0;
        },
        10));
    EXPECT_EQ(victim->状态_受伤, 0) << "killed outright, with no hit";
    EXPECT_FALSE(attacked);
    EXPECT_LE(gap(*banana_unit, *victim), 1.0f);
    const float victim_x = victim->x();
    run(2);
    EXPECT_GT(banana_unit->x(), victim_x);
}

TEST_F(BananaTest, BitesWhatIsTooBigTooHardOrAloftToTread) {
    struct Case {
        const char* what;
        int size;
        bool immune;
        单位_碰撞类型 stance;
    };
    // Each case breaks one condition for treading and keeps the others as in the test above: size
    // 1, not immune, on the ground.
    for (const Case& each :
         {Case{"big", 2, false, 地面}, Case{"immune", 1, true, 地面}, Case{"aloft", 1, false, 低空}}) {
        load("场景_沙盒_前院");
        const Handle<Unit> banana_unit = banana(3, 2);
        banana_unit->属性修正_伤害值 = 1;
        const Handle<Unit> victim = dummy(3, 4, each.size);
        victim->特性_免疫碾压秒杀 = each.immune;
        victim->判断_碰撞类型 = each.stance;
        ASSERT_TRUE(gets_hurt(victim)) << each.what;
        EXPECT_EQ(banana_unit->判断_当前目标, victim.get()) << each.what;
        // `gets_hurt` returns at the first loss, so exactly 10 means a single bite and no tread.
        EXPECT_EQ(lost(victim), 10) << each.what;
        EXPECT_LE(gap(*banana_unit, *victim), 1.5f) << each.what;
        // The small enemy above was trodden at a gap of at most 1, so this shows the bite comes
        // from farther off.
        EXPECT_GT(gap(*banana_unit, *victim), 1.0f) << each.what;
    }
}

TEST_F(BananaTest, ATapStopsItToBiteEvenTheSmallAndASecondSendsItOn) {
    const Handle<Unit> banana_unit = banana(3, 2);
    run_frames(2);
    tap_beside(*banana_unit, 0.9f);
    EXPECT_TRUE(banana_unit->状态_无法移动);
    const float stopped_at = banana_unit->x();
    const Handle<Unit> victim = dummy(3, 3);
    // Small enough to be trodden, but 1.4 ahead of a plant that stands still, so it has to be
    // bitten.
    victim->object().set_position(banana_unit->position() + Vec2{1.4f, 0});
    ASSERT_TRUE(gets_hurt(victim, 3));
    EXPECT_EQ(banana_unit->x(), stopped_at);

    tap_beside(*banana_unit, 1.1f);
    EXPECT_TRUE(banana_unit->状态_无法移动) << "too far to count";
    tap_beside(*banana_unit, -0.5f);
    EXPECT_FALSE(banana_unit->状态_无法移动);
    // Bites of 10 would need about a thousand to empty 10000 health, so dying within this time
    // means it was trodden.
    ASSERT_TRUE(run_until([&] { return victim->生命值_当前值 <= 0; }, 5));
}

TEST_F(BananaTest, TapsWorkWhilePausedButNotWithACardInHand) {
    const Handle<Unit> banana_unit = banana(3, 2);
    run_frames(2);
    game_manager().游戏属性_游戏速度 = 0;
    tap_beside(*banana_unit, 0.3f);
    EXPECT_TRUE(banana_unit->状态_无法移动);

    level_ui().全局_当前选择卡槽 = named("卡槽_豌豆射手").at(0)->get<Data_卡槽>();
    tap_beside(*banana_unit, 0.3f);
    // A tap that counted would have flipped the flag back to false.
    EXPECT_TRUE(banana_unit->状态_无法移动);
}

TEST_F(BananaTest, TreadsOnNothingWhileTheGameStandsStill) {
    const Handle<Unit> banana_unit = banana(3, 2);
    run(1);
    ASSERT_EQ(banana_unit->状态机_状态, "walk");
    const Handle<Unit> victim = dummy(3, 3);
    // Well within treading distance, so only the halted game spares it.
    victim->object().set_position(banana_unit->position() + Vec2{0.5f, 0});
    game_manager().游戏属性_游戏速度 = 0;
    run(1);
    EXPECT_EQ(victim->生命值_当前值, plenty);
    game_manager().游戏属性_游戏速度 = 1;
    run(0.3f);
    EXPECT_LE(victim->生命值_当前值, 0);
}

TEST_F(BananaTest, TurnsBackAtEitherBorderAndIgnoresWhatIsBehind) {
    const Handle<Unit> banana_unit = banana(3, 1);
    banana_unit->判断_前进方向 = -1;
    const Handle<Unit> behind = dummy(3, 3);
    const float border = game_manager().地图左边界;
    ASSERT_TRUE(run_until([&] { return banana_unit->判断_当前方向 > 0; }, 10));
    EXPECT_LT(banana_unit->x(), border);
    EXPECT_GT(banana_unit->x(), border - 0.1f);
    // Checked as soon as the plant turns, because from then on it walks towards this enemy.
    EXPECT_EQ(lost(behind), 0);

    banana_unit->object().set_position({game_manager().地图右边界 - 0.05f, banana_unit->y()});
    behind->object().destroy();
    ASSERT_TRUE(run_until([&] { return banana_unit->判断_当前方向 < 0; }, 3));
    EXPECT_GT(banana_unit->x(), game_manager().地图右边界);
    run(1);
    EXPECT_LT(banana_unit->x(), game_manager().地图右边界);
}

TEST_F(BananaTest, KeepsItsStopOverTheSave) {
    const Handle<Unit> banana_unit = banana(2, 5);
    banana_unit->状态_无法移动 = true;
    run_frames(2);
    save_lawn();
    banana_unit->object().destroy();
    run_frames();
    restore_lawn();
    run(1);
    const Unit& back = *all<Unit>().at(0);
    EXPECT_EQ(back.标签, "霸王蕉");
    EXPECT_TRUE(back.状态_无法移动);
    EXPECT_EQ(back.状态机_状态, "stand");
}

class BananaCardTest : public LevelTest {};

TEST_F(BananaCardTest, RipensAtTwentyBiteKillsAndAllowsTwoOnTheLawn) {
    enter(front_yard);
    tap("卡槽_霸王蕉");
    tap("卡槽_豌豆射手");
    begin_battle();
    level_ui().资源_阳光 = 1000;
    Data_卡槽& card = slot(1);
    // Fills the cooldown, so that being unripe is the only thing left to bar the card.
    card.冷却_当前值 = card.冷却_上限值;
    EXPECT_TRUE(card.无法使用);
    EXPECT_EQ(card.资源_价格, 0);

    for (int kill = 1; kill <= 20; ++kill) {
        const Handle<Unit> zombie = place("Obj_普通僵尸", 1 + kill % 5, 9);
        run_frames();
        hit(zombie, 250, 切割, 物理, 啃食近战);
        hit(zombie, 250, 切割, 物理, 啃食近战);
        run_frames();
        if (kill == 19) {
            EXPECT_TRUE(card.无法使用);
            // While unripe, the price label shows the kill count, here 19 of 20, although the
            // price itself is 0.
            EXPECT_EQ(card.UI_价格->text, "19");
            tap("卡槽1");
            EXPECT_FALSE(card.选中);
        }
    }
    EXPECT_FALSE(card.无法使用);
    EXPECT_EQ(card.资源_价格, 300);
    EXPECT_EQ(card.资源_图像, card.资源_图像2);

    for (int row = 1; row <= 3; ++row) {
        // Refilled for each attempt, so the third cannot be refused because of the cooldown.
        card.冷却_当前值 = card.冷却_上限值;
        tap("卡槽1");
        tap(row, 1);
    }
    EXPECT_EQ(count("Obj_霸王蕉"), 2);
    // Two plants at 300 leave 400 of 1000. That would pay for a third, so the limit of two is what
    // refuses it.
    EXPECT_EQ(level_ui().资源_阳光, 400);
}

TEST_F(BananaCardTest, ARipeCardStaysRipeForTheRestOfAnEndlessRun) {
    set_waves(pattern<Data_刷怪器>("刷怪器_无尽_一阶段1"), {1, 9}).每波时间 = {2};
    enter(endless_scene, "无尽_一阶段1");
    tap("卡槽_霸王蕉");
    tap("卡槽_豌豆射手");
    begin_battle();
    // Ripens the card directly instead of through twenty kills.
    slot(1).unlock();
    ASSERT_TRUE(run_until([] { return level_ui().游戏结束; }, 10));
    EXPECT_EQ(settings().get_int("无尽存档_霸王蕉"), 1);

    set_waves(pattern<Data_刷怪器>("刷怪器_无尽_二阶段1"), {1, 9});
    enter(endless_scene, "无尽_二阶段1");
    // The picks come back in the order of the grid.
    ASSERT_TRUE(slot(2).places("霸王蕉"));
    // Nothing unlocked the card in this stage, so its ripeness was carried over from the previous
    // one.
    EXPECT_FALSE(slot(2).无法使用);
    EXPECT_EQ(slot(2).资源_价格, 300);
}

}  // namespace
}  // namespace hedgerow
