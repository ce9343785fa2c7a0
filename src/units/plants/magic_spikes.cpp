#include "units/plants/spike_trap.h"

namespace hedgerow {

/// Thorns that prick faster the longer they keep pricking, and that lie dormant when broken instead of dying;
/// only the shovel removes them.
class AI_荆棘魔地刺ai final : public SpikeTrap {
public:
    /// The growing factor of its charge and of its attack.
    float 攻击速度 = 1;

    void 行动_生命值检测() override {
        Unit& self = unit();
        if (alive(self)) return;
        if (self.铲除) return object().destroy();
        if (!in_state("death")) {
            enter("death");
            give_status(self, "荆棘魔地刺休眠", dormancy);
        } else if (self.状态_荆棘魔地刺休眠 <= 0) {
            self.生命值_当前值 = self.生命值_上限值;
            enter("stand");
        }
    }

    void 行动_状态机() override {
        SpikeTrap::行动_状态机();
        if (in_state("stand") && !target()) 攻击速度 = 1;
    }

    /// Once it is fast enough it strikes without waiting for the charge.
    void 状态改变_攻击() override {
        if (target() && !in_state("attack") && (charged() || 攻击速度 >= uncharged)) restart("attack");
    }

    FIELDS(SpikeTrap, 攻击速度)

private:
    static constexpr float dormancy = 25;
    static constexpr float ramp = 0.08f;
    static constexpr float uncharged = 2;
    static constexpr float fastest = 4;

    bool scans() const override { return in_state("stand") || 攻击速度 > 1; }

    void charge() override {
        if (!charged()) unit().攻击_间隔 += frame_time * attack_pace() * 攻击速度;
    }

    void after_pricks() override {
        攻击速度 = 攻击速度 > uncharged ? fastest : 攻击速度 + ramp;
        // Looks at once for the next one, or it would idle and lose its speed; also when the last one is
        // gone.
        if (!target() || !alive(*target())) 行动_目标集判断();
    }

    std::optional<float> animation_speed() const override {
        if (in_state("attack")) return attack_pace() * 攻击速度 * wobble();
        if (in_state("death")) return pace() * wobble();
        return SpikeTrap::animation_speed();
    }
};
REGISTER_COMPONENT(AI_荆棘魔地刺ai);

}  // namespace hedgerow
