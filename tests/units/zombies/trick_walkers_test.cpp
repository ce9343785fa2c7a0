/*
 * Plays short scenes in one row between walkers that change how they move (raging, vaulting,
 * leaping, tunnelling, floating, lunging) and passive walls, then checks the result. Each test
 * places its units, overrides their numbers, advances the game by frames, seconds or until a named
 * state is reached, and reads positions, states and lost health. Handles turn false once their
 * unit is gone, so several tests use them to wait for a death. The order matters: a baseline is
 * read right after the wait that ends the phase before it.
 */
#include "battlefield/game_manager.h"
#include "platform/animation/armature.h"
#include "support/game_test.h"
#include "units/unit_behaviour.h"

namespace hedgerow {
namespace {

class TrickWalkerTest : public LawnTest {
protected:
    // Fixes the numbers that the expectations below are worked out from, whatever the template
    // holds: for example 10 damage, a reach of 1.2 and a critical health of 100, which tests
    // approach with 101 and 100.
    static Handle<Unit> zombie(const std::string& kind, int column) {
        const Handle<Unit> unit = place("Obj_" + kind, 3, column);
        unit->生命值_上限值 = unit->生命值_当前值 = 1000;
        unit->生命值_临界值 = 100;
        unit->攻击_伤害值 = 10;
        unit->攻击_范围 = 1.2f;
        unit->移动_移动速度 = 0.8f;
        return unit;
    }

    // The thickness of 0.2 adds to an attacker's reach and enters the distances expected below. A
    // body size of 1 keeps the wall small enough to be swallowed.
    static Handle<Unit> wall(int column, float health = 5000) {
        const Handle<Unit> unit = place("Obj_坚果墙", 3, column);
        unit->生命值_上限值 = unit->生命值_当前值 = health;
        unit->生命值_临界值 = 0;
        unit->判断_体型 = 1;
        unit->判断_厚度 = 0.2f;
        unit->判断_身高 = 2;
        return unit;
    }

    // Measured against the maximum, so setting current health by hand counts as loss too; read it
    // before zeroing a plant.
    static float lost(const Unit* unit) { return unit->生命值_上限值 - unit->生命值_当前值; }
    // One point of fire sets the paper off and leaves the reader's health practically whole.
    static void burn(const Unit* unit) { hit(unit, 1, 元素, 火焰); }

