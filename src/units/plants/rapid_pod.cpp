#include "units/plants/shooter.h"

namespace hedgerow {

/// Needs no charge: it fires without a pause for as long as it holds a target.
class AI_机枪豌豆ai final : public Shooter {
public:
    Clips 音效_过热;  ///< Never played, as it never runs hot.

    void 状态改变_攻击() override {
        if (target() && !in_state("attack")) restart("attack");
    }

    void 行动_目标集判断() override { take_first_target(); }

    FIELDS(Shooter, 音效_过热)

private:
    void charge() override {}
    Launch next_shot() const override { return {.damage = unit().boosted_damage()}; }

    std::optional<float> animation_speed() const override {
        return in_state("attack") ? attack_pace() * 1.5f : Shooter::animation_speed();
    }
};
REGISTER_COMPONENT(AI_机枪豌豆ai);

}  // namespace hedgerow
