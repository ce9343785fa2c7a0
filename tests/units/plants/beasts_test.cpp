/*
 * Plays out short duels that pin down the special habits of single plants, from the raptors to the
 * dog with its den. `beast` sets up the plant and `dummy` its opponent; the tests then run the
 * battle until damage or a certain state appears and compare exact amounts. `gets_hurt` returns at
 * the first damage, so the amounts checked right after it belong to the opening strike. Some tests
 * load the back yard, where units stand on pads, and one goes through saving and restoring.
 */
#include <algorithm>

#include "battlefield/cards_and_grid.h"
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/saved_lawn.h"
#include "platform/animation/armature.h"
#include "platform/scene/world.h"
#include "units/plants/duel_test.h"

namespace hedgerow {
namespace {

class BeastTest : public DuelTest {
protected:
    static Handle<Unit> beast(std::string_view label, int row, int column, float range = 3) {
        return fighter(label, row, column, range);
    }

    // A unit that takes part in the battle should be listed once; units that change rows are the
    // ones that could be lost or entered twice.
    static auto listings(const Unit* unit) { return std::ranges::count(all_rows(), unit); }
    bool reaches(const Unit* unit, std::string_view state, float seconds = 3) {
        // The state is polled while the battle runs, so a state that lasts briefly is noticed as
        // well.
        return run_until([&] { return unit->状态机_状态 == state; }, seconds);
    }
    bool gets_hurt(const Unit* unit) {
        return run_until([&] { return lost(unit) > 0; }, 3);
    }
};

TEST_F(BeastTest, RaptorsCountTheirPackAndTurnOnAnEnemyBehind) {
    const Handle<Unit> seedling = beast("迅猛萝幼苗", 1, 3);
    beast("迅猛萝幼苗", 2, 4);
    beast("迅猛萝幼苗", 1, 5);
    const Handle<Unit> hunter = beast("迅猛萝猎手", 3, 3);
    run(0.5f);
    // The seedling does not count itself, and just one of the two others counts for it, while the
    // hunter counts all three.
    EXPECT_EQ(seedling->状态_迅猛萝幼苗BUFF, 1);
    EXPECT_EQ(hunter->状态_迅猛萝猎手BUFF, 3);

    const Handle<Unit> behind = dummy(3, 2);
    ASSERT_TRUE(gets_hurt(behind));
    EXPECT_FLOAT_EQ(lost(behind), 17.5f);
    EXPECT_EQ(hunter->判断_当前方向, -1);
    behind->object().destroy();
    // The frames give the destroyed enemy time to disappear, after which the hunter must face
    // forward again by itself.
    run_frames(2);
    EXPECT_EQ(hunter->判断_当前方向, 1);
}

TEST_F(BeastTest, OnlyOneOfTwoFlowersSwallowsAZombieAndASilenceDoesNotJamIt) {
    const Handle<Unit> first = beast("大嘴花", 3, 3);
    const Handle<Unit> second = beast("大嘴花", 3, 3);
    const Handle<Unit> meal = dummy(3, 4);
    ASSERT_TRUE(run_until([&] { return !meal; }, 3));
    // A full charge is 100 and a swallow costs 16, so one eater leaves 184 in total; two would
    // leave 168.
    EXPECT_EQ(first->攻击_间隔 + second->攻击_间隔, 200 - 16);

    Unit* eater = first->攻击_间隔 < 100 ? first : second;
    // The silence falls while the flower is busy with its meal. The state "jj" must still last
    // beyond 15 s and then end within the next 3.
    eater->状态_无法攻击 = true;
    ASSERT_TRUE(reaches(eater, "jj"));
    run(15);
    EXPECT_EQ(eater->状态机_状态, "jj");
    EXPECT_TRUE(reaches(eater, "stand"));
}

TEST_F(BeastTest, AFlowerKeepsBitingWhatIsTooBigToSwallow) {
    beast("大嘴花", 3, 3);
    const Handle<Unit> giant = dummy(3, 4);
    giant->判断_体型 = 3;
    EXPECT_TRUE(run_until([&] { return lost(giant) == 20; }, 4));
}

TEST_F(BeastTest, AMangosteenStrikesByNearnessAndBulkHalfThroughArmour) {
    // `half` is what the body and the door each lose. In the second row a strike of 25 is split
    // into 12.5 for either, which leaves the door at 487.5.
    const struct {
        int row, column, size;
        float half;
    } cases[] = {{1, 2, 1, 25}, {2, 3, 1, 12.5f}, {3, 4, 2, 10}, {4, 2, 3, 75}};
    for (const auto& each : cases) {
        const Handle<Unit> flower = beast("山竹花", each.row, 1, 10);
        const Handle<Unit> enemy = dummy(each.row, each.column);
        enemy->判断_体型 = each.size;
        give_door(*enemy);
        ASSERT_TRUE(gets_hurt(enemy));
        EXPECT_EQ(lost(enemy), each.half);
        EXPECT_EQ(enemy->防具_当前值, 500 - each.half);
        enemy->object().destroy();
        // The flower must pass through "sq" and come back to "stand"; `&&` makes the two waits run
        // in that order.
        EXPECT_TRUE(reaches(flower, "sq") && reaches(flower, "stand"));
    }
}

TEST_F(BeastTest, TigerGrassRakesThreeRowsWithoutRechargingAndShowsOffToFemales) {
    const Handle<Unit> tiger = beast("野虎草", 2, 3, 6);
    const Handle<Unit> shielded = dummy(1, 4), beside = dummy(3, 4), far = dummy(4, 3), behind = dummy(2, 2);
    give_door(*shielded);
    ASSERT_TRUE(run_until([&] { return lost(beside) == 20; }, 4));
    EXPECT_EQ(lost(shielded), 20);
    // Body and door both lose the full 20, unlike the split strike of the mangosteen.
    EXPECT_EQ(shielded->防具_当前值, 480);
    EXPECT_EQ(lost(far) + lost(behind), 0);

    const auto buff_with = [&](int row, bool female) {
        const Handle<Unit> neighbour = place("Obj_坚果墙", row, 2);
        neighbour->判断_雌性 = female;
        neighbour->判断_雄性 = !female;
        run(0.3f);
        return tiger->状态_野虎草BUFF;
    };
    EXPECT_EQ(buff_with(1, true), 1);
    // The female from the first call is still standing in row 1, so the tiger now has a female and
    // a male beside it, and the male brings the buff down to 0.
    EXPECT_EQ(buff_with(3, false), 0);
}

TEST_F(BeastTest, SnakeGrassFleesThenShedsHeadsThenDies) {
    const Handle<Unit> snake = beast("蛇草", 3, 3);
    snake->状态_蛇草头 = 2;
    // Occupies column 1, so that after one retreat from column 3 to column 2 the snake has no cell
    // left to flee to.
    place("Obj_坚果墙", 3, 1);
    const Handle<Unit> enemy = dummy(3, 4);
    ASSERT_TRUE(gets_hurt(enemy));
    EXPECT_EQ(lost(enemy), 40);
    EXPECT_EQ(snake->Data_Arm->display_index("头部1"), 0);

    hit(snake, plenty);
    EXPECT_EQ(snake->x(), cell_centre(3, 2).x);
    EXPECT_EQ(snake->状态_蛇草头, 2);
    // The second blow waits until the retreat is over and the snake stands again.
    EXPECT_TRUE(reaches(snake, "stand"));
    hit(snake, plenty);
    // With the way back blocked, this blow costs a head instead of the life: health returns to 300
    // and the picture of "头部1" is switched off, index -1.
    EXPECT_EQ(snake->生命值_当前值, 300);
    EXPECT_EQ(snake->Data_Arm->display_index("头部1"), -1);
    hit(snake, plenty);
    run_frames();
    EXPECT_FALSE(snake);
}

TEST_F(BeastTest, ABiteDoesNotSaveSnakeGrassFromTheShovel) {
    const Handle<Unit> snake = beast("蛇草", 3, 3);
    run_frames();
    snake->铲除 = true;
    snake->生命值_当前值 = 0;
    // This bite arrives after the shovel has emptied the health but before the next frame removes
    // the plant, and must not set off the escape.
    hit(snake, 1);
    run_frames();
    EXPECT_FALSE(snake);
}

TEST_F(BeastTest, SnakeGrassChangesPadsAndDrownsWithoutOne) {
    load("场景_沙盒_后院");
    const Handle<Unit> rear = place("Obj_睡莲", 3, 2), front = place("Obj_睡莲", 3, 3);
    const Handle<Unit> snake = beast("蛇草", 3, 3);
    run(0.2f);
    hit(snake, plenty);
    // The pad left behind must no longer list the snake as its load, or destroying it next could
    // affect a plant that has moved away.
    EXPECT_TRUE(front->承载单位.empty());
    front->object().destroy();
    run(0.2f);
    ASSERT_TRUE(snake);
    EXPECT_EQ(snake->判断_高度, rear->判断_身高);
    // Neither neighbouring cell holds a pad any more, so this time the snake cannot escape.
    hit(snake, plenty);
    run(0.2f);
    EXPECT_FALSE(snake);
}

TEST_F(BeastTest, ACarrotCripplesCountsItsColumnAndDefendsAtATap) {
    const Handle<Unit> carrot = beast("胡萝卜角龙", 3, 3);
    beast("胡萝卜角龙", 5, 3);
    beast("胡萝卜角龙", 1, 4);
    run_frames();
    tap(3, 3);
    const Handle<Unit> enemy = dummy(3, 4);
    run(2);
    // Of the two others, the one in row 5 shares column 3 and counts; the one in column 4 does
    // not.
    EXPECT_EQ(carrot->状态_胡萝卜角龙BUFF, 1);
    EXPECT_TRUE(carrot->特性_免疫碾压秒杀);
    EXPECT_EQ(lost(enemy), 0);

    // The first tap put the carrot on the defensive, in which it did no harm for 2 s. The second
    // tap ends that, and the attack follows.
    tap(3, 3);
    ASSERT_TRUE(gets_hurt(enemy));
    EXPECT_EQ(carrot->状态_胡萝卜角龙防御, 0);
    EXPECT_GT(enemy->状态_伤残, 4.9f);
    EXPECT_EQ(find("TX_伤残Buff").size(), 1u);
}

TEST_F(BeastTest, TheTapThatPlaysACardIsNoTapOnTheUnitUnderIt) {
    const Handle<Unit> carrot = beast("胡萝卜角龙", 3, 3);
    run_frames();
    // The card is made free and ready and stacking is allowed, so that it can be played on the
    // occupied cell.
    Data_卡槽& card = *all<Data_卡槽>().front();
    card.资源_单位 = &world().template_named("Obj_向日葵");
    card.资源_价格 = 0;
    card.绿卡 = true;
    level_ui().全局_当前选择卡槽 = &card;
    level_ui().沙盒模式 = false;
    level_ui().沙盒数据_植物叠加 = true;
    tap(3, 3);
    // An empty selection proves that the tap did play the card; without this, an ignored tap would
    // pass the check below.
    ASSERT_FALSE(level_ui().全局_当前选择卡槽);
    EXPECT_EQ(carrot->状态机_状态, "stand");
}

TEST_F(BeastTest, AStingPoisonsTheLivingUntilItsHitsRunOutOrABlockerStopsIt) {
    beast("毒蝎草", 1, 1, 20);
    beast("毒蝎草", 2, 1, 20);
    const Handle<Unit> first = dummy(1, 4), machine = dummy(1, 5), third = dummy(1, 6), fourth = dummy(1, 7);
    const Handle<Unit> blocker = dummy(2, 4), sheltered = dummy(2, 5);
    machine->判断_生物 = false;
    blocker->特性_穿透抵挡 = true;
    run(3);
    // In row 1 the sting wounds three and is used up before the fourth. In row 2 the blocker is
    // hurt but shields the one behind it.
    for (const Unit* struck : {first, machine, third, blocker}) EXPECT_EQ(lost(struck), 10);
    EXPECT_EQ(lost(fourth) + lost(sheltered), 0);
    EXPECT_EQ(machine->状态_毒蝎草毒素 + blocker->状态_毒蝎草毒素, 0);
    // The two marks belong to the first and the third dummy; the machine and the blocker were hurt
    // but not poisoned.
    EXPECT_EQ(find("TX_毒蝎草Buff").size(), 2u);
    EXPECT_EQ(count("poison_sting"), 0);
}

TEST_F(BeastTest, AScorpionLashesEveryNearEnemyAndKeepsHalfItsCharge) {
    const Handle<Unit> scorpion = beast("毒蝎草", 3, 1, 20);
    const Handle<Unit> near = dummy(3, 2), twin = dummy(3, 2), far = dummy(3, 3);
    ASSERT_TRUE(gets_hurt(near));
    // Half of a full charge of 100 remains; the tolerance covers what is regained before the
    // check.
    EXPECT_NEAR(scorpion->攻击_间隔, 50, 0.2f);
    EXPECT_GT(twin->状态_毒蝎草毒素, 0);
    run(1);
    EXPECT_EQ(lost(far), 0);
}

TEST_F(BeastTest, AScorpionShootsWhatStandsJustFourAwayAndLashesWhatStandsNearer) {
    // The distance is measured to the enemy's edge, with its thickness of 0.5 taken off: 4.5
    // leaves exactly 4 and draws a shot, 4.4 leaves 3.9 and draws the lash.
    for (const auto& [away, attack] : {std::pair{4.5f, "attack"}, {4.4f, "attack_jz"}}) {
        load("场景_沙盒_前院");
        const Handle<Unit> scorpion = beast("毒蝎草", 3, 1, 20);
        const Handle<Unit> enemy = dummy(3, 4);
        enemy->判断_厚度 = 0.5f;
        enemy->object().set_position(scorpion->position() + Vec2{away, 0});
        EXPECT_TRUE(reaches(scorpion, attack)) << away;
    }
}

TEST_F(BeastTest, ABlowerBurnsBothWaysThroughShieldsAndThaws) {
    const Handle<Unit> blower = beast("鼓风草", 3, 3);
    const Handle<Unit> ahead = dummy(3, 4), behind = dummy(3, 2), beside = dummy(2, 3);
    give_door(*ahead);
    status(blower, "冰冻", 30);
    ASSERT_TRUE(gets_hurt(behind));
    EXPECT_EQ(lost(ahead), 10);
    EXPECT_EQ(ahead->防具_当前值, 490);
    EXPECT_EQ(lost(beside), 0);
    // The freeze was set to 30, far more than the few seconds of the test, so its end comes from
    // the blower's own fire.
    EXPECT_EQ(blower->状态_冰冻, 0);
}

TEST_F(BeastTest, ASeedPuffStopsAllButBossesAndMustRegrow) {
    const Handle<Unit> puff = beast("蒲公英", 3, 3, 4.8f);
    const Handle<Unit> boss = dummy(2, 3), fringe = dummy(3, 1);
    boss->判断_Boss = true;
    ASSERT_TRUE(gets_hurt(boss));
    // The boss takes the damage but not the pollen, while the dummy two columns back receives it
    // for about 4 s.
    EXPECT_EQ(boss->状态_蒲公英花粉, 0);
    EXPECT_GT(fringe->状态_蒲公英花粉, 3.9f);
    run(3);
    EXPECT_EQ(puff->状态机_状态, "stand_tz");
    // The puff stayed bare for 3 s without charge. Filling the charge by hand must lead first to
    // "sz" and then to an attack.
    puff->攻击_间隔 = 100;
    EXPECT_TRUE(reaches(puff, "sz") && reaches(puff, "attack"));
}

TEST_F(BeastTest, ADogVisitsBothSideRowsAndComesHomeAtAnySpeed) {
    for (float speed : {1.0f, 2.0f, 30.0f}) {
        game_manager().游戏属性_游戏速度 = speed;
        const Handle<Unit> dog = beast("玉米狗", 3, 3);
        dog->攻击_间隔上限 = 1;
        const Vec2 home = dog->position();
        // Both dummies stand there from the start, because the braced list is built before the
        // loop. Removing the first once it is hurt leaves the dog the other row to visit.
        for (const Handle<Unit>& enemy : {dummy(4, 4), dummy(2, 4)}) {
            ASSERT_TRUE(gets_hurt(enemy)) << speed;
            EXPECT_EQ(dog->判断_行, enemy->判断_行);
            enemy->object().destroy();
        }
        run(2);
        // The comparison is exact: the dog must end on its starting point and not merely near it,
        // even at speed 30.
        EXPECT_EQ(dog->position(), home);
        EXPECT_EQ(dog->判断_行, 3);
        EXPECT_EQ(listings(dog), 1);
        dog->object().destroy();
        run_frames(2);
        EXPECT_EQ(count("Obj_玉米狗窝"), 0);
    }
}

TEST_F(BeastTest, ADogThatJumpsOnTheSpotIsListedAgainAndGoesWithItsDen) {
    // The enemy is in reach along the row, but not in a straight line.
    const Handle<Unit> dog = beast("玉米狗", 3, 3, 2.21f);
    const Handle<Unit> enemy = dummy(2, 4);
    run(4);
    enemy->object().destroy();
    run(3);
    EXPECT_EQ(dog->判断_行, 3);
    EXPECT_EQ(listings(dog), 1);

    // The den is killed here and the dog must go with it, the reverse of the test above, where the
    // den goes with the dog.
    hit(named("Obj_玉米狗窝").front()->get<Unit>(), 1e6f);
    run_frames();
    EXPECT_FALSE(dog);
}

TEST_F(BeastTest, ADogSavedAshoreIsRestoredOnItsPadWithOneDen) {
    load("场景_沙盒_后院");
    place("Obj_睡莲", 3, 3);
    beast("玉米狗", 3, 3);
    const Handle<Unit> enemy = dummy(2, 4);
    ASSERT_TRUE(gets_hurt(enemy));
    enemy->object().destroy();
    // The dog is in the dummy's row when it bites, so the save catches it away from its pad in row
    // 3.
    save_lawn();
    load("场景_沙盒_后院");
    restore_lawn();
    run(1);
    ASSERT_EQ(count("Obj_玉米狗"), 1);
    EXPECT_EQ(named("Obj_玉米狗").front()->get<Unit>()->判断_行, 3);
    // One den means that the restored dog and the saved den do not add up to two.
    EXPECT_EQ(count("Obj_玉米狗窝"), 1);
}

}  // namespace
}  // namespace hedgerow