    /// The longest step of any frame in the next two seconds, as a multiple of its speed.
    float top_gait(const Unit* unit) {
        // Counts only movement towards lower x, so a unit heading right would yield 0. The maximum
        // is taken because the gait varies within a walk cycle. At speed 0.8, a step of 0.04 in
        // 1/60 s is 2.4 a second, a gait of 3.
        float longest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const float before = unit->x();
            run_frames();
            longest = std::max(longest, before - unit->x());
        }
        return longest / frame_time / unit->移动_移动速度;
    }
};

TEST_F(TrickWalkerTest, BurntPaperEnragesItsReader) {
    const struct {
        std::string kind;
        // Walk multiplies the speed, bite multiplies the damage of 10, and frenzy is the value the
        // rage starts with.
        float walk, bite, frenzy;
    } readers[] = {{"读报僵尸", 6, 8, 0}, {"周刊僵尸", 4, 20, 5}};
    for (const auto& [kind, walk, bite, frenzy] : readers) {
        SCOPED_TRACE(kind);
        // A fresh scene keeps the first reader's scraps out of the second one's count.
        load("场景_沙盒_前院");
        const Handle<Unit> plant = wall(3);
        // Six columns of 2.5 leave 15 units to the plant. The calm measurement uses at most 1.6
        // and the raging one at most 6 * 0.8 * 2 = 9.6, so the reader is still walking while it is
        // timed.
        const Handle<Unit> reader = zombie(kind, 9);
        EXPECT_NEAR(top_gait(reader), 1, 0.01f);

        burn(reader);
        run_frames();
        EXPECT_EQ(reader->状态机_状态, "fn");
        EXPECT_NEAR(reader->状态_周刊僵尸狂暴, frenzy, 0.05f);
        EXPECT_EQ(count("paper_scraps"), 1);
        ASSERT_TRUE(reaches(reader, "walk_fn"));
        EXPECT_NEAR(top_gait(reader), walk, 0.01f);

        ASSERT_TRUE(reaches(reader, "attack_fn"));
        const float before = lost(plant);
        run(1);
        // One second of raging bites costs 80 for the first reader and 200 for the second.
        EXPECT_NEAR(lost(plant) - before, 10 * bite, 0.1f);
    }
}

TEST_F(TrickWalkerTest, AReloadedReaderRagesAgainWithoutScrapsOrFrenzy) {
    const Handle<Unit> reader = zombie("周刊僵尸", 9);
    // Both values are set before the first frame, so the behaviour starts with the paper already
    // gone.
    reader->无尽创建 = true;
    reader->防具_当前值 = 0;
    run_frames();
    EXPECT_EQ(reader->状态机_状态, "fn");
    EXPECT_EQ(reader->状态_周刊僵尸狂暴, 0);
    EXPECT_EQ(count("paper_scraps"), 0);
}

TEST_F(TrickWalkerTest, TheGunnerFiresFromTwiceItsReachUntilItsHeadIsGone) {
    const Handle<Unit> plant = wall(4);
    const Handle<Unit> gunner = zombie("军图僵尸", 6);
    burn(gunner);
    ASSERT_TRUE(reaches(gunner, "walk_fn"));
    EXPECT_EQ(gunner->判断_当前目标, plant);
    ASSERT_TRUE(reaches(gunner, "attack_fn"));
    // Twice the reach of 1.2 plus the wall's 0.2 is 2.6. It stops on the first frame inside that,
    // hence slightly less.
    EXPECT_NEAR(gunner->x() - plant->x(), 2.55f, 0.1f);

    gunner->生命值_当前值 = 300;
    ASSERT_TRUE(run_until([&] { return lost(plant) > 0; }, 3));
    EXPECT_EQ(lost(plant), 50);
    EXPECT_EQ(count("map_walker_gun"), 1);

    // Exactly at the critical value the head is lost: the gunner fires no more, yet it still walks
    // on once its target dies.
    gunner->生命值_当前值 = 100;
    run(2.5f);
    EXPECT_EQ(lost(plant), 50);
    plant->生命值_当前值 = 0;
    run_frames();
    EXPECT_EQ(gunner->状态机_状态, "walk_fn");
}

TEST_F(TrickWalkerTest, TheSwallowerBitesAPlantDownToAMouthfulAndHealsByIt) {
    const Handle<Unit> plant = wall(4, 520);
    const Handle<Unit> eater = zombie("胖墩僵尸", 5);
    eater->生命值_当前值 = 200;
    ASSERT_TRUE(reaches(eater, "ts"));
    // Ordinary biting takes 10 a second, or about 0.17 a frame, so the frame that crosses 500
    // overshoots by less than 0.2.
    EXPECT_NEAR(plant->生命值_当前值, 500, 0.2f);
    EXPECT_EQ(eater->Data_Arm->display_index("头部"), 2);

    ASSERT_TRUE(reaches(eater, "walk"));
    EXPECT_FALSE(plant);
    // The swallow heals a fixed 600, from 200 to 800, not the 500 the plant had left.
    EXPECT_EQ(eater->生命值_当前值, 800);
    EXPECT_EQ(eater->Data_Arm->display_index("头部"), 0);
}

TEST_F(TrickWalkerTest, TheSwallowerGrowsOnItsFirstRadishOnly) {
    const Handle<Unit> eater = zombie("胖墩僵尸", 5);
    for (int column : {4, 3}) {
        const Handle<Unit> radish = wall(column, 100);
        radish->标签 = "宅宅萝卜";
        // Lowered again for each radish, so the second heal shows. Both must end at the same
        // health and size; growing twice would give 1.25 * 1.25 = 1.5625.
        eater->生命值_当前值 = 200;
        ASSERT_TRUE(run_until([&] { return !radish; }, 15));
        EXPECT_EQ(eater->生命值_当前值, 1500);
        EXPECT_EQ(eater->属性修正_尺寸, 1.25f);
    }
}

TEST_F(TrickWalkerTest, TwoSwallowersCannotBothHealFromOnePlant) {
    const Handle<Unit> plant = wall(4, 100);
    const Handle<Unit> eaters[] = {zombie("胖墩僵尸", 4), zombie("胖墩僵尸", 4)};
    for (Unit* eater : eaters) eater->生命值_当前值 = 200;
    // Both must be in mid-swallow before either event is sent, or the first would finish the plant
    // before the second had begun.
    for (Unit* eater : eaters) ASSERT_TRUE(reaches(eater, "ts"));

    // Both jaws close in the same frame.
    for (Unit* eater : eaters) eater->object().get<UnitBehaviour>()->响应_事件响应("TS");
    EXPECT_EQ(eaters[0]->生命值_当前值, 800);
    // The plant was already taken by the first, so the second swallow gives nothing.
    EXPECT_EQ(eaters[1]->生命值_当前值, 200);
}

TEST_F(TrickWalkerTest, TheVaulterClearsOnePlantAndBitesTheNext) {
    const Handle<Unit> first = wall(5);
    const Handle<Unit> second = wall(4);
    const Handle<Unit> vaulter = zombie("撑杆僵尸", 9);
    EXPECT_NEAR(top_gait(vaulter), 3, 0.01f);
    ASSERT_TRUE(reaches(vaulter, "ty"));
    EXPECT_EQ(vaulter->判断_碰撞类型, 飞行);
    ASSERT_TRUE(reaches(vaulter, "attack_ty"));
    EXPECT_EQ(vaulter->判断_碰撞类型, 地面);
    EXPECT_EQ(vaulter->判断_当前目标, second);
    EXPECT_EQ(lost(first), 0);
}

TEST_F(TrickWalkerTest, ATallBlockerStopsEveryJumperFromEitherSide) {
    for (const char* kind : {"撑杆僵尸", "忍者僵尸"}) {
        for (int heading : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << kind << " heading " << heading);
            load("场景_沙盒_前院");
            game_manager().游戏属性_游戏速度 = 2;
            const Handle<Unit> blocker = wall(5);
            blocker->特性_跨越阻挡 = true;
            // Stands where a successful jump would land, so any damage to it betrays a jumper that
            // got across.
            const Handle<Unit> behind = wall(5 + heading);
            const Handle<Unit> jumper = zombie(kind, 5 - heading);
            jumper->判断_前进方向 = heading;
            run(4);
            // The wall's thickness of 0.2 plus a clearance of 0.5, measured on the side the jumper
            // came from.
            EXPECT_NEAR(jumper->x(), blocker->x() - heading * 0.7f, 0.001f);
            EXPECT_EQ(jumper->判断_碰撞类型, 地面);
            EXPECT_GT(lost(blocker), 0);
            EXPECT_EQ(lost(behind), 0);
        }
    }
}

