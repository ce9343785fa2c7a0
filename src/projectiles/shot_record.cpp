/*
 * Launches shots and keeps the record that their behaviour reads, with its lifetime, hits left and
 * collision box.
 */
#include "projectiles/shot_record.h"

#include "battlefield/game_manager.h"
#include "platform/scene/world.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_子弹主属性);

void Data_子弹主属性::sweep() {
    const float x = object().position().x;
    const float flown = std::abs(x - std::exchange(碰撞_碰撞箱上位置, x));
    // Having flown 0.5, a box 0.3 wide becomes 0.8 wide with its centre at -0.25, so its front
    // stays put and its back reaches where it was before. The scale that launch mirrors puts the
    // added part behind a shot flying left too.
    Data_Col->reshape({flown + 碰撞_碰撞箱厚度, Data_Col->box_size().y},
                      {-flown / 2, Data_Col->box_offset().y});
}

void Data_子弹主属性::start() {
    Data_Col = object().get<BoxCollider>();
    if (!Data_Col) return;
    碰撞_碰撞箱厚度 = Data_Col->box_size().x;
    碰撞_碰撞箱上位置 = object().position().x;
}

void Data_子弹主属性::update() {
    if (生命周期 <= 0) return;
    生命周期 -= game_time_step();
    if (生命周期 <= 0) spend();
}

ShotRecord* launch(const Template* shot, const Unit& shooter, const Launch& how) {
    const float direction = how.backward ? -shooter.判断_当前方向 : shooter.判断_当前方向;
    // With the default muzzle, a shooter facing -1 fires from 1 to its left, or to its right when
    // backward.
    const Vec2 muzzle = shooter.position() + Vec2{how.muzzle.x * direction, how.muzzle.y};
    ShotRecord* record = spawn<ShotRecord>(shot, muzzle);
    if (!record) return nullptr;

    record->攻击_伤害值 = how.damage;
    record->生命值_上限值 = record->生命值_当前值 = how.hits;
    record->判断_阵营 = shooter.判断_阵营;
    if (how.carries_row) record->判断_行 = shooter.判断_行;
    if (how.lifetime) record->生命周期 = *how.lifetime;
    record->移动_方向 = {direction, 0};
    record->移动_移动速度 = how.speed;
    record->判断_高度 = how.height;
    record->碰撞_碰撞箱上位置 = muzzle.x;
    record->object().set_scale({shooter.属性修正_尺寸 * direction, shooter.属性修正_尺寸});
    return record;
}

}  // namespace hedgerow
