/*
 * Deals hits at once, with no projectile to carry them: spray() empties the charge once for the
 * whole burst, then seep_into() strikes and sounds for each unit wetted. The cloud comes
 * separately, on the "YW" event.
 */
#include "units/plants/striking_mushroom.h"

#include "platform/scene/world.h"

namespace hedgerow {

void StrikingMushroom::seep_into(Unit& enemy, HitKind kind) {
    strike_past_part_armour(object(), enemy, unit().boosted_damage(), kind);
    play_one(音效_攻击);
}

bool StrikingMushroom::all_around(const Unit& other) const {
    return gap_in_x(unit(), other) <= unit().reach() && within_one_row(unit(), other);
}

void SprayMushroom::响应_事件响应(std::string_view event) {
    if (event == "YW") show_cloud();
    StrikingMushroom::响应_事件响应(event);
}

void SprayMushroom::attack() {
    play_one(音效_发射);
    spray(units_in_row(unit().判断_行));
}

void SprayMushroom::spray(const std::vector<Unit*>& candidates) {
    discharge(charge_jitter);
    for (Unit* candidate : candidates) {
        // Tested at the moment of spraying, so whoever has left the range by then is spared.
        if (判断_目标判断(*candidate)) wet(*candidate);
    }
}

void SprayMushroom::show_cloud() const {
    const float size = unit().属性修正_尺寸;
    const float facing = unit().判断_当前方向;
    // At size 2 and facing -1 the offset is (-3, 1.8).
    Object* cloud = spawn(物体_子弹, unit().position() + Vec2{1.5f * facing, 0.9f} * size);
    if (cloud) cloud->set_scale({size * facing, size * dice().between(0.8f, 1.2f)});
}

}  // namespace hedgerow
