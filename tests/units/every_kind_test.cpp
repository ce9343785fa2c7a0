/*
 * Runs every unit template found in the plant and zombie folders through the same ordeal: battle,
 * saving, reloading and death. `kinds_in` turns the content library into test parameters, and
 * `EveryKindTest` holds the steps that both groups share. The two derived fixtures differ in how
 * they bring the unit onto the lawn and in what it meets there. While a battle runs, `fight`
 * inspects the units after every frame, so a unit that gets stuck or is listed twice fails the
 * test at that moment.
 */
#include <algorithm>
#include <map>

#include "battlefield/saved_lawn.h"
#include "battlefield/targeting.h"
#include "platform/animation/armature.h"
#include "platform/ui/widgets.h"
#include "support/level_test.h"

namespace hedgerow {
namespace {

/// The label of every unit template whose file lies in that folder of the content.
std::vector<std::string> kinds_in(std::string_view folder) {
    std::vector<std::string> labels;
    for (const auto& [name, definition] : game_library().definitions()) {
        // `substr(4)` drops the four bytes of "Obj_", so "Obj_豌豆射手" gives "豌豆射手"; `path` puts the
        // prefix back.
        if (name.starts_with("Obj_") && definition.file.starts_with(folder)) labels.push_back(name.substr(4));
    }
    return labels;
}

/// Takes one kind through what any unit must survive, in the back yard's sandbox at night.
class EveryKindTest : public LevelTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr int land_row = 5;
    static constexpr int water_row = 3;

    EveryKindTest() {
        own_every_plant();
        clear_lawn();
    }

    void clear_lawn() {
        load("场景_沙盒_后院");
        level_ui().沙盒数据栏_白天->on = false;
        run_frames();
    }

    static const std::string& label() { return GetParam(); }
    static std::string path() { return "Obj_" + label(); }

    // Units are looked up afresh by object name at each call, so copies restored from a save are
    // found although they are new objects.
    static std::vector<Unit*> of_the_kind() {
        std::vector<Unit*> units = all<Unit>();
        std::erase_if(units, [](const Unit* unit) { return unit->object().name() != path(); });
        return units;
    }

    /// Runs the battle, and fails when a unit is listed twice, stays out of the rows or holds a last pose.
    void fight(int seconds) {
        constexpr int longest_hold = 30 * 60;  // The magic spikes lie dormant for 25 s.
        // At 60 frames a second, 45 s are 2700 checks. A failed ASSERT leaves this method but not
        // the test that called it, which goes on with its next step.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            run_frames();
            const std::vector<Unit*> listed = all_rows();
            for (Unit* unit : game_manager().Obj总单位集) {
                if (!unit) continue;
                int& held = frames_held(*unit);
                // Counts consecutive frames spent outside the rows or in an animation that does
                // not loop. One frame without either puts it back to 0, and so does a frame event
                // through the callback set in `frames_held`.
                held = unit->判断_行 == 0 || plays_once(*unit) ? held + 1 : 0;
                ASSERT_LT(held, longest_hold) << unit->标签 << " is stuck in " << unit->状态机_状态;
                // A count of 0 is allowed, since a unit may be out of the rows for a while; 2
                // would mean that it was entered twice.
                ASSERT_LE(std::ranges::count(listed, unit), 1) << unit->标签;
            }
        }
    }

    void expect_it_to_die() {
        const auto gone_or_dormant = [] {
            const std::vector<Unit*> units = of_the_kind();
            // The condition is evaluated again and again, so health is set to 0 each time, also
            // for units of the kind that appear later or have recovered. With none left, `all_of`
            // over the empty list is true, which ends the wait.
            for (Unit* unit : units) unit->生命值_当前值 = 0;
            return std::ranges::all_of(units, [](const Unit* unit) { return unit->状态_荆棘魔地刺休眠 > 0; });
        };
        EXPECT_TRUE(run_until(gone_or_dormant, 30));
    }

    void expect_it_to_come_back_from_the_save() {
        // Numbers are compared and not handles, because `clear_lawn` loads the scene anew in
        // between. Units without a body and those already spent or doomed are left out on both
        // sides of the comparison.
        const auto kept = [] {
            return std::ranges::count_if(of_the_kind(), [](const Unit* unit) {
                return !unit->特性_非实体单位 && !unit->spent && !unit->object().doomed();
            });
        };
        const auto saved = kept();
        save_lawn();
        clear_lawn();
        restore_lawn();
        run_frames(2);
        EXPECT_EQ(kept(), saved);
    }

private:
    /// The unit's counter, which every frame event of its figure puts back to 0.
    int& frames_held(const Unit& unit) {
        // The callback below keeps a reference to the counter. That works because a `std::map`
        // does not move its entries when others are added; a container that does would leave the
        // reference dangling.
        const auto [entry, is_new] = frames_held_.try_emplace(unit.object().id());
        int& held = entry->second;
        // `is_new` makes sure that each unit gets a single callback, however many frames ask for
        // its counter.
        if (is_new && unit.Data_Arm) unit.Data_Arm->on_event([&held](std::string_view) { held = 0; });
        return held;
    }

    static bool plays_once(const Unit& unit) {
        const Armature* armature = unit.Data_Arm;
        const Animation* playing =
            armature ? armature->figure->find_animation(armature->animation()) : nullptr;
        // Without a figure, or with an animation the figure does not know, the unit counts as not
        // holding a pose.
        return playing && !playing->loops;
    }

    std::map<int, int> frames_held_;
};

class EveryPlantSlow : public EveryKindTest {
protected:
    /// By its card where it has one; stacking lets upgrades and beans go anywhere.
    void plant() {
        if (!world().find_template("卡槽_" + label())) {
            place(path(), land_row, 4);
            return run_frames();
        }
        level_ui().沙盒数据栏_植物叠加->on = true;
        tap("卡槽_" + label());
        tap(land_row, 4);
        ASSERT_FALSE(of_the_kind().empty());
    }

