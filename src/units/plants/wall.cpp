/*
 * A hit of the biting kind starts a half-second timer, and the animation's time scale is 0 until
 * it ends.
 */
#include "units/plants/wall.h"

namespace hedgerow {

void Wall::行动_生命值检测() {
    if (受伤 > 0) 受伤 -= game_time_step();
    show_damage();
    PassivePlant::行动_生命值检测();
}

void Wall::事件响应_伤害(const Hit& hit) {
    if (hit.ammunition == 啃食近战) flinch();
}

std::optional<float> Wall::animation_speed() const {
    if (受伤 > 0) return 0;
    return PassivePlant::animation_speed();
}

}  // namespace hedgerow
