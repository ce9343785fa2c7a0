/*
 * Alternates a slow, charging glide with a fast dash. The state step first lets the shared code
 * choose a state, then moves the machine itself; a charged glide without a target becomes a run,
 * and a run turns into an attack through 状态改变_攻击. Animation events deliver the stabs.
 */
#include "units/zombies/machine.h"

namespace hedgerow {

/// Winds itself up while it glides, then dashes at the next enemy and stabs twice as hard.
class AI_Z科技悬浮机器人ai final : public LightMachine {
public:
    void 行动_生命值检测() override {
        Unit& self = unit();
        if (wear_out("身体") && !self.无尽创建) play_one(音效_死亡);
        // After the breakdown health drains by 30 per second of game time, and death is final once
        // the unit no longer counts as alive.
        if (self.生命值_临界状态 == broken_down) self.生命值_当前值 -= 30 * game_time_step();
        if (!alive(self)) {
            self.生命值_临界状态 = drained;
            enter("death");
        }
    }

    void 行动_状态机() override {
        choose_state();
        if (in_state("run")) 状态改变_攻击();  // A dash ends in a stab even when it may not attack.

        if (in_state("walk")) return glide();
        if (in_state("run")) return dash();
        if (in_state("attack") && unit().特征_无法攻击) enter("stand");
    }

    bool 判断_目标判断(const Unit& data) const override {
        return ahead_in_reach(data, {地面, 低空}) && nearer_than_held(unit(), data);
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_RUN") stab(2);
        Machine::响应_事件响应(event);
    }

private:
    static constexpr Manner dashing{"stand", "run", "attack_run"};

    // Keeps the dashing set through both the run and its closing stab; otherwise the plain states
    // apply.
    const Manner& manner() const override { return in_state(dashing.walk, dashing.attack) ? dashing : plain; }
    void attack() override { stab(1); }

    void glide() {
        charge();
        if (!target() && charged()) enter("run");
        // Checked after the run is entered, so being held up wins over a full charge.
        if (held_up()) return enter("stand");
        advance(1);
    }

    void dash() {
        Unit& self = unit();
        if (self.属性修正_全局速度 * self.属性修正_移动速度 <= 0) {
            enter("stand");
            self.攻击_间隔 = 0;
        }
        advance(5);
    }

    void stab(float strength) {
        // Once broken down it can no longer stab, even if the animation still sends the event.
        if (!target() || unit().生命值_临界状态 > dented) return;
        unit().攻击_间隔 = 0;
        strike(object(), *target(), unit().boosted_damage() * strength, {刺穿, 物理, 常规近战});
        play_one(音效_攻击);
    }
};
REGISTER_COMPONENT(AI_Z科技悬浮机器人ai);

}  // namespace hedgerow
