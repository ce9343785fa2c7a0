/*
 * Turns full charges into sun without a target: 行动_状态机 starts "attack" from "stand", and attack()
 * empties the charge and calls produce().
 */
#include "units/plants/sun_producer.h"

#include "battlefield/level_ui.h"
#include "battlefield/sun.h"
#include "platform/scene/world.h"

namespace hedgerow {

void make_sun(const Template* pattern, const Unit& plant, Vec2 offset, int value, float scale) {
    Data_阳光* sun = spawn<Data_阳光>(pattern, plant.position() + offset);
    if (!sun) return;
    sun->阳光值 = value;
    sun->Y落点 = plant.y();
    sun->尺寸 = plant.属性修正_尺寸;
    // The two factors multiply: a plant of size 1.5 and a scale of 1.2 give 1.8.
    sun->object().set_scale(plant.属性修正_尺寸 * scale);
}

void SunProducer::行动_状态机() {
    face_forward();
    if (!unit().特征_无法攻击 && in_state("stand")) 状态改变_攻击();
    charge();
    // A cycle cut short before attack() keeps its charge, since that is where it is emptied.
    if (in_state("attack") && unit().特征_无法攻击) enter("stand");
}

void SunProducer::状态改变_攻击() {
    if (charged() && !Mannger_UI管理器::GetMannger->沙盒模式) restart("attack");
}

void SunProducer::charge() {
    if (!game_manager().游戏规则_植物不生产阳光) Plant::charge();
}

void SunProducer::attack() {
    unit().攻击_间隔 = 0;
    produce();
}

void SunProducer::pop_sun(Vec2 offset, int value, float scale) {
    play_one(音效_攻击);
    make_sun(物体_子弹, unit(), offset, value, scale);
}

}  // namespace hedgerow
