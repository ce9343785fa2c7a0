/*
 * Passes through three phases: a run with the pole, the vault "ty" as a flying unit, and a walk in
 * the "_ty" states. 撑杆模式 selects the target test and the next states, and land() clears it. The
 * vault ends on the event "TY", or earlier at a blocker that cannot be crossed.
 */
#include "units/zombies/tall_blocker.h"
#include "units/zombies/walker.h"

namespace hedgerow {

/// Runs with a pole, vaults over the first unit in its way, and goes on at a walk.
class AI_撑杆僵尸ai final : public Walker {
public:
    Clips 音效_撑杆跳;
    /// It still carries the pole.
    bool 撑杆模式 = true;

    AI_撑杆僵尸ai() : Walker({.arm_height = 1.05f, .head_height = 2.8f}) {}

    bool 判断_目标判断_撑杆模式(const Unit& data) const {
        const Unit& self = unit();
        return open_enemy(self, data, {地面, 低矮}) && in_front(self, data) &&
               gap(self, data) <= 1.5f * self.reach() && same_row(self, data);
    }

    void 行动_目标集判断() override {
        if (!撑杆模式) return take_each_target();
        // Takes the first match in registry order, not the nearest. If nothing matches, the held
        // target stays as it was.
        for (const Handle<Unit>& candidate : row_registry(unit().判断_行)) {
            if (!candidate || !判断_目标判断_撑杆模式(*candidate)) continue;
            unit().判断_当前目标 = candidate;
            return;
        }
    }

    void 行动_状态机() override {
        if (in_state("ty")) {
            // Choosing a state would reset the gait, which carries the vault.
            drop_lost_target();
        } else {
            choose_state();
        }

        // Asked again because choose_state() may just have entered "ty", and the vault then moves
        // in this same frame.
        if (in_state("ty")) return vault();
        if (in_state("walk")) return run();
        act_out_state();
    }

    void 状态改变_攻击() override {
        if (!撑杆模式 || !target()) return Walker::状态改变_攻击();
        enter("ty");
        unit().判断_碰撞类型 = 飞行;
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "WALK0") 移动速率 = 0;
        if (event == "TY_SOUND") play_one(音效_撑杆跳);
        if (event == "TY") {
            // Lets go of the unit just crossed, so that the walker does not turn to attack what
            // now lies behind it.
            unit().判断_当前目标 = nullptr;
            land(empty_handed.stand);
        }
        Walker::响应_事件响应(event);
    }

    FIELDS(Walker, 音效_撑杆跳, 撑杆模式)

private:
    static constexpr Manner empty_handed{"stand_ty", "walk_ty", "attack_ty"};
    static constexpr float run_gait = 3;
    static constexpr float vault_gait = 10;

    const Manner& manner() const override { return state().ends_with("_ty") ? empty_handed : plain; }
    const Manner& next_manner() const override { return 撑杆模式 ? plain : empty_handed; }

    std::optional<float> animation_speed() const override {
        return in_state("ty") ? walk_animation_speed() : Walker::animation_speed();
    }

    /// A target that it cannot attack does not hold it up.
    void run() {
        if (unit().特征_无法移动) return halt();
        advance(run_gait * 移动速率);
    }

    void vault() {
        advance(vault_gait * 移动速率);
        // With a margin of 0 the vault goes on until it passes the edge itself. Moving left at a
        // blocker at 2 with thickness 0.4, the edge is 2.4; a jumper at 2.3 is put back to 2.9.
        if (!stop_at_tall_blocker(unit(), /*margin=*/0)) return;
        hide_pole();
        // It lands in the plain stand, but next_manner() is now empty-handed, so the next walk is
        // "walk_ty".
        land(plain.stand);
    }

    void land(std::string_view next) {
        撑杆模式 = false;
        unit().判断_碰撞类型 = 地面;
        enter(next);
    }

    void hide_pole() { tear_off({"撑杆", "撑杆1"}); }

    void die() override {
        hide_pole();
        Walker::die();
    }
};
REGISTER_COMPONENT(AI_撑杆僵尸ai);

}  // namespace hedgerow
