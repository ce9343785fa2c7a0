/*
 * Checks units that strengthen their neighbours or weaken their enemies, and the knight that
 * profits from flowers around it. `giver` puts the acting unit in row 3, column 5 with a fixed
 * reach and rhythm, while `ally` and `enemy` set up passive targets around it. Effects are read
 * from the status timers of those targets, from their health, and from the number of markers and
 * sounds. Where something must not happen, the tests watch over a span of time instead of looking
 * once at the end.
 */
#include "platform/ui/widgets.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class AurasAndKnights : public LawnTest {
protected:
    /// Charged, in the middle of row 3, reaching one cell and acting once a second.
    Handle<Unit> giver(std::string_view kind) {
        const Handle<Unit> unit = place(kind, 3, 5);
        unit->攻击_范围 = 2.8f;
        unit->攻击_间隔 = unit->攻击_间隔上限 = 1;
        return unit;
    }

    Handle<Unit> ally(int row, int column) { return place("Obj_向日葵", row, column); }

    /// It neither walks nor bites.
    Handle<Unit> enemy(int row, int column) {
        const Handle<Unit> walker = place("Obj_普通僵尸", row, column);
        walker->状态_无法移动 = walker->状态_无法攻击 = true;
        walker->生命值_上限值 = walker->生命值_当前值 = 1000;
        return walker;
    }
};

TEST_F(AurasAndKnights, EachAuraReachesItsOwnCircle) {
    // The others stand behind, ahead, two cells ahead, and ahead in the next row.
    constexpr std::pair<int, int> places[] = {{3, 4}, {3, 6}, {3, 7}, {2, 6}};
    // `reached` follows the order of `places`. For the third kind from the front of the enemy's
    // view, "Obj_毒樟木", just the second entry is true: the cell directly ahead.
    const struct {
        const char* kind;
        float Unit::*timer;
        bool for_allies;
        bool reached[4];
    } cases[] = {
        {"Obj_天使棉", &Unit::状态_天使棉BUFF, true, {true, true, false, false}},
        {"Obj_蝴蝶兰", &Unit::状态_蝴蝶兰加速, true, {true, true, false, true}},
        {"Obj_全息花圈", &Unit::状态_全息花圈, true, {true, true, false, false}},
        {"Obj_毒樟木", &Unit::状态_毒樟木毒素, false, {false, true, false, false}},
        {"Obj_油糊地衣", &Unit::状态_油糊地衣油糊, false, {true, true, false, false}},
    };
    for (const auto& [kind, timer, for_allies, reached] : cases) {
        SCOPED_TRACE(kind);
        // A fresh scene for each kind keeps the timers and units of the previous one out of the
        // result.
        load("场景_沙盒_前院");
        const Unit& plant = *giver(kind);
        std::vector<Unit*> allies, enemies;
        for (const auto& [row, column] : places) {
            allies.push_back(ally(row, column));
            enemies.push_back(enemy(row, column));
        }
        run(1.5f);
        EXPECT_EQ(plant.*timer, 0);
        for (std::size_t i = 0; i < allies.size(); ++i) {
            // An ally and an enemy share each place, so every reached cell also shows that the
            // other side was passed over.
            EXPECT_EQ(allies[i]->*timer > 0, reached[i] && for_allies) << i;
            EXPECT_EQ(enemies[i]->*timer > 0, reached[i] && !for_allies) << i;
        }
    }
}

TEST_F(AurasAndKnights, TheCottonHealsNoFurtherThanFullAndMarksOnce) {
    giver("Obj_天使棉");
    const Handle<Unit> hurt = ally(3, 4);
    hurt->生命值_上限值 = 500;
    hurt->生命值_当前值 = 100;
    ASSERT_TRUE(run_until([&] { return hurt->生命值_当前值 > 100; }, 2));
    EXPECT_EQ(hurt->生命值_当前值, 400);
    run(5);
    EXPECT_EQ(hurt->生命值_当前值, 500);
    // The first dose takes the health from 100 to 400, and the second stops at 500 instead of 700.
    // The remaining seconds add no sound, so a unit in full health is not treated again.
    EXPECT_EQ(times_played("heal"), 2);
    EXPECT_EQ(count("cotton_marker"), 1);
    EXPECT_EQ(count("healing"), 0);
}

