/*
 * Picks a target in the plant's row and throws a shell at it on an arc. The scan walks the row
 * registry and lets better candidates replace the held target. When the attack comes, lob() fires
 * the shell and shapes its flight, and attack() then tells the shell whom it is meant for.
 */
#include "units/plants/lobber.h"

namespace hedgerow {
namespace {

/// An arc whose starting height and rise add up to this lasts one second, before its time factor.
constexpr float height_plus_rise = 30;
constexpr float share_of_the_way = 0.95f;
constexpr float blind_throw = 10;

}  // namespace

bool Lobber::can_reach(const Unit& other) const {
    const Unit& self = unit();
    return open_enemy(self, other, targets()) && in_front(self, other) &&
           distance(self, other) <= self.reach() && same_row(self, other);
}

bool Lobber::判断_目标判断(const Unit& data) const {
    // A held obstacle does not count as a rival here, so a plain enemy in reach displaces it even
    // from farther away.
    return !data.判断_障碍物 && can_reach(data) && (!holds_plain_enemy() || nearer_than_held(unit(), data));
}

bool Lobber::判断_目标判断_障碍物(const Unit& data) const {
    return data.判断_障碍物 && can_reach(data) && nearer_than_held(unit(), data);
}

bool Lobber::keeps_target(const Unit& held) const {
    return 判断_目标判断(held) || 判断_目标判断_障碍物(held);
}

void Lobber::行动_目标集判断() {
    if (!charged()) return;
    for (const Handle<Unit>& other : row_registry(unit().判断_行)) {
        // Registry handles can be empty, hence the first check. Obstacles compete by nearness, and
        // just until a plain enemy is held.
        if (other && (判断_目标判断(*other) || (!holds_plain_enemy() && 判断_目标判断_障碍物(*other)))) {
            unit().判断_当前目标 = other;
        }
    }
}

Launch Lobber::next_shot() const {
    return {.damage = unit().boosted_damage(),
            .height = unit().属性修正_尺寸 * release_height(),
            .muzzle = {0, 0}};
}

void Lobber::attack() {
    // The target is handed over here and not in lob(), so a subclass can use the same arc without
    // it.
    if (ShotRecord* shell = lob()) shell->判断_当前目标 = target();
}

ShotRecord* Lobber::lob() {
    ShotRecord* shell = fire(next_shot(), /*jitter=*/0.2f);
    if (!shell) return nullptr;
    // The target may be gone by now; the shell then flies as if one stood 10 away.
    const float way = target() ? distance_in_x(unit(), *target()) : blind_throw;
    shell->判断_当前方向 = unit().判断_当前方向;
    shell->判断_速度倍率 = dice().between(0.8f, 1.2f);
    // The higher the shell starts, the less it rises: from a 判断_高度 of 2.2 it gets 27.8.
    shell->移动_高度速度 = height_plus_rise - shell->判断_高度;
    // With a target 10 away and a factor of 1.2, this is 1.2 * 10 * 0.95 = 11.4.
    shell->移动_移动速度 = shell->判断_速度倍率 * way * share_of_the_way;
    return shell;
}

/// Throws melons; its template decides whether they are plain, frozen or cursed.
class AI_西瓜投手ai final : public Lobber {};
REGISTER_COMPONENT(AI_西瓜投手ai);

/// Throws durians.
class AI_榴莲投手ai final : public Lobber {};
REGISTER_COMPONENT(AI_榴莲投手ai);

}  // namespace hedgerow
