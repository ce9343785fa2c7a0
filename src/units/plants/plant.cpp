/*
 * Holds the default cycle of a plant. A charged plant takes a target, its state machine starts the
 * attack animation, and that animation's events trigger attack() and the return to "stand".
 */
#include "units/plants/plant.h"

namespace hedgerow {

void Plant::行动_状态机() {
    // Comes first, so that no attack starts on a target that is already lost.
    drop_lost_target();
    face_forward();
    if (!unit().特征_无法攻击 && in_state("stand")) 状态改变_攻击();
    charge();
    // Breaking off here does not touch the charge; if "ATTACK" has not come yet, the plant can
    // strike as soon as it is free.
    if (in_state("attack") && unit().特征_无法攻击) restart("stand");
}

void Plant::状态改变_攻击() {
    if (target() && charged() && !in_state("attack")) restart("attack");
}

bool Plant::判断_目标判断(const Unit& data) const {
    const Unit& self = unit();
    return open_enemy(self, data) && in_front(self, data) && distance(self, data) <= self.reach() &&
           same_row(self, data);
}

void Plant::行动_目标集判断() {
    if (charged()) take_first_target();
}

void Plant::响应_事件响应(std::string_view event) {
    if (event == "ATTACK") attack();
    if (event == "ATTACK_END") enter("stand");
    UnitBehaviour::响应_事件响应(event);
}

std::optional<float> Plant::animation_speed() const {
    if (in_state("stand")) return move_pace() * wobble();
    if (in_state("attack")) return attack_pace() * wobble();
    return std::nullopt;
}

}  // namespace hedgerow
