/*
 * Runs a unit's frame: it joins the battle's list, then each update() caps energy, deals with
 * death and poison, rebuilds the status values and tint, and tests for drowning. start() makes the
 * first such pass itself, so what that pass reads must be set before it. The death, poison and
 * drowning steps end in destroy(), yet update() does not return early after the first two.
 */
#include "battlefield/unit_record.h"

#include <algorithm>
#include <cmath>

#include "battlefield/game_manager.h"
#include "battlefield/messaging.h"
#include "battlefield/plant_hooks.h"
#include "battlefield/targeting.h"
#include "battlefield/water_base.h"
#include "platform/animation/armature.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/world.h"

namespace hedgerow {

// Facing right from x 4, a unit at 3 or 4 is behind and one at 5 is not; with a direction of 0
// both tests fail.
bool Data_单位主属性::has_behind_it(const Object& other) const {
    const float other_x = other.position().x;
    return (判断_当前方向 > 0 && other_x <= x()) || (判断_当前方向 < 0 && other_x >= x());
}

void Data_单位主属性::grant_godfather_bonus() {
    // Repeated grants compound the size: two give 1.15 × 1.15 = 1.3225, and reach() and stature()
    // grow with it.
    攻击_伤害值 += 20;
    生命值_上限值 += godfather_health;
    属性修正_尺寸 *= 1.15f;
}

void Data_单位主属性::on_create() {
    collider_ = object().get<BoxCollider>();
}

void Data_单位主属性::start() {
    if (!无尽创建) 初始位置 = position();
    game_manager().Obj总单位集.emplace_back(this);
    // Must precede update(), which rebuilds the damage from this copy.
    攻击_初始伤害值 = 攻击_伤害值;
    // Boarding sets 特性_可下水, so it has to come before update() or a plant set on a water base would
    // drown at once.
    board_water_base();
    update();
}

void Data_单位主属性::board_water_base() {
    if (stands(*this, {地面, 低矮, 伏地})) board_base_underfoot(*this);
}

void Data_单位主属性::update() {
    宇宙能量_当前值 = std::min(宇宙能量_当前值, 宇宙能量_上限值);
    if (生命值_当前值 <= 0) {
        // This mark never runs down by itself and holds the global speed at 0, so it is cleared
        // before the statuses are applied.
        状态_大蒜晕眩 = 0;
        if (in_challenge("蘑菇派对")) come_back_as_mushroom();
    }
    if (生命值_当前值 <= 生命值_临界值 && 状态_毒蝎草毒素 > 0) burst_with_poison();
    定义_状态定义();
    定义_颜色定义();
    if (drowns()) {
        game_manager().splash(position(), static_cast<float>(判断_体型) * 0.2f + 0.5f);
        object().destroy();
    }
}

void Data_单位主属性::come_back_as_mushroom() {
    // The last test stops a dying 小喷菇 from replacing itself without end.
    if (!判断_占据格子 || !种植判断_普通 || 移动_移动速度 > 0 || 标签 == "小喷菇") return;
    Unit& mushroom = *world().spawn(world().template_named("Obj_小喷菇"), position()).get<Unit>();
    mushroom.判断_阵营 = 判断_阵营;
    mushroom.判断_前进方向 = 判断_前进方向;
    object().destroy();
}

void Data_单位主属性::burst_with_poison() {
    输出::输出_音效(&world().library().get<Clip>("音效_忍者僵尸烟雾弹"));
    spawn(world().find_template("TX_特效_毒蝎草毒素爆炸"), position());
    for (Unit* other : three_rows(判断_行)) {
        if (!判断_目标判断_毒蝎草毒素爆炸(*other)) continue;
        // Tested before give_status() can raise the field, so an already poisoned unit gets no
        // second marker.
        if (other->状态_毒蝎草毒素 <= 0) {
            hang_marker(world().find_template("Tx_特效_毒蝎草Buff"), *other, other->stature());
        }
        give_status(*other, "毒蝎草毒素", 5);
        // A neighbour brought to its critical health while poisoned can burst in its own update(),
        // which carries the chain on.
        other->生命值_当前值 -= 50 * other->状态_毒液抗性 * other->属性修正_毒液抗性;
    }
    object().destroy();
}

bool Data_单位主属性::判断_目标判断_毒蝎草毒素爆炸(const Unit& data) const {
    return open_ally(*this, data) && data.判断_生物 && stands(data, within_sight) &&
           gap_in_x(*this, data) <= 5 && within_one_row(*this, data);
}

bool Data_单位主属性::drowns() const {
    return 判断_在水中 && !特性_非实体单位 && !特性_可下水 && !stands(*this, {低空, 飞行, 无});
}

void Data_单位主属性::定义_颜色定义() {
    if (!Data_Arm) return;
    // At a frame_time of 0.02 each channel covers a fifth of the remaining gap; transparency is
    // not eased.
    const auto ease = [](float shown, float wanted) { return lerp(shown, wanted, 10 * frame_time); };
    颜色_显示颜色 = {ease(颜色_显示颜色.r, 颜色_当前颜色.r), ease(颜色_显示颜色.g, 颜色_当前颜色.g),
                     ease(颜色_显示颜色.b, 颜色_当前颜色.b), 颜色_透明度};
    Data_Arm->color = 颜色_显示颜色;
}

void Data_单位主属性::late_update() {
    无尽创建 = false;
    if (状态_被吞噬 > 0) object().destroy();
    // Only a sandbox speed far beyond any kind's flings a unit out of every box, the border's too, and to
    // where no number can say: there it would stay and be scanned for ever.
    const Vec2 at = position();
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) object().destroy();
}

void Data_单位主属性::on_destroy() {
    if (!种族_蘑菇) return;
    for (Unit* other : units_in_row(判断_行)) {
        const bool awake = other->状态机_状态 == "stand" || other->状态机_状态 == "attack";
        if (other->标签 != "复仇菇" || !awake) continue;
        if (Avenger* avenger = other->object().get<Avenger>()) avenger->复仇菇攻击();
    }
}

}  // namespace hedgerow
