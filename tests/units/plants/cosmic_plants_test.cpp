/*
 * Plants energy-holding units on a test lawn and checks how energy is given, relayed, spent and
 * shown. The fixture's helpers overwrite a template's energy, health, range and charge, so the
 * expected numbers follow from the test and not from the game's data. A test then lets time pass
 * with run or run_until and reads the units back through handles, which turn false once their unit
 * is gone.
 */
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "projectiles/shot_record.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class CosmicPlants : public LawnTest {
protected:
    static Handle<Unit> holder(std::string_view kind, int row, int column, int energy = 0, int capacity = 8) {
        const Handle<Unit> unit = place(kind, row, column);
        unit->宇宙能量_上限值 = capacity;
        unit->宇宙能量_当前值 = energy;
        unit->生命值_上限值 = unit->生命值_当前值 = 5000;
        return unit;
    }

    static Handle<Unit> nut(int row, int column, int energy = 0, int capacity = 8) {
        return holder("Obj_宇宙坚果", row, column, energy, capacity);
    }

    static Handle<Unit> gourd(int row, int column, int energy) {
        const Handle<Unit> unit = holder("Obj_宇宙葫芦", row, column, energy);
        unit->攻击_范围 = 3;
        return unit;
    }

    /// Charged, dealing 10, and slow to charge again unless `interval` says otherwise.
    static Handle<Unit> ready(std::string_view kind, int energy, float interval = 100) {
        const Handle<Unit> unit = holder(kind, 3, 1, energy);
        // Counter and limit are equal, so the unit may act at once; afterwards it has the whole
        // interval to wait.
        unit->攻击_间隔 = unit->攻击_间隔上限 = interval;
        unit->攻击_范围 = 25;
        unit->攻击_伤害值 = 10;
        return unit;
    }

    // The column comes first and the row defaults to 3, unlike in nut and gourd: dummy(6, 2)
    // stands in row 2, column 6.
    static Handle<Unit> dummy(int column, int row = 3) {
        const Handle<Unit> walker = place("Obj_普通僵尸", row, column);
        walker->生命值_上限值 = walker->生命值_当前值 = 1000;
        walker->移动_移动速度 = 0;
        return walker;
    }

    bool reaches(const Unit* unit, std::string_view state) {
        return run_until([&] { return unit->状态机_状态 == state; }, 5);
    }
};

TEST_F(CosmicPlants, ABeanChargesItsOwnRowOnBothSidesAndThenLeaves) {
    // The bean gives 3 to each unit that it reaches: under goes from 0 to 3, behind from 4 to its
    // capacity of 5 and no further.
    const Handle<Unit> under = nut(3, 5), behind = nut(3, 4, 4, 5), far = nut(3, 7), other_row = nut(2, 5);
    const Handle<Unit> turncoat = nut(3, 6);
    turncoat->判断_阵营 = zombie_side;
    const Handle<Unit> bean = place("Obj_宇宙豆", 3, 5);
    bean->攻击_范围 = 3;

    ASSERT_TRUE(run_until([&] { return under->宇宙能量_当前值 > 0; }, 5));
    EXPECT_EQ(under->宇宙能量_当前值, 3);
    EXPECT_EQ(behind->宇宙能量_当前值, 5);
    for (const Unit* unit : {far, other_row, turncoat}) EXPECT_EQ(unit->宇宙能量_当前值, 0);
    EXPECT_TRUE(run_until([&] { return !bean; }, 10));
}

TEST_F(CosmicPlants, ABeanIsPlantedOnlyOnAHolderThatHasNone) {
    nut(3, 3);
    place("Obj_坚果墙", 3, 5);
    run_frames();
    // Column 1 is empty ground and column 5 has a wall that is no energy holder, so both refuse;
    // the nut in column 3 takes one bean and refuses the second.
    for (const auto& [column, beans] : {std::pair{1, 0}, {5, 0}, {3, 1}, {3, 1}}) {
        if (!level_ui().全局_当前选择卡槽) tap(*named("卡槽_宇宙豆").front());
        tap(3, column);
        EXPECT_EQ(count("Obj_宇宙豆"), beans) << "column " << column;
    }
}

TEST_F(CosmicPlants, AFlowerGivesFromItsChargeFirstAndThenFromItsStore) {
    const Handle<Unit> flower = ready("Obj_宇宙花", 2), ahead = nut(3, 6);
    ASSERT_TRUE(run_until([&] { return ahead->宇宙能量_当前值 == 1; }, 3));
    EXPECT_EQ(flower->宇宙能量_当前值, 2);
    EXPECT_LT(flower->攻击_间隔, 1);
    EXPECT_EQ(flower->Data_Arm->display_index("外光芒1"), 0);

    // The limit of 100 rules out a second charge in this time, so the store's 2 units make 1 + 2 =
    // 3. Gifts from the store do not reset the counter, which runs on to about 5.
    run(5);
    EXPECT_EQ(ahead->宇宙能量_当前值, 3);
    EXPECT_GT(flower->攻击_间隔, 4.9f);
    EXPECT_EQ(flower->Data_Arm->display_index("外光芒1"), -1);
}

