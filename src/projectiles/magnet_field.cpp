/*
 * Lifts the listed units out of their rows, draws them to its centre and returns them on the DEATH
 * event. Every update marks them with 状态_电磁 again, so the release clears both that mark and the
 * list.
 */
#include "projectiles/magnet_field.h"

#include "battlefield/game_manager.h"

namespace hedgerow {

REGISTER_COMPONENT(TX_磁暴红莓电磁);

namespace {

constexpr float animation_rate = 0.75f;
constexpr float pull_speed = 10;
constexpr float levelling_speed = 5;
constexpr float at_the_centre = 0.00001f;

}  // namespace

void TX_磁暴红莓电磁::start() {
    for (const Handle<Unit>& unit : Obj) {
        if (unit) lift_from_row(*unit);
    }
    TX_动画特效::start();
}

void TX_磁暴红莓电磁::update() {
    TX_动画特效::update();
    Data_Arm->set_time_scale(game_speed() * animation_rate);
    for (const Handle<Unit>& unit : Obj) {
        if (!unit) continue;
        unit->状态_电磁 = 1;
        // A bound part follows its owner instead.
        if (!unit->特性_金属绑定物) pull(unit->object());
    }
}

void TX_磁暴红莓电磁::pull(Object& seized) const {
    const Vec2 centre = object().position();
    const float step = pull_speed * game_time_step();
    const float levelling = levelling_speed * game_time_step();

    Vec2 place = seized.position();
    // Guards the division below for a unit already at the centre.
    if (const float way = distance(place, centre); way > at_the_centre) {
        place = place + (centre - place) * (step / way);
    }
    const float rise = centre.y - place.y;
    place.y = std::abs(rise) < levelling ? centre.y : place.y + std::copysign(levelling, rise);
    // With a time step of 0.02, a unit moves 0.2 towards the centre and up to 0.1 more in height;
    // if that leaves it closer than 0.2, on either side, it is set exactly there.
    seized.set_position(distance(place, centre) < step ? centre : place);
}

void TX_磁暴红莓电磁::响应_事件响应(std::string_view event) {
    TX_动画特效::响应_事件响应(event);
    if (event == "DEATH") release();
}

void TX_磁暴红莓电磁::release() {
    for (const Handle<Unit>& unit : Obj) {
        if (!unit) continue;
        unit->状态_电磁 = 0;
        hand_back_to_rows(*unit);
    }
    Obj.clear();
}

}  // namespace hedgerow
