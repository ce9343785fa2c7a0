/*
 * Puts plants that soak up or punish bites on a simulated lawn and checks their damage looks,
 * their reactions to hits, what they do to the biter and in which order stacked plants are eaten.
 * Two fixture helpers set up the meeting: one plants in column 5, the other adds a walker whose
 * bites reach that plant. Tests then write fields directly or let time pass, and read back health,
 * states, sprite slots and object counts. A direct change of health shows only after frames have
 * run.
 */
#include <algorithm>

#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/sun.h"
#include "platform/animation/armature.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class WallsAndBaits : public LawnTest {
protected:
    Handle<Unit> plant(std::string_view kind, float health = 1000, int row = 3) {
        const Handle<Unit> unit = place(kind, row, 5);
        unit->生命值_上限值 = unit->生命值_当前值 = health;
        return unit;
    }

    /// A walker that has the plant of that row in reach, and bites 60 a second.
    Handle<Unit> biter(int row = 3) {
        // It is placed in the plant's own cell and then moved 1 along x, which keeps it inside its
        // reach of 1.2.
        const Handle<Unit> walker = place("Obj_普通僵尸", row, 5);
        walker->object().move_by({1, 0});
        walker->攻击_范围 = 1.2f;
        walker->攻击_伤害值 = 60;
        return walker;
    }

    // Writes the health field itself, so no hit reaction is involved, and reads the slot once the
    // plant has had frames to update its armature.
    int look_at(Unit& unit, float health, std::string_view slot) {
        unit.生命值_当前值 = health;
        run_frames();
        return unit.Data_Arm->display_index(slot);
    }

    // Gives 1 for a unit in play and 0 while it is between rows; 2 would mean that a row change
    // left a stale entry behind.
    static std::ptrdiff_t listings(const Unit* unit) { return std::ranges::count(all_rows(), unit); }
};

TEST_F(WallsAndBaits, LooksFollowHealthAndOnlySomeMend) {
    const struct {
        const char* kind;
        const char* slot;
        // The look expected at full health again: 0 where the plant mends, 2 where the worst look
        // stays.
        int once_healed;
    } cases[] = {
        {"Obj_坚果墙", "身体1", 0}, {"Obj_高坚果", "身体1", 0}, {"Obj_恶魔坚果墙", "身体1", 2},
        {"Obj_南瓜罩", "身体", 0},  {"Obj_大蒜", "嘴", 0},      {"Obj_骑士向日葵", "头盔", 0},
    };
    for (const auto& [kind, slot, once_healed] : cases) {
        SCOPED_TRACE(kind);
        Unit& unit = *plant(kind);
        // Of a maximum of 1000, the first change falls between 661 and 659, near two thirds, and
        // the second has come by 329.
        EXPECT_EQ(look_at(unit, 661, slot), 0);
        EXPECT_EQ(look_at(unit, 659, slot), 1);
        EXPECT_EQ(look_at(unit, 329, slot), 2);
        EXPECT_EQ(look_at(unit, 1000, slot), once_healed);
    }
}

TEST_F(WallsAndBaits, AHealedWallKeepsItsBatteredFaceAndStopsBlinking) {
    for (const auto& [kind, eye] : {std::pair{"Obj_坚果墙", "左眼"}, {"Obj_高坚果", "眼睛"}}) {
        Unit& wall = *plant(kind);
        look_at(wall, 100, eye);
        EXPECT_EQ(look_at(wall, 1000, "嘴"), 1);
        // The wait ends early if the eye leaves look 2, so a false result means it held that look
        // all 5 seconds.
        EXPECT_FALSE(run_until([&] { return wall.Data_Arm->display_index(eye) != 2; }, 5)) << kind;
    }
}

TEST_F(WallsAndBaits, OnlyTheRightHitsFreezeAWallForHalfAGameSecond) {
    const struct {
        const char* kind;
        伤害_弹药类型 ammunition;
        bool freezes;
    } cases[] = {
        {"Obj_坚果墙", 啃食近战, true},      {"Obj_坚果墙", 常规近战, false},
        {"Obj_南瓜罩", 啃食近战, true},      {"Obj_恶魔坚果墙", 常规近战, true},
        {"Obj_恶魔坚果墙", 直线弹药, false}, {"Obj_大盾蕨", 啃食近战, false},
    };
    for (const auto& [kind, ammunition, freezes] : cases) {
        SCOPED_TRACE(kind);
        const Handle<Unit> wall = plant(kind);
        hit(wall, 1, 切割, 物理, ammunition);
        // Time at game speed 0 must not use up the freeze. The steps afterwards straddle half a
        // second: at 0.45 the wall is still frozen, at 0.55 it moves.
        game_manager().游戏属性_游戏速度 = 0;
        run(1);
        game_manager().游戏属性_游戏速度 = 1;
        run(0.45f);
        EXPECT_EQ(wall->Data_Arm->time_scale() == 0, freezes);
        run(0.1f);
        EXPECT_GT(wall->Data_Arm->time_scale(), 0);
    }
}