TEST_F(CosmicPlants, AFlowerPaysNothingForATargetThatFillsMeanwhile) {
    const Handle<Unit> flower = ready("Obj_宇宙花", 0), ahead = nut(3, 6);
    ASSERT_TRUE(reaches(flower, "attack"));
    ahead->宇宙能量_当前值 = 8;
    run(2);
    EXPECT_EQ(flower->攻击_间隔, 100);
}

TEST_F(CosmicPlants, AGourdServesUsersFirstAndRelaysTheRestOnlyForward) {
    const Handle<Unit> behind = gourd(3, 2, 0), level = gourd(4, 3, 0), next = gourd(3, 4, 0);
    // The user lies behind and a row away, yet comes before the gourd ahead: it takes 2 of the 5
    // and is full, and the remaining 3 go to next.
    const Handle<Unit> first = gourd(3, 3, 5), user = nut(2, 2, 0, 2), two_rows_off = nut(1, 3);
    ASSERT_TRUE(run_until([&] { return user->宇宙能量_当前值 == 2; }, 5));
    EXPECT_EQ(first->宇宙能量_当前值, 3);
    run(5);
    EXPECT_EQ(next->宇宙能量_当前值, 3);
    for (const Unit* unit : {first, behind, level, two_rows_off}) EXPECT_EQ(unit->宇宙能量_当前值, 0);
}

TEST_F(CosmicPlants, GaugesAndLampsShowTheCharges) {
    // Slots and displays run in parallel, and -1 means a hidden slot. With a capacity of 8 each
    // quarter of the gourd's gauge stands for 2 and shows once begun: 6 fills three, 7 starts the
    // fourth. Lamps switch between display 0, dark, and 1, lit; the nut's light in the order 灯1,
    // 灯3, 灯2.
    const struct {
        const char* kind;
        int energy;
        std::vector<const char*> slots;
        std::vector<int> displays;
    } cases[] = {
        {"Obj_宇宙葫芦", 0, {"能量1"}, {-1}},
        {"Obj_宇宙葫芦", 2, {"能量1", "能量2"}, {0, -1}},
        {"Obj_宇宙葫芦", 6, {"能量3", "能量4"}, {0, -1}},
        {"Obj_宇宙葫芦", 7, {"能量4"}, {0}},
        {"Obj_宇宙坚果", 2, {"灯1", "灯3", "灯2"}, {1, 1, 0}},
        {"Obj_宇宙苹果", 1, {"指示灯1", "指示灯2", "指示灯"}, {1, 0, 0}},
        {"Obj_宇宙西瓜", 5, {"灯1", "灯11", "灯"}, {1, 1, 1}},
    };
    for (const auto& [kind, energy, slots, displays] : cases) {
        Unit& unit = *holder(kind, 3, 3, energy);
        run_frames();
        std::vector<int> shown;
        for (const char* slot : slots) shown.push_back(unit.Data_Arm->display_index(slot));
        EXPECT_EQ(shown, displays) << kind << " with " << energy;
        unit.object().destroy();
        run_frames();
    }
}

TEST_F(CosmicPlants, ANutTurnsOneHeavyHitIntoAShieldThatHoldsAtOnce) {
    const Handle<Unit> wall = nut(3, 3, 1);
    // 999 is too weak to raise the shield, and the next blow is a bite, which does not raise it at
    // 1001 either: 5000 - 999 - 1001 = 3000, with the charge kept.
    hit(wall, 999);
    hit(wall, 1001, 切割, 物理, 啃食近战);
    EXPECT_EQ(wall->生命值_当前值, 3000);
    EXPECT_TRUE(wall->特性_免疫碾压秒杀);

    // 1000 is enough to spend the charge on the shield, and 1500 follows with no frame between, so
    // the shield must work from the moment of the hit.
    hit(wall, 1000);
    hit(wall, 1500);
    run(1.9f);
    hit(wall, 50);
    EXPECT_EQ(wall->生命值_当前值, 3000);
    EXPECT_EQ(wall->宇宙能量_当前值, 0);
    EXPECT_EQ(wall->Data_Arm->display_index("护盾"), 0);
    EXPECT_FALSE(wall->特性_免疫碾压秒杀);

    run(0.2f);
    hit(wall, 1500);
    EXPECT_EQ(wall->生命值_当前值, 1500);
    EXPECT_EQ(wall->Data_Arm->display_index("护盾"), -1);
}

TEST_F(CosmicPlants, AGiantsFirstBlowRaisesTheNutsShieldAndABlowWithNoChargeLeftCrushesIt) {
    const Handle<Unit> wall = nut(3, 3, 1, 3);
    const Handle<Unit> giant = place("Obj_普通巨尸", 3, 5);
    ASSERT_TRUE(run_until([&] { return wall->宇宙能量_当前值 == 0; }, 30));
    EXPECT_EQ(wall->生命值_当前值, 5000);
    EXPECT_GT(wall->状态_宇宙坚果BUFF, 0);
    EXPECT_EQ(times_played("crush"), 0);
    EXPECT_TRUE(run_until([&] { return !wall; }, 30));
    EXPECT_EQ(times_played("crush"), 1);
    EXPECT_TRUE(giant);
}