    static void send_walkers() {
        // These three have their damage cut to 2, while the tougher one in the next row keeps its
        // own.
        for (int column : {5, 7, 9}) place("Obj_普通僵尸", land_row, column)->攻击_伤害值 = 2;
        place("Obj_铁桶僵尸", land_row + 1, 6);
    }
};

TEST_P(EveryPlantSlow, FightsIsReloadedAndDies) {
    plant();
    place("Obj_豌豆射手", land_row, 3);
    send_walkers();
    fight(45);
    expect_it_to_come_back_from_the_save();
    send_walkers();
    fight(35);
    expect_it_to_die();
}

TEST_P(EveryPlantSlow, YieldsToTheShovelOrLeavesByItself) {
    if (pattern<Unit>(path()).特性_非实体单位) return;
    plant();
    const Handle<Unit> unit = of_the_kind().at(0);
    // Kinds that cannot be dug up, that move about or that occupy no cell have nothing to show
    // here, so the test ends early without failing.
    if (unit->特性_不能被铲掉 || unit->判断_移动型单位 || !unit->判断_占据格子) return;
    tap("铲子");
    tap(land_row, 4);
    // The handle turns empty once the unit is gone, whether the shovel took it or it left on its
    // own.
    EXPECT_TRUE(run_until([&] { return !unit; }, 15));
}

INSTANTIATE_TEST_SUITE_P(, EveryPlantSlow, testing::ValuesIn(kinds_in("plants/")));

class EveryZombieSlow : public EveryKindTest {
protected:
    // Close to a million a float moves in steps of 0.0625, so a bite of 0.1 still brings the wall
    // below this value.
    static constexpr float sturdy = 1e6f;

    struct Lane {
        Handle<Unit> wall;
        Handle<Unit> zombie;
        float start;
    };

    /// A sturdy wall in each row where the kind can go, and one of the kind walking towards it from `column`.
    std::vector<Lane> send_against_walls(int wall_column, int column, float heading) {
        std::vector<Lane> lanes;
        for (int row : {land_row, water_row}) {
            if (row == water_row && !pattern<Unit>(path()).特性_可下水) continue;
            const Handle<Unit> wall = place("Obj_高坚果", row, wall_column);
            wall->生命值_上限值 = wall->生命值_当前值 = sturdy;
            // The wall's own kind may not belong in water, so it is allowed there explicitly for
            // the sake of the water row.
            wall->特性_可下水 = true;
            const Handle<Unit> zombie = place(path(), row, column);
            zombie->判断_前进方向 = heading;
            lanes.push_back({wall, zombie, zombie->x()});
        }
        return lanes;
    }

    /// Unless it is carried or stays put, it harms the wall or goes on past it.
    static void expect_each_to_get_there(const std::vector<Lane>& lanes) {
        const Unit& kind = pattern<Unit>(path());
        for (const Lane& lane : lanes) {
            // An emptied handle counts in the unit's favour: a vanished wall was harmed, and a
            // zombie that no longer exists is not blamed for standing still.
            const bool harmed = !lane.wall || lane.wall->生命值_当前值 < sturdy;
            const bool went_on = !lane.zombie || std::abs(lane.zombie->x() - lane.start) > 2;
            const bool still = kind.特性_非实体单位 || kind.移动_移动速度 == 0;
            EXPECT_TRUE(harmed || went_on || still) << "row " << (lane.wall ? lane.wall->判断_行 : 0);
        }
    }
};

TEST_P(EveryZombieSlow, MeetsAWallIsReloadedAndDies) {
    // The label comes from the template's name, so this ties the name to the label stored in the
    // unit.
    EXPECT_EQ(pattern<Unit>(path()).标签, label());
    const std::vector<Lane> lanes = send_against_walls(6, 9, -1);
    fight(45);
    expect_each_to_get_there(lanes);
    expect_it_to_come_back_from_the_save();
    fight(35);
    expect_it_to_die();
}

TEST_P(EveryZombieSlow, MeetsAWallTheOtherWayRound) {
    // The mirror image of the test above: three columns apart again, but walking towards higher
    // columns.
    const std::vector<Lane> lanes = send_against_walls(4, 1, 1);
    fight(45);
    expect_each_to_get_there(lanes);
}

TEST_P(EveryZombieSlow, StandsStillAndStopsBleedingWhilePaused) {
    place("Obj_高坚果", land_row, 6);
    const Handle<Unit> zombie = place(path(), land_row, 8);
    // Headless and bleeding, or failing where it has no critical health.
    zombie->生命值_当前值 =
        zombie->生命值_临界值 > 0 ? 0.9f * zombie->生命值_临界值 : 0.2f * zombie->生命值_上限值;
    run_frames(30);
    ASSERT_TRUE(zombie);
    game_manager().游戏属性_游戏速度 = 0;
    // One step at speed 0 comes before the snapshot, so that nothing still under way from the last
    // running frame counts as movement.
    run_frames();
    const Vec2 spot = zombie->position();
    const float lift = zombie->判断_高度, health = zombie->生命值_当前值;
    // The comparisons after this are exact, so even the slightest drift or loss of health during
    // the pause fails.
    run(3);
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->position(), spot);
    EXPECT_EQ(zombie->判断_高度, lift);
    EXPECT_EQ(zombie->生命值_当前值, health);
}

INSTANTIATE_TEST_SUITE_P(, EveryZombieSlow, testing::ValuesIn(kinds_in("zombies/")));

}  // namespace
}  // namespace hedgerow