TEST_F(TrickWalkerTest, TheLungerNeverLungesAtATallBlocker) {
    // Walking up, it strikes from where it stopped; set down within the clearance, its first strike puts it
    // back clear of the edge. Either way it stays put.
    for (const bool set_down_inside : {false, true}) {
        for (const float speed : {1.f, 2.f}) {
            for (const int heading : {-1, 1}) {
                SCOPED_TRACE(testing::Message() << "inside " << set_down_inside << ", speed " << speed
                                                << ", heading " << heading);
                load("场景_沙盒_前院");
                game_manager().游戏属性_游戏速度 = speed;
                const Handle<Unit> blocker = wall(5);
                blocker->特性_跨越阻挡 = true;
                const Handle<Unit> lunger = zombie("热狗小鬼", 5 - heading);
                lunger->判断_前进方向 = heading;
                if (set_down_inside)
                    lunger->object().set_position({blocker->x() - heading * 0.4f, lunger->y()});
                // Distance from the lunger to the blocker's near edge, positive on the approach
                // side for both headings. Set down 0.4 from the centre, it starts at 0.4 - 0.2 =
                // 0.2.
                const auto clearance = [&] {
                    return heading * (blocker->x() - heading * blocker->判断_厚度 - lunger->x());
                };
                // The first strike starts a lunge.
                ASSERT_TRUE(run_until([&] { return lost(blocker) > 0; }, 10));
                run_frames();
                const float held = lunger->x();
                if (set_down_inside) {
                    EXPECT_NEAR(clearance(), 0.5f, 0.001f);
                } else {
                    EXPECT_GT(clearance(), 0.5f);
                }
                for (int frame = 0; frame < 240; ++frame) {
                    run_frames();
                    // Exact equality on purpose: even a tiny creep per frame would in time carry
                    // it into the blocker.
                    ASSERT_EQ(lunger->x(), held) << "frame " << frame;
                }
                // A single strike costs 10, so more proves that it keeps attacking while held in
                // place.
                EXPECT_GT(lost(blocker), 10);
            }
        }
    }
}

