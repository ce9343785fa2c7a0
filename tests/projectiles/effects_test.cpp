/*
 * Checks that the effects of the battlefield appear, follow their units and vanish in time. The
 * tests walk through the loaded templates and pick the effects by their components, so a new
 * template is tested without being named here. Markers are tied to a unit and its status, one-shot
 * effects to their own animation, and the magnetic field holds units until it ends. Setting the
 * game speed to 0 shows which of them stop with the game.
 */
#include <algorithm>

#include "battlefield/game_manager.h"
#include "battlefield/plant_hooks.h"
#include "platform/graphics/drawable.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/world.h"
#include "projectiles/lane_change.h"
#include "projectiles/magnet_field.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class Effects : public LawnTest {
protected:
    /// A zombie that neither walks nor bites, and is not easily killed.
    static Handle<Unit> dummy(int column, int row = 3) {
        const Handle<Unit> unit = place("Obj_普通僵尸", row, column);
        unit->生命值_上限值 = unit->生命值_当前值 = 10000;
        unit->状态_无法移动 = unit->状态_无法攻击 = true;
        return unit;
    }

    static const Template& named_template(std::string_view name) { return world().template_named(name); }

    // A free unit is listed once over all the rows. 0 means that it was taken out, and 2 that it
    // was put back twice.
    static int times_listed(const Unit* unit) {
        return static_cast<int>(std::ranges::count(all_rows(), unit));
    }
};

TEST_F(Effects, EachMarkerHangsOverItsUnitWhileItsStatusRunsPausedOrNot) {
    struct Watch {
        std::string_view marker;
        const char* status;
    };
    // Pairs the class of a marker's effect with the status that keeps it up. A marker template
    // whose class is missing here fails the test, so a new kind of marker needs a line of its own.
    const Watch markers[] = {
        {"TX_Z护盾Buff", "Z护盾"},
        {"TX_伤残Buff", "伤残"},
        {"TX_公主向日葵Buff", "公主向日葵状态"},
        {"TX_国王菇Buff", "国王菇BUFF"},
        {"TX_天使棉Buff", "天使棉BUFF"},
        {"TX_恶魔坚果墙诅咒Buff", "恶魔坚果墙诅咒"},
        {"TX_毒樟木Buff", "毒樟木毒素"},
        {"TX_毒蝎草Buff", "毒蝎草毒素"},
        {"TX_油糊地衣油糊Buff", "油糊地衣油糊"},
        {"TX_狙击豌豆瞄准标志", "狙击豌豆瞄准标志"},
        {"TX_荆棘剑龙Buff", "荆棘剑龙BUFF"},
        {"TX_蝴蝶兰Buff", "蝴蝶兰加速"},
        {"TX_钢地刺Buff", "钢地刺BUFF"},
        {"TX_魔法柠檬Buff", "魔法柠檬BUFF"},
        {"TX_黑暗骑士守护Buff", "黑暗骑士守护"},
    };
    int tried = 0;
    for (const auto& [name, pattern] : world().templates()) {
        if (pattern.abstract() || !pattern.get<UnitFollower>()) continue;
        const std::string_view kind = pattern.get<TX_动画特效>()->class_name();
        const auto marker = std::ranges::find(markers, kind, &Watch::marker);
        ASSERT_NE(marker, std::end(markers)) << name;
        SCOPED_TRACE(name);
        ++tried;
        // A fresh scene for each template, so that no unit, status or pause is carried over from
        // the one before.
        load("场景_沙盒_前院");
        const Handle<Unit> unit = dummy(5);
        run_frames(1);
        // Sent first, as sending starts whatever waits to start.
        status(unit, marker->status, 3);
        const Handle<Object> sign = hang_marker(&pattern, *unit, 0.5f);
        run_frames(1);
        ASSERT_TRUE(sign);
        EXPECT_EQ(sign->position(), (unit->position() + Vec2{0, 0.5f}));

        // Lifted, it carries its marker up; paused, the status and the marker both stay, as a marker's
        // animation never ends it.
        unit->判断_高度 = 2;
        game_manager().游戏属性_游戏速度 = 0;
        // Longer than the 3 seconds of the status, so a status that ran on during the pause would
        // have taken its marker away.
        run(5);
        ASSERT_TRUE(sign);
        // A height of 2 and the 0.5 at which the marker hangs make 2.5 above the unit.
        EXPECT_NEAR(sign->position().y, unit->y() + 2.5f, 1e-4f);
        EXPECT_EQ(sign->find("figure")->get<SortingGroup>()->order, draw_order(sign->position().y, 1000));

        game_manager().游戏属性_游戏速度 = 1;
        // The status lasts 3 seconds of game time: at 2.9 the marker must still be there, and
        // after 0.15 more it must be gone.
        run(2.9f);
        EXPECT_TRUE(sign);
        run(0.15f);
        EXPECT_FALSE(sign);
    }
    // Guards against a loop that finds no markers and so passes without testing any.
    EXPECT_GE(tried, 13);
}

