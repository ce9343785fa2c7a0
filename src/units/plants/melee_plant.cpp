/*
 * Supplies the defaults for melee plants: a target test that prefers the nearest enemy, a single
 * bite and the animation speed. Reach and nearness are both measured by the gap.
 */
#include "units/plants/melee_plant.h"

namespace hedgerow {

bool MeleePlant::判断_目标判断(const Unit& data) const {
    const Unit& self = unit();
    return open_enemy(self, data) && in_front(self, data) && gap_in_x(self, data) <= self.reach() &&
           same_row(self, data) && nearer_than_held(self, data, gap_in_x);
}

void MeleePlant::响应_事件响应(std::string_view event) {
    // An "ATTACK_END" that arrives in another state is swallowed, or it would force the plant into
    // "stand".
    if (event != "ATTACK_END" || in_state("attack")) Plant::响应_事件响应(event);
}

void MeleePlant::attack() {
    discharge();
    // The charge is already spent here, so a bite without a target costs as much as a hit, but
    // makes no sound.
    if (!target()) return;
    strike(object(), *target(), unit().boosted_damage(), plant_bite);
    play_one(音效_攻击);
}

std::optional<float> MeleePlant::animation_speed() const {
    return (in_state("attack") ? attack_pace() : move_pace()) * wobble();
}

}  // namespace hedgerow