TEST_F(CosmicPlants, AnAppleSpendsAChargeOnAShotThroughTheCrowd) {
    const Handle<Unit> apple = ready("Obj_宇宙苹果", 1), bare = dummy(4), capped = dummy(5);
    capped->防具_名称 = "cap";
    capped->防具_上限值 = capped->防具_当前值 = 300;
    capped->防具_特性_仅局部保护 = true;
    run(2);
    EXPECT_EQ(apple->宇宙能量_当前值, 0);
    // The charged shot costs about half of the 100, and the rest of the two seconds brings the
    // counter up to near 51.
    EXPECT_NEAR(apple->攻击_间隔, 51, 1);
    // Backed by energy, the shot deals 5 x 10 to the bare target and passes on to take 10 x 10
    // from the cap behind it.
    EXPECT_EQ(bare->生命值_当前值, 950);
    EXPECT_EQ(capped->防具_当前值, 200);

    apple->攻击_间隔 = 100;
    run(2);
    EXPECT_EQ(bare->生命值_当前值, 940);
    EXPECT_EQ(capped->防具_当前值, 200);
}

TEST_F(CosmicPlants, SilenceCostsNeitherAnAppleNorAMelonItsCharge) {
    dummy(6);
    for (const auto& [kind, state] :
         {std::pair{"Obj_宇宙苹果", "attack_spell"}, {"Obj_宇宙西瓜", "attack"}}) {
        const Handle<Unit> plant = ready(kind, 1);
        ASSERT_TRUE(reaches(plant, state));
        plant->状态_无法攻击 = true;
        run(2);
        EXPECT_EQ(plant->状态机_状态, "stand");
        EXPECT_EQ(plant->宇宙能量_当前值, 1);
    }
}

TEST_F(CosmicPlants, AMelonThrowsOnceAndThenWaitsForEnergy) {
    const Handle<Unit> melon = ready("Obj_宇宙西瓜", 0, 1), enemy = dummy(6);
    // Six seconds would fill a limit of 1 several times, so the single loss of 10 shows that
    // energy, not time, holds back the second throw.
    run(6);
    EXPECT_EQ(melon->状态机_状态, "stand_tz");
    EXPECT_EQ(enemy->生命值_当前值, 990);

    melon->宇宙能量_当前值 = 1;
    run(6);
    EXPECT_EQ(melon->宇宙能量_当前值, 0);
    EXPECT_EQ(enemy->生命值_当前值, 980);
}

TEST_F(CosmicPlants, ABeansEnergyRunsAlongTwoGourdsAndAFlowerIntoAMelonThatThrowsOnIt) {
    const Handle<Unit> first = gourd(3, 1, 0), second = gourd(3, 2, 0);
    const Handle<Unit> flower = holder("Obj_宇宙花", 3, 3);
    flower->攻击_间隔 = 0;
    flower->攻击_间隔上限 = 1000;
    flower->攻击_范围 = 25;
    const Handle<Unit> melon = ready("Obj_宇宙西瓜", 0, 1);
    melon->object().set_position({-3.5f, melon->y()});
    const Handle<Unit> enemy = dummy(8);
    // It charges the first gourd alone: all the rest comes down the chain.
    place("Obj_宇宙豆", 3, 1)->攻击_范围 = 1;

    // The first throw costs no energy, so a third needs 2 units that have come down the whole
    // chain.
    ASSERT_TRUE(run_until([&] { return enemy->生命值_当前值 <= 1000 - 3 * 10; }, 30));
    EXPECT_LT(flower->攻击_间隔, flower->攻击_间隔上限) << "the flower passed on what it was given";
    EXPECT_GE(times_played("buff"), 3);
}

TEST_F(CosmicPlants, TheBlastWaitsOutAPauseAndStunsOnlyTheLivingOnTheGround) {
    ready("Obj_宇宙西瓜", 0);
    const Handle<Unit> walker = dummy(6), boss = dummy(6), machine = dummy(6), flier = dummy(6);
    const Handle<Unit> next_row = dummy(6, 2);
    boss->判断_Boss = true;
    machine->判断_生物 = false;
    flier->判断_碰撞类型 = 低空;
    // Stops the test between landing and burst: the shell still exists but has ceased to fly.
    ASSERT_TRUE(run_until([] { return count("cosmic_shell") == 1 && !only<ShotRecord>().flying(); }, 4));
    game_manager().游戏属性_游戏速度 = 0;
    run(2);
    EXPECT_EQ(walker->生命值_当前值, 1000);

    game_manager().游戏属性_游戏速度 = 1;
    run(1);
    for (const Unit* unit : {walker, boss, machine, flier, next_row}) {
        // The blast deals 10 to boss and machine as well but stuns neither; the flier and the next
        // row are missed altogether.
        EXPECT_EQ(unit->生命值_当前值, unit == flier || unit == next_row ? 1000 : 990);
        EXPECT_EQ(unit->状态_眩晕 > 0, unit == walker);
    }
    EXPECT_EQ(count("cosmic_shell"), 0);
}

}  // namespace
}  // namespace hedgerow