TEST_F(TrickWalkerTest, NoLungeIsFastEnoughToSlipThroughATallBlocker) {
    game_manager().游戏属性_游戏速度 = 2;
    const Handle<Unit> blocker = wall(5);
    blocker->特性_跨越阻挡 = true;
    const Handle<Unit> lunger = zombie("热狗小鬼", 6);
    lunger->状态_吃了宅宅萝卜 = 1;  // doubles its pace
    run(4);
    EXPECT_GT(lost(blocker), 0);
    // It comes from the right, so staying above the far edge means it never got through, even at
    // double game speed and double pace.
    EXPECT_GT(lunger->x(), blocker->x() - blocker->判断_厚度);
}

TEST_F(TrickWalkerTest, ThicknessGivesTheLeaperNoSlackEitherWay) {
    const struct {
        // Ahead is how far the leaper still has to go to the plant's centre. Adding thickness
        // would turn -0.1 into 0.4 and 0.2 into -0.3, reversing both answers.
        float ahead, thickness;
        bool taken;
    } cases[] = {{-0.1f, 0.5f, false}, {0.2f, -0.5f, true}};
    const Handle<Unit> plant = wall(5);
    const Handle<Unit> leaper = zombie("忍者僵尸", 7);
    run_frames(2);
    for (const auto& [ahead, thickness, taken] : cases) {
        plant->判断_厚度 = thickness;
        leaper->object().set_position({plant->x() + ahead, leaper->y()});
        EXPECT_EQ(leaper->object().get<UnitBehaviour>()->判断_目标判断(*plant), taken) << thickness;
    }
}

TEST_F(TrickWalkerTest, TheLeaperRunsHiddenOverObstaclesUntilItStrikes) {
    const Handle<Unit> obstacle = wall(4);
    const Handle<Unit> soft = wall(2);
    // Obstacles are leapt over; this one is not an obstacle, so the run ends in a strike here.
    soft->判断_障碍物 = false;
    const Handle<Unit> leaper = zombie("忍者僵尸", 9);
    run_frames();
    hit(leaper, 1);
    EXPECT_EQ(leaper->状态机_状态, "run");
    EXPECT_EQ(count("smoke_cloud"), 1);
    ASSERT_TRUE(reaches(leaper, "jump"));
    ASSERT_TRUE(reaches(leaper, "run"));
    EXPECT_LT(leaper->x(), obstacle->x());

    ASSERT_TRUE(run_until([&] { return lost(soft) > 0; }, 5));
    EXPECT_EQ(lost(soft), 10);
    EXPECT_EQ(lost(obstacle), 0);
    soft->生命值_当前值 = 0;
    ASSERT_TRUE(reaches(leaper, "walk"));
    hit(leaper, 1);
    EXPECT_EQ(leaper->状态_忍者隐身, 0) << "it has only one smoke bomb";
}

TEST_F(TrickWalkerTest, TheTunnellerComesUpAtTheBaselineAndBitesFromBehind) {
    const Handle<Unit> plant = wall(2);
    const Handle<Unit> digger = zombie("矿工僵尸", 5);
    ASSERT_TRUE(reaches(digger, "ct"));
    EXPECT_EQ(digger->x(), game_manager().地图左底线);
    // It passed beneath the plant on its way to the baseline without touching it.
    EXPECT_EQ(lost(plant), 0);
    ASSERT_TRUE(reaches(digger, "attack"));
    EXPECT_LT(digger->x(), plant->x());
}