TEST_F(AurasAndKnights, PoisonAndOilPassOverTheImmuneAndMarkNoGhost) {
    giver("Obj_毒樟木");
    giver("Obj_油糊地衣");
    const Handle<Unit> immune = enemy(3, 6);
    immune->判断_生物 = false;
    immune->特性_免疫黏糊 = true;
    enemy(3, 6)->特性_非实体单位 = true;
    // The wait must time out: a marker that appeared and vanished within the 2 s would be caught,
    // which a look at the end would miss.
    EXPECT_FALSE(run_until([] { return count("camphor_marker") + count("oil_marker") > 0; }, 2));
    // Shows that the givers did act, so the missing markers are not due to an idle attack.
    EXPECT_GT(times_played("spray"), 0);
    EXPECT_EQ(immune->状态_毒樟木毒素 + immune->状态_油糊地衣油糊, 0);
}

TEST_F(AurasAndKnights, HasteAndCloakAreRenewedBeforeTheyLapse) {
    for (const auto& [kind, timer] :
         {std::pair{"Obj_蝴蝶兰", &Unit::状态_蝴蝶兰加速}, {"Obj_全息花圈", &Unit::状态_全息花圈}}) {
        load("场景_沙盒_前院");
        giver(kind);
        const Unit& ward = *ally(3, 4);
        run(1.5f);
        // After the first dose the timer may not reach 0 at any moment of the 12 s, so a renewal
        // must always come before the old dose ends.
        EXPECT_FALSE(run_until([&] { return ward.*timer <= 0; }, 12)) << kind;
    }
}

TEST_F(AurasAndKnights, PatronsRaiseFightersOfAnyRowToAtMostLevelThree) {
    const Handle<Unit> knight = place("Obj_骑士向日葵", 1, 6), bystander = ally(3, 6);
    giver("Obj_公主向日葵");
    // This patron fights for the other side; the 2 expected below shows that it adds nothing to
    // the knight.
    place("Obj_公主向日葵", 5, 9, zombie_side);
    run(1.5f);
    EXPECT_EQ(knight->状态_公主向日葵状态, 2);
    EXPECT_EQ(bystander->状态_公主向日葵状态, 0);

    giver("Obj_公主向日葵");
    giver("Obj_公主向日葵");
    run(3);
    EXPECT_EQ(knight->状态_公主向日葵状态, 2) << "nobody is due for renewal yet";
    run(6);
    // Three friendly patrons are in play by now, yet the level stops at 3.
    EXPECT_EQ(knight->状态_公主向日葵状态, 3);
    EXPECT_EQ(count("favour_marker"), 1);
}

TEST_F(AurasAndKnights, APatronsDeathEnragesKnightsUnlessSheWasDugUp) {
    const Handle<Unit> knight = place("Obj_骑士向日葵", 1, 6);
    // The dug-up patron comes first, because rage set off by the other death could still be
    // running and would hide the difference.
    for (bool dug_up : {true, false}) {
        const Handle<Unit> patron = giver("Obj_公主向日葵");
        run(0.1f);
        patron->铲除 = dug_up;
        patron->生命值_当前值 = 0;
        run_frames();
        EXPECT_EQ(knight->状态_骑士狂暴 > 0, !dug_up);
    }
}

TEST_F(AurasAndKnights, TheKnightStrikesTheNearestHarderForEachFlowerBehindIt) {
    const Handle<Unit> knight = giver("Obj_骑士向日葵");
    knight->攻击_伤害值 = 40;
    for (const auto& [row, column] : {std::pair{3, 3}, {2, 5}, {3, 2}, {1, 4}, {4, 6}}) ally(row, column);
    const Handle<Unit> farther = enemy(3, 6), nearer = enemy(3, 6);
    // Both enemies were placed in the same cell; one step to the left makes this one the nearer.
    nearer->object().move_by({-1, 0});

    ASSERT_TRUE(run_until([&] { return nearer->生命值_当前值 < 1000; }, 2));
    // Two flowers are counted, as the number shows, and they raise the strike from 40 to 60.
    EXPECT_FLOAT_EQ(nearer->生命值_当前值, 1000 - 60);
    EXPECT_EQ(farther->生命值_当前值, 1000);
    const Object& number = *knight->object().find("number");
    EXPECT_EQ(number.get<Text>()->text, "2");

    knight->判断_前进方向 = -1;
    // After the turn, higher columns lie behind the knight. The small step puts the flower of its
    // own column clearly in front, which leaves the one in row 4, column 6 to be counted.
    knight->object().move_by({0.1f, 0});
    run(0.2f);
    EXPECT_EQ(number.get<Text>()->text, "1");
    // The axis stays positive although the knight has turned, so the digit is not shown mirrored.
    EXPECT_GT(number.to_world().x_axis.x, 0);
}

}  // namespace
}  // namespace hedgerow
