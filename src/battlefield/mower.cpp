#include "battlefield/mower.h"

#include "battlefield/game_manager.h"
#include "battlefield/messaging.h"

namespace hedgerow {

REGISTER_COMPONENT(Wj_割草机);

void Wj_割草机::Fall() {
    if (object().doomed()) return;
    game_manager().splash(object().position() - Vec2{0, 0.25f}, 0.6f);
    object().destroy();
}

void Wj_割草机::update() {
    Data_Arm->set_draw_order(draw_order(object().position().y, 100));
    if (启动) {
        速度 = lerp(速度, full_speed, 6 * game_time_step());
        object().move_by({object().scale().x * 速度 * game_time_step(), 0});
    }
    if (over_water(object().position())) Fall();
}

void Wj_割草机::on_trigger_enter(Object& other) {
    Unit* unit = other.get<Unit>();
    // A stand-in for another unit is passed over: with its own health gone, nothing could aim at it again.
    if (unit && unit->判断_阵营 != 阵营 && unit->above_critical() && !unit->替受伤害) {
        unit->生命值_当前值 = 0;
        速度 = 1;
        if (!std::exchange(启动, true)) {
            Data_Arm->play("walk0");
            play_one(音效_攻击);
        }
    }
    if (other.tag() == water_tag) Fall();
}

}  // namespace hedgerow
