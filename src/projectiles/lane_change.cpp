/*
 * Drains a unit's garlic gauge, and near its end moves the unit into another lane. The start picks
 * the lane, each update lowers the gauge, and at 0.3 or less the stun ends and the unit leaves its
 * row to glide. Once the gauge is empty, the unit goes back to the rows and this object destroys
 * itself.
 */
#include "projectiles/lane_change.h"

#include "battlefield/cards_and_grid.h"
#include "battlefield/game_manager.h"
#include "battlefield/messaging.h"
#include "battlefield/targeting.h"
#include "platform/core/dice.h"

namespace hedgerow {

REGISTER_COMPONENT(TX_大蒜换行);

namespace {

constexpr float gauge_fall_per_second = 0.4f;
constexpr float stunned_above = 0.3f;
constexpr float glide_speed = 5;
constexpr float snap_speed = 4;
constexpr float feet_below_cell_centre = 0.8f;

}  // namespace

void TX_大蒜换行::start() {
    const Vec2 here = object().position();
    std::vector<float> lanes;
    // Looks for a cell above and one below; where neither exists, the goal is the height it has
    // already.
    for (float probe : {3.0f, -2.0f}) {
        if (const Object* cell = cell_at(here + Vec2{0, probe})) {
            lanes.push_back(cell->position().y - feet_below_cell_centre);
        }
    }
    目标Y = lanes.empty() ? here.y : dice().pick(lanes);
}

void TX_大蒜换行::update() {
    if (!目标) return object().destroy();
    Unit& unit = *目标;
    if (unit.状态_大蒜 <= 0) {
        if (lifted_) hand_back_to_rows(unit);
        return object().destroy();
    }

    unit.状态_大蒜 -= gauge_fall_per_second * game_time_step();
    if (unit.状态_大蒜 > stunned_above) return;
    if (unit.状态_大蒜晕眩 > 0) end_stun(unit);
    // From 0.3 at 0.4 a second, the glide has about 0.75 seconds, enough for 3.75 units at speed
    // 5.
    if (lifted_ && alive(unit) && unit.状态_大蒜 > 0) glide(unit);
}

void TX_大蒜换行::end_stun(Unit& unit) {
    unit.状态_大蒜晕眩 = 0;
    if (unit.position() != 位置) {
        unit.状态_大蒜 = 0;
        return object().destroy();
    }
    play_one(音效_大蒜);
    lift_from_row(unit);
    lifted_ = true;
}

void TX_大蒜换行::glide(Unit& unit) const {
    // Both ways in turn, so that an upward step that overshoots comes back at once.
    for (float way : {1.0f, -1.0f}) {
        if ((目标Y - unit.y()) * way <= 0) continue;
        unit.object().move_by({0, way * glide_speed * game_time_step()});
        if (std::abs(unit.y() - 目标Y) <= snap_speed * game_time_step()) {
            unit.object().set_position({unit.x(), 目标Y});
        }
    }
}

}  // namespace hedgerow