TEST_F(Effects, AMarkerLeavesWithItsUnitOrAtOnceWithoutOne) {
    int markers = 0;
    for (const auto& [name, pattern] : world().templates()) {
        if (pattern.abstract() || !pattern.get<UnitFollower>()) continue;
        SCOPED_TRACE(name);
        ++markers;
        // Hung on no unit, it has nothing to follow and must be gone after a single frame.
        const Handle<Object> lost = spawn(&pattern, {});
        run_frames(1);
        EXPECT_FALSE(lost);
    }
    EXPECT_GE(markers, 13);

    const Handle<Unit> unit = dummy(5);
    run_frames(1);
    // Ten seconds are far more than the test runs, so only the loss of the unit can end the
    // marker.
    status(unit, "恶魔坚果墙诅咒", 10);
    const Handle<Object> sign = hang_marker(&named_template("curse_marker"), *unit, 1);
    run_frames(1);
    unit->object().destroy();
    run_frames(2);
    EXPECT_FALSE(sign);
}

TEST_F(Effects, EveryOneShotEffectEndsItselfAndNoEffectHasABox) {
    for (const auto& [name, pattern] : world().templates()) {
        if (pattern.abstract()) continue;
        const bool effect = pattern.get<TX_动画特效>() || pattern.get<TX_大蒜换行>();
        // These two are effects as well but have neither of the components, so they are picked by
        // name.
        if (!effect && name != "glare" && name != "Bt_铲子") continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(pattern.get<BoxCollider>(), nullptr);
        // Followers end with their status, not by themselves, and so are left out here, as are
        // effects without an animation of this kind.
        if (!pattern.get<TX_动画特效>() || pattern.get<UnitFollower>()) continue;

        // The field lasts its animation at three quarters of the game speed.
        const float lasts = pattern.get<TX_磁暴红莓电磁>() ? 6 : 3;
        load("场景_沙盒_前院");
        const Handle<Object> shown = spawn(&pattern, cell_centre(3, 5));
        EXPECT_TRUE(run_until([&] { return !shown; }, lasts));
    }

    // The shovel's clip runs on engine time.
    game_manager().游戏属性_游戏速度 = 0;
    const Handle<Object> shovel = spawn(&named_template("Bt_铲子"), cell_centre(3, 5));
    EXPECT_TRUE(run_until([&] { return !shovel; }, 2));
}

TEST_F(Effects, AFieldSkipsTheGoneHoldsItsUnitsWhilePausedAndLetsThemGoForGood) {
    const Handle<Unit> gone = dummy(3), held = dummy(7, 2);
    run_frames(1);
    // Destroyed before the field gets it, so the field's list begins with an empty handle that it
    // has to pass over to reach the held unit.
    gone->object().destroy();
    run_frames(1);
    ASSERT_FALSE(gone);

    const Vec2 centre = cell_centre(3, 5) - Vec2{0, 0.8f};
    auto* field = spawn<TX_磁暴红莓电磁>(&named_template("magnet_field"), centre);
    field->Obj = {gone, held};
    const Handle<Object> lasting = &field->object();
    run_frames(1);
    // While it is held, the unit belongs to no row and is listed in none.
    EXPECT_EQ(held->判断_行, 0);
    EXPECT_EQ(times_listed(held), 0);

    game_manager().游戏属性_游戏速度 = 0;
    const Vec2 paused_at = held->position();
    // Longer than the 6 seconds within which the field must end below, so the pause has to stop
    // its time too.
    run(8);
    EXPECT_TRUE(lasting);
    EXPECT_EQ(held->position(), paused_at);

    game_manager().游戏属性_游戏速度 = 1;
    ASSERT_TRUE(run_until([&] { return !lasting; }, 6));
    run_frames(2);
    EXPECT_EQ(held->position(), centre);
    EXPECT_EQ(held->状态_电磁, 0);
    // The unit came from row 2 but is let go in the field's row, listed there once.
    EXPECT_EQ(held->判断_行, 3);
    EXPECT_EQ(times_listed(held), 1);
    // A field that still had a grip on the unit would pull it back to the centre within this half
    // second.
    held->object().move_by({3, 0});
    run(0.5f);
    EXPECT_EQ(held->position(), (centre + Vec2{3, 0}));
}

}  // namespace
}  // namespace hedgerow