TEST_F(TrickWalkerTest, TheTunnellerSurfacesEarlyWhenHeldOrMortallyHurt) {
    const Handle<Unit> held = zombie("矿工僵尸", 9);
    const Handle<Unit> wounded = zombie("矿工僵尸", 9);
    wounded->生命值_当前值 = 101;
    run(0.5f);
    EXPECT_EQ(wounded->生命值_临界状态, 0);

    held->状态_无法移动 = true;
    wounded->生命值_当前值 = 100;
    run_frames(2);
    EXPECT_EQ(held->状态机_状态, "ct");
    EXPECT_EQ(held->判断_碰撞类型, 地面);
    // It surfaced short of the baseline, so it still faces the way it was going.
    EXPECT_EQ(held->判断_前进方向, -1);
    EXPECT_EQ(wounded->判断_碰撞类型, 地底);
    // The single sound belongs to the held digger; the wounded one is still underground after
    // these two frames.
    EXPECT_EQ(times_played("emerge"), 1);
    EXPECT_TRUE(run_until([&] { return !wounded; }, 10));
}

TEST_F(TrickWalkerTest, TheFloaterRisesOverAPlantAndSinksAgain) {
    const Handle<Unit> plant = wall(5);
    const Handle<Unit> floater = zombie("气球僵尸", 6);
    // Height is read just past the plant's centre, while the floater is still at the top of its
    // rise.
    ASSERT_TRUE(run_until([&] { return floater->x() < plant->x(); }, 10));
    EXPECT_EQ(floater->判断_高度, 3);
    EXPECT_EQ(floater->判断_碰撞类型, 飞行);
    run(3);
    EXPECT_EQ(floater->判断_高度, 0.75f);
    EXPECT_EQ(floater->判断_碰撞类型, 低空);
    EXPECT_EQ(lost(plant), 0);
}

TEST_F(TrickWalkerTest, OnlyPiercingBringsTheFloaterDownAndAPauseHoldsItsFall) {
    wall(5);
    const Handle<Unit> floater = zombie("气球僵尸", 6);
    hit(floater, 400, 钝伤);
    run(0.5f);
    EXPECT_EQ(times_played("balloon_pop"), 0);

    // Two hits of 400 leave 200 of its 1000 health, above the critical 100, so it can still land
    // and attack.
    hit(floater, 400, 刺穿);
    run_frames(5);
    EXPECT_EQ(times_played("balloon_pop"), 3);
    const float height = floater->判断_高度;
    // Frames go on at game speed 0, so a fall that ignored the game speed would change the height.
    game_manager().游戏属性_游戏速度 = 0;
    run(1);
    EXPECT_EQ(floater->判断_高度, height);

    game_manager().游戏属性_游戏速度 = 1;
    ASSERT_TRUE(reaches(floater, "attack_jp"));
    EXPECT_EQ(floater->判断_碰撞类型, 地面);
    hit(floater, 1000);
    EXPECT_TRUE(reaches(floater, "death_jp", 0.1f));
    EXPECT_TRUE(run_until([&] { return !floater; }, 5));
}

TEST_F(TrickWalkerTest, TheLungerRamsTwoPlantsDeepAndEndsPastTheFirst) {
    const Handle<Unit> plants[] = {wall(5), wall(4), wall(3)};
    const Handle<Unit> lunger = zombie("热狗小鬼", 6);
    ASSERT_TRUE(reaches(lunger, "attack"));
    const float from = lunger->x();
    ASSERT_TRUE(reaches(lunger, "stand"));
    // The lunge covers one column. Starting about 1.4 before the first plant, it ends about 1.1
    // beyond it, with the second just in reach and the third far out of it.
    EXPECT_NEAR(from - lunger->x(), 2.5f, 0.01f);
    EXPECT_EQ(lost(plants[0]), 10);
    EXPECT_EQ(lost(plants[1]), 10);
    EXPECT_EQ(lost(plants[2]), 0);
}

TEST_F(TrickWalkerTest, ALungeWhoseTargetHasGoneHurtsNobody) {
    const Handle<Unit> first = wall(5);
    const Handle<Unit> second = wall(4);
    const Handle<Unit> lunger = zombie("热狗小鬼", 6);
    ASSERT_TRUE(reaches(lunger, "attack"));
    // Removed after the lunge has begun; the whole strike lapses, sparing even the second plant,
    // which would otherwise lose 10.
    first->object().destroy();
    ASSERT_TRUE(reaches(lunger, "stand"));
    EXPECT_EQ(lost(second), 0);
}

}  // namespace
}  // namespace hedgerow