TEST_F(WallsAndBaits, TheDemonWallCursesItsBiterWithOneMarker) {
    plant("Obj_恶魔坚果墙");
    const Handle<Unit> walker = biter();
    run(2);
    // Still 10 after two seconds of contact: further bites neither add to the curse nor let it run
    // down, and they spawn no second marker.
    EXPECT_NEAR(walker->状态_恶魔坚果墙诅咒, 10, 0.05);
    EXPECT_EQ(count("curse_marker"), 1);
}

TEST_F(WallsAndBaits, TheFernsShieldRingsUntilItIsGone) {
    const Handle<Unit> fern = plant("Obj_大盾蕨");
    fern->防具_当前值 = fern->防具_上限值 = 100;
    fern->防具_修正_钝击抗性 = 1;
    hit(fern, 10);
    hit(fern, 10, 钝伤, 物理, 啃食近战);
    hit(fern, 100);
    run_frames();
    // Three hits may make only one sound between them. The first and last alone, 10 + 100, exceed
    // the shield's 100 points, so its slot ends up empty.
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(fern->Data_Arm->display_index("盾牌"), -1);
}

TEST_F(WallsAndBaits, TheShellBlocksAsHighAsItsGuestAndGoesWithItsBackHalf) {
    const Handle<Unit> guest = plant("Obj_高坚果"), shell = plant("Obj_南瓜罩");
    look_at(*shell, 500, "身体");
    EXPECT_TRUE(shell->特性_跨越阻挡);
    EXPECT_EQ(named("pumpkin_shell_back").at(0)->get<Armature>()->display_index("内部"), 1);

    // The shell blocks only on behalf of its tall guest, so it has to give this up once the guest
    // is dead.
    guest->生命值_当前值 = 0;
    run_frames(2);
    EXPECT_FALSE(shell->特性_跨越阻挡);
    shell->生命值_当前值 = 0;
    run_frames();
    EXPECT_EQ(count("pumpkin_shell_back"), 0);
}

TEST_F(WallsAndBaits, OnWaterTheShellIsEatenFirstThenThePlantThenThePad) {
    load("场景_沙盒_后院");
    // With 60 health against 60 bite damage a second, each of the three lasts about a second, well
    // within the waits of 3.
    const Handle<Unit> pad = plant("Obj_睡莲", 60), rider = plant("Obj_向日葵", 60),
                       shell = plant("Obj_南瓜罩", 60);
    const Handle<Unit> walker = biter();
    walker->特性_可下水 = true;
    run(0.2f);
    EXPECT_EQ(pad->状态机_状态, "cz");
    EXPECT_EQ(shell->判断_高度, pad->判断_身高);

    ASSERT_TRUE(run_until([&] { return !shell; }, 3));
    // A full 60 here shows that no bite was shared with, or spilled over to, the next in line.
    EXPECT_EQ(rider->生命值_当前值, 60);
    ASSERT_TRUE(run_until([&] { return !rider; }, 3));
    EXPECT_EQ(pad->生命值_当前值, 60);
    EXPECT_TRUE(run_until([&] { return !pad; }, 3));
}

TEST_F(WallsAndBaits, ALostPadDrownsOnlyTheNonSwimmersStillOnIt) {
    load("场景_沙盒_后院");
    const Handle<Unit> pad = plant("Obj_睡莲"), rider = plant("Obj_向日葵"), swimmer = plant("Obj_向日葵"),
                       leaver = plant("Obj_向日葵");
    swimmer->特性_天生可下水 = true;
    leaver->判断_体型 = 2;
    run(0.1f);
    EXPECT_EQ(pad->状态机_状态, "cz_fz");
    // Moving the leaver off the pad ends the state "cz_fz" and sets its height back to 0, so the
    // pad's later loss no longer concerns it.
    leaver->object().move_by({1.1f, 0});
    run_frames();
    EXPECT_EQ(pad->状态机_状态, "cz");
    EXPECT_EQ(leaver->判断_高度, 0);

    pad->生命值_当前值 = 0;
    run_frames(2);
    EXPECT_FALSE(rider);
    EXPECT_TRUE(swimmer && leaver);
}

