#pragma once

#include <optional>

#include "battlefield/unit_record.h"
#include "platform/animation/armature.h"
#include "platform/physics/box_collider.h"

namespace hedgerow {

/// What a launcher tells a shot; the behaviour beside it flies and hits.
class Data_子弹主属性 final : public Component, public ResistanceDoubler {
public:
    Handle<Armature> Data_Arm;
    Handle<BoxCollider> Data_Col;
    float 碰撞_碰撞箱上位置 = 0;  ///< Its x at the previous step.
    float 碰撞_碰撞箱厚度 = 0;    ///< The box's own width.
    float 生命周期 = -1;          ///< Game seconds left; counts only while above 0.
    float 生命值_上限值 = 0;
    float 生命值_当前值 = 0;  ///< Hits left.
    Vec2 移动_方向;
    float 移动_移动速度 = 0;
    float 移动_高度速度 = 0;
    float 攻击_伤害值 = 0;
    Handle<Unit> 判断_当前目标;
    float 判断_当前方向 = 0;
    float 判断_高度 = 0;  ///< Of its figure above its point on the ground.
    float 判断_速度倍率 = 0;
    int 判断_阵营 = 0;
    int 判断_行 = 0;
    bool 特性_双倍抗性 = false;

    bool flying() const { return 生命值_当前值 > 0; }
    void spend() { 生命值_当前值 = 0; }
    /// Stretches the box back over the way flown since the last call, so that a fast shot skips nobody.
    void sweep();

    bool doubles_resistances() const override { return 特性_双倍抗性; }
    void start() override;
    void update() override;

    FIELDS(Component, Data_Arm, Data_Col, 碰撞_碰撞箱上位置, 碰撞_碰撞箱厚度, 生命周期, 生命值_上限值,
           生命值_当前值, 移动_方向, 移动_移动速度, 移动_高度速度, 攻击_伤害值, 判断_当前目标, 判断_当前方向,
           判断_高度, 判断_速度倍率, 判断_阵营, 判断_行, 特性_双倍抗性)
};

using ShotRecord = Data_子弹主属性;

/// How a unit sends off one shot; the defaults are the basic pea's.
struct Launch {
    float damage;
    float speed = 12;
    float height = 1.2f;
    float hits = 1;
    /// Unless given, the template's.
    std::optional<float> lifetime;
    /// Otherwise the shot keeps its template's row.
    bool carries_row = true;
    /// Against the shooter's facing.
    bool backward = false;
    /// From the shooter's foot, with x along the flight.
    Vec2 muzzle{1, 0};
};

/// Copies the shot, fills its record, and sizes and mirrors it like the shooter. Nothing without a template.
ShotRecord* launch(const Template* shot, const Unit& shooter, const Launch& how);

}  // namespace hedgerow
