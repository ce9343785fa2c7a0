/*
 * Runs a machine together with a separate shield unit, which it spawns at the start and holds by
 * handle. After every run of the state machine the shield is moved to the machine, and it goes
 * when the machine breaks down or is destroyed. The blast hits the held target in full and others
 * near it in the same row at half strength. Animation events time the sounds, the shaking and the
 * walking speed.
 */
#include "battlefield/camera_shake.h"
#include "platform/scene/world.h"
#include "units/zombies/machine.h"

namespace hedgerow {

/// Plods behind a shield that is a unit of its own, and strikes with a blast that spreads round its target.
class AI_Z科技堡垒机器人ai final : public Machine {
public:
    const Template* 掉落物_碎片1 = nullptr;
    const Template* 掉落物_碎片2 = nullptr;
    const Template* 掉落物_碎片3 = nullptr;
    const Template* 掉落物_碎片4 = nullptr;
    const Template* 掉落物_碎片5 = nullptr;
    const Template* 掉落物_碎片6 = nullptr;
    const Template* 物体_子弹 = nullptr;  ///< The look of the blast.
    const Template* 物体_护盾 = nullptr;
    Clips 音效_脚步;
    Handle<Unit> 护盾;

    void start() override {
        护盾 = spawn<Unit>(物体_护盾, unit().position());
        Machine::start();
    }

    void on_destroy() override {
        if (护盾) 护盾->object().destroy();
    }

    void 行动_生命值检测() override {
        dent_by_thirds({"头部", "身体"});
        // Tested apart from the wear above, so that the wreckage falls and the shield goes when
        // this stage is reached.
        if (reaches_stage(broken_down, 0)) break_down();
        Machine::行动_生命值检测();
    }

    void 行动_状态机() override {
        Machine::行动_状态机();
        // Comes after the state machine, so that the shield takes the position reached by this
        // step. The handle is empty once the shield has been destroyed.
        if (护盾) carry(*护盾);
    }

    bool 判断_目标判断(const Unit& data) const override {
        // A unit replaces the held target if it is nearer.
        return ahead_in_reach(data, within_sight) && nearer_than_held(unit(), data);
    }

    bool 判断_目标判断_范围(const Unit& data) const {
        return beside_target(data, 1.25f) && open_enemy(unit(), data);
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_SOUND") play_one(音效_攻击);
        // Breaks off the attack if the target is gone by this point of the animation.
        if (event == "ATTACK_WB" && !target()) enter("stand");
        // Leaves a slow creep instead of a full stop, as step_forward() uses this rate directly.
        if (event == "WALK0") 移动速率 = 0.2f;
        if (event == "B") {
            shake_camera(0.075f);
            play_one(音效_脚步);
        }
        Machine::响应_事件响应(event);
    }

    FIELDS(Machine, 掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_碎片5, 掉落物_碎片6,
           物体_子弹, 物体_护盾, 音效_脚步, 护盾)

private:
    /// The value of 生命值_临界状态 that follows its three looks.
    static constexpr int broken_down = 3;

    bool swings() const override { return true; }
    void step_forward() override { advance(移动速率); }

    std::optional<float> animation_speed() const override {
        return in_state("attack") ? clockwork_speed() : Machine::animation_speed();
    }

    void carry(Unit& shield) const {
        const Unit& self = unit();
        shield.属性修正_尺寸 = self.属性修正_尺寸;
        shield.判断_前进方向 = self.判断_前进方向;
        // Copied each time, so a machine that changes sides takes its shield along.
        shield.判断_阵营 = self.判断_阵营;
        shield.判断_高度 = self.判断_高度;
        shield.object().set_position(self.position());
    }

    void attack() override {
        Unit* victim = target();
        if (!victim) return;
        const float damage = unit().boosted_damage();
        play_one(音效_攻击);
        blast(*victim, damage, 特殊弹药);
        // Half a unit above the victim's head: a body height of 1.2 at a height of 0.3 puts the
        // burst 2 above its position.
        const Vec2 overhead{0, victim->判断_身高 + 0.5f + victim->判断_高度};
        if (Object* burst = spawn(物体_子弹, victim->position() + overhead)) {
            burst->set_rotation(dice().between(0, 360));
        }
        for (Unit* other : units_in_row(unit().判断_行)) {
            // With a damage of 100, each of these takes 50.
            if (判断_目标判断_范围(*other)) blast(*other, 0.5f * damage, 范围伤害);
        }
    }

    void blast(Unit& victim, float damage, 伤害_弹药类型 ammunition) const {
        strike(object(), victim, damage, {爆炸, 能量, ammunition}, victim.防具_特性_仅前端保护);
    }

    void break_down() {
        // The shield's own health check then destroys its object.
        if (护盾) 护盾->生命值_当前值 = 0;
        play_one(音效_死亡);
        // Signed by direction and scaled by size: at size 1.5 and direction -1 it is -0.9. The
        // pieces fall in pairs, at the middle, behind and ahead.
        const float ahead = 0.6f * unit().判断_前进方向 * unit().属性修正_尺寸;
        drop_fresh(掉落物_碎片1, 1.4f);
        drop_fresh(掉落物_碎片2, 1.8f);
        drop_fresh(掉落物_碎片3, 1.4f, -ahead);
        drop_fresh(掉落物_碎片4, 1.8f, -ahead);
        drop_fresh(掉落物_碎片5, 1.4f, ahead);
        drop_fresh(掉落物_碎片6, 1.8f, ahead);
        enter("death");
    }
};
REGISTER_COMPONENT(AI_Z科技堡垒机器人ai);

}  // namespace hedgerow