TEST_F(WallsAndBaits, ASceneUnloadsWithAShellOverAPlantOverAPadAndAnAvengedMushroom) {
    load("场景_沙盒_后院");
    for (const char* kind : {"Obj_睡莲", "Obj_向日葵", "Obj_南瓜罩"}) plant(kind);
    // A mushroom's end calls on the avengers of its row, which is gone with the game manager.
    for (const char* kind : {"Obj_复仇菇", "Obj_小喷菇"}) plant(kind, 1000, 1)->特性_使用咖啡豆 = true;
    run(0.1f);
    load("场景_沙盒_前院");
    EXPECT_EQ(count("pumpkin_shell_back"), 0);
}

TEST_F(WallsAndBaits, GarlicSendsItsBiterToTheOnlyNeighbouringRow) {
    // Rows 1 and 5 have a single neighbour each, which makes the outcome of the lane change
    // certain.
    for (const auto& [from, to] : {std::pair{1, 2}, {5, 4}}) {
        plant("Obj_大蒜", 1000, from);
        const Handle<Unit> walker = biter(from);
        ASSERT_TRUE(run_until([&] { return walker->状态_大蒜晕眩 > 0; }, 1.5f));
        // Times count from the start of the stun: at 0.7 the walker is still in its row, at 0.8 it
        // is in no row list, and by 1.6 it is listed once in the new row.
        run(0.7f);
        EXPECT_EQ(walker->判断_行, from);
        run(0.1f);
        EXPECT_EQ(listings(walker), 0);
        run(0.8f);
        EXPECT_EQ(walker->判断_行, to);
        EXPECT_FLOAT_EQ(walker->y(), cell_centre(to, 5).y - 0.8f);
        EXPECT_EQ(listings(walker), 1);
        EXPECT_EQ(count("lane_change"), 0);
    }
}

TEST_F(WallsAndBaits, ABiterMovedDuringItsStunKeepsItsRowAndItsOneListing) {
    plant("Obj_大蒜");
    const Handle<Unit> walker = biter();
    ASSERT_TRUE(run_until([&] { return walker->状态_大蒜晕眩 > 0; }, 1.5f));
    const float y = walker->y();
    // Taken 5 away while stunned, it must drop the lane change that would otherwise have begun by
    // 0.8.
    walker->object().move_by({5, 0});
    run(0.8f);
    EXPECT_EQ(count("lane_change"), 0);
    EXPECT_EQ(walker->y(), y);
    EXPECT_EQ(walker->判断_行, 3);
    EXPECT_EQ(listings(walker), 1);
}

TEST_F(WallsAndBaits, OnlyTheLastBiteOfAnAppleOrARadishTakesEffect) {
    const struct {
        const char* kind;
        float Unit::*effect;
        // Immunity blocks the apple, as the second case shows, but not the radish in the third.
        bool immune;
        float expected;
    } cases[] = {
        {"Obj_沉默苹果", &Unit::状态_沉默苹果沉默, false, 1},
        {"Obj_沉默苹果", &Unit::状态_沉默苹果沉默, true, 0},
        {"Obj_宅宅萝卜", &Unit::状态_吃了宅宅萝卜, true, 1},
    };
    int row = 0;
    for (const auto& [kind, effect, immune, expected] : cases) {
        const Handle<Unit> bait = plant(kind, 60, ++row);
        Unit& walker = *biter(row);
        walker.特性_免疫食物中毒 = immune;
        // The bait's 60 health lasts about a second, so at 0.8 it is bitten but not yet eaten.
        run(0.8f);
        EXPECT_EQ(walker.*effect, 0);
        ASSERT_TRUE(run_until([&] { return !bait; }, 2));
        EXPECT_EQ(walker.*effect, expected) << kind;
    }
}

TEST_F(WallsAndBaits, TheRadishPaysOnlyWhenFreshlyPlantedInABattleWithSun) {
    const Handle<Unit> in_sandbox = plant("Obj_宅宅萝卜");
    run_frames();
    EXPECT_FALSE(in_sandbox->特性_不能被铲掉);

    level_ui().沙盒模式 = false;
    plant("Obj_宅宅萝卜")->无尽创建 = true;
    const Handle<Unit> fresh = plant("Obj_宅宅萝卜");
    // These frames must run before the rule is switched on, so that the fresh radish has paid
    // already. It alone may pay, hence one sun of 100 at the end.
    run_frames();
    game_manager().游戏规则_植物不生产阳光 = true;
    plant("Obj_宅宅萝卜");
    run_frames();
    EXPECT_EQ(only<Data_阳光>().阳光值, 100);
    EXPECT_TRUE(fresh->特性_不能被铲掉);
}

}  // namespace
}  // namespace hedgerow
