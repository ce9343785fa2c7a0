/*
 * Moves thrown shots along an arc and settles whom they hurt when they come down. Each flight step
 * changes the height, lets in_the_air test the aimed-at unit, and spends the shot at the ground.
 * Contact does no damage by itself: it spends the shot, and die then hits the target and splashes
 * the others, so 判断_当前目标 has to last until then.
 */
#include "projectiles/lobbed_shot.h"

#include "battlefield/game_manager.h"

namespace hedgerow {
namespace {

constexpr float gravity = 60;
constexpr float spin_speed = 600;
constexpr float contact_reach = 1.5f;
constexpr float splash_reach = 2.5f;
constexpr float splash_share = 0.4f;

}  // namespace

ArcingShot::ArcingShot(HitKind hit, Stances targets)
    : Shot({.hit = hit, .targets = targets, .death_speed = std::nullopt, .spins = false}) {}

void ArcingShot::fly() {
    // The multiplier speeds up the arc alone; Shot::fly moves the shot along at the plain time
    // step.
    const float arc_step = game_time_step() * shot().判断_速度倍率;
    shot().判断_高度 += shot().移动_高度速度 * arc_step;
    shot().移动_高度速度 -= gravity * arc_step;
    in_the_air();
    if (shot().判断_高度 <= 0) {
        shot().判断_高度 = 0;
        shot().spend();
    }
    Shot::fly();
}

float ArcingShot::gap_to(const Unit& unit) const {
    return std::abs(object().position().x - unit.x()) - unit.判断_厚度;
}

void ArcingShot::fall_on(Unit& enemy, float damage, HitKind kind) {
    const bool shielded = enemy.防具_特性_仅前端保护;
    if (shielded) hurt_armour(object(), enemy, damage, kind);
    strike(object(), enemy, damage, kind, /*pierces_armour=*/shielded);
}

LobbedShot::LobbedShot(Stances targets) : ArcingShot({钝伤, 物理, 投掷弹药}, targets) {}

bool LobbedShot::判断_目标判断_碰撞(const Unit& data) const {
    // A unit at height 0 with stature 2 is met between heights 0 and 3.
    const float height = shot().判断_高度;
    return exposed_enemy(data, above_ground) && height >= data.判断_高度 &&
           height <= data.判断_高度 + data.stature() + 1 && gap_to(data) <= contact_reach;
}

bool LobbedShot::判断_目标判断_存活(const Unit& data) const {
    return exposed_enemy(data, traits().targets);
}

bool LobbedShot::判断_目标判断(const Unit& data) const {
    // Keeps a target that took the full hit from being splashed as well.
    return shot().判断_当前目标 != &data && within_splash(data);
}

bool LobbedShot::within_splash(const Unit& unit) const {
    return 判断_目标判断_存活(unit) && gap_to(unit) <= splash_reach &&
           std::abs(unit.判断_行 - shot().判断_行) <= 1;
}

void LobbedShot::in_the_air() {
    if (const Unit* target = shot().判断_当前目标) {
        if (判断_目标判断_碰撞(*target)) {
            shot().spend();
        } else if (!判断_目标判断_存活(*target)) {
            shot().判断_当前目标 = nullptr;
        }
    }
    Object& fruit = figure().object();
    fruit.set_rotation(fruit.rotation() - spin_speed * shot().判断_当前方向 * game_time_step());
}

void LobbedShot::touch(Unit& unit) {
    // While it has a target, it passes over everyone but blockers; without one, it bursts on
    // whatever enemy it meets.
    const bool passes_over = shot().判断_当前目标 && !unit.特性_投掷阻挡;
    if (passes_over || !判断_目标判断_碰撞(unit)) return;
    shot().判断_当前目标 = &unit;
    投掷阻挡 |= unit.特性_投掷阻挡;
    shot().spend();
}

void LobbedShot::die() {
    Shot::die();
    play_one(音效_攻击);
    // Tested again, since a shot that merely reached the ground also dies here, perhaps out of the
    // target's reach.
    if (Unit* target = shot().判断_当前目标; target && 判断_目标判断_碰撞(*target)) {
        投掷阻挡 |= target->特性_投掷阻挡;
        hit(*target);
    }
    if (投掷阻挡) return;
    for (Unit* other : three_rows(shot().判断_行)) {
        if (判断_目标判断(*other)) splash(*other);
    }
}

void LobbedShot::hit(Unit& enemy) {
    fall_on(enemy, shot().攻击_伤害值, traits().hit);
}

void LobbedShot::splash(Unit& enemy) {
    fall_on(enemy, splash_share * shot().攻击_伤害值, {钝伤, 物理, 范围伤害});
}

}  // namespace hedgerow
