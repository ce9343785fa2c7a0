#include "battlefield/camera_shake.h"
#include "battlefield/game_manager.h"
#include "projectiles/shot.h"

namespace hedgerow {

/// A shot that comes down from a height, and hits only a unit whose body it has sunk to.
class SinkingShot : public Shot {
public:
    bool 判断_目标判断(const Unit& data) const override {
        const float height = shot().判断_高度;
        return exposed_enemy(data, {地面, 低矮, 伏地, 低空, 飞行}) && height >= data.判断_高度 &&
               height <= data.判断_高度 + data.stature() + headroom_;
    }

protected:
    /// It still hits when it passes `headroom` above a unit's top.
    SinkingShot(const ShotTraits& traits, float headroom) : Shot(traits), headroom_(headroom) {}

    void fly() override {
        Shot::fly();
        shot().判断_高度 += shot().移动_高度速度 * game_time_step();
        if (shot().判断_高度 > 0) return;
        shot().判断_高度 = 0;
        shot().spend();
    }

private:
    float headroom_;
};

/// One shell of the boss's gun.
class BAI_根除者枪炮子弹ai final : public SinkingShot {
public:
    BAI_根除者枪炮子弹ai() : SinkingShot({.hit = {元素, 能量, 直线弹药}}, 1) {}
};
REGISTER_COMPONENT(BAI_根除者枪炮子弹ai);

/// The boss's missile, which goes off whether or not it has hit.
class BAI_根除者导弹ai final : public SinkingShot {
public:
    BAI_根除者导弹ai() : SinkingShot({.hit = {爆炸, 物理, 直线弹药}, .animations = "dd_"}, 3) {}

private:
    void hit(Unit& enemy) override { land(enemy); }

    void die() override {
        play_one(音效_攻击);
        shake_camera(0.05f);
        Shot::die();
    }
};
REGISTER_COMPONENT(BAI_根除者导弹ai);

}  // namespace hedgerow
