/*
 * Carries a shot from its first step to its death. Each fixed step places the figure, flies while
 * hits are left, stretches the box over the way flown and begins the death once none are left.
 * Units entering the box go through touch to hit, which uses up a hit, and the last one brings on
 * the death at the next fixed step.
 */
#include "projectiles/shot.h"

#include <string>

#include "battlefield/game_manager.h"
#include "platform/core/dice.h"

namespace hedgerow {

bool Shot::判断_目标判断(const Unit& data) const {
    return exposed_enemy(data, traits_.targets);
}

bool Shot::exposed_enemy(const Unit& unit, Stances stances) const {
    return alive(unit) && unit.判断_阵营 != shot().判断_阵营 && !unit.特性_无法被子弹检测 &&
           stands(unit, stances);
}

bool Shot::判断_目标判断_火焰附着(const Unit& data) const {
    return alive(data) && data.判断_阵营 == shot().判断_阵营 && !data.特性_无法被子弹检测 &&
           stands(data, {地面, 低空}) && data.特性_点燃豌豆;
}

void Shot::响应_事件响应(std::string_view event) {
    if (event == "DEATH") object().destroy();
}

void Shot::start() {
    figure().play(std::string(traits_.animations) + "stand");
    // Puts the figure at its height at once, ahead of the first regular step.
    fixed_update();
    figure().on_event([this](std::string_view event) { 响应_事件响应(event); });
}

void Shot::fixed_update() {
    figure().object().set_local_position({0, shot().判断_高度});
    figure().set_draw_order(draw_order(object().position().y, 100));
    if (shot().flying()) fly();
    shot().sweep();
    // 命中 is set as it is read, so die runs once although the spent shot may stay until its DEATH
    // event.
    if (!shot().flying() && !std::exchange(命中, true)) die();
}

void Shot::fly() {
    object().move_by(shot().移动_方向 * shot().移动_移动速度 * game_time_step());
}

void Shot::on_trigger_enter(Object& other) {
    Unit* unit = other.get<Unit>();
    if (unit && shot().flying()) touch(*unit);
}

void Shot::touch(Unit& unit) {
    if (判断_目标判断(unit)) hit(unit);
}

void Shot::hit(Unit& enemy) {
    land(enemy);
    play_one(音效_攻击);
}

void Shot::land(Unit& enemy) {
    shot().生命值_当前值 -= 1;
    strike(object(), enemy, shot().攻击_伤害值, traits_.hit);
}

void Shot::die() {
    figure().play(std::string(traits_.animations) + "death");
    if (traits_.death_speed) figure().set_time_scale(*traits_.death_speed);
    if (traits_.spins) figure().object().set_rotation(dice().between(0, 360));
}

}  // namespace hedgerow
