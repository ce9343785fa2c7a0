/*
 * Replaces a shot that touches an allied igniter with a burning one, which flies on from the same
 * place with the same damage, row and hits left.
 */
#include "projectiles/flammable_shot.h"

#include "platform/scene/world.h"

namespace hedgerow {

void FlammableShot::touch(Unit& unit) {
    Shot::touch(unit);
    if (shot().flying() && 判断_目标判断_火焰附着(unit)) catch_fire();
}

void FlammableShot::catch_fire() {
    ShotRecord* fire = spawn<ShotRecord>(物体_火焰子弹, object().position());
    if (!fire) return;
    ShotRecord& cold = shot();
    fire->攻击_伤害值 = cold.攻击_伤害值;
    fire->判断_阵营 = cold.判断_阵营;
    fire->判断_行 = cold.判断_行;
    fire->生命值_上限值 = cold.生命值_上限值;
    fire->生命值_当前值 = cold.生命值_当前值;
    fire->移动_方向 = cold.移动_方向;
    fire->移动_移动速度 = cold.移动_移动速度;
    fire->判断_高度 = cold.判断_高度;
    fire->碰撞_碰撞箱上位置 = cold.碰撞_碰撞箱上位置;
    fire->object().set_scale(object().scale());
    // Only after the copying, as this zeroes the hits that the fire inherits.
    cold.spend();
    object().destroy();
}

}  // namespace hedgerow
