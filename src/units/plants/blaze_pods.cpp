#include "units/plants/blaze.h"
#include "units/plants/shooter.h"

namespace hedgerow {

/// Shoots peas that go off with a bang; its death blast owes nothing to their strength.
class AI_燃爆豌豆ai : public Blaze<Shooter> {
protected:
    Launch next_shot() const override { return {.damage = unit().boosted_damage()}; }
    float blast_damage() const override { return 1000 * unit().属性修正_伤害值; }
};
REGISTER_COMPONENT(AI_燃爆豌豆ai);

/// Fires fast, and now and then jams instead.
class AI_燃爆机关豌豆ai final : public AI_燃爆豌豆ai {
    static constexpr int shots_per_jam = 20;

    Launch next_shot() const override { return {.damage = unit().boosted_damage(), .height = 1.45f}; }

    void attack() override {
        if (dice().whole(0, shots_per_jam) != 0) return AI_燃爆豌豆ai::attack();
        enter("attack_cw");
        play_one(音效_死亡);
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_CW_END") {
            enter("stand");
            unit().攻击_间隔 = 0;
        }
        AI_燃爆豌豆ai::响应_事件响应(event);
    }

    std::optional<float> animation_speed() const override {
        return in_state("attack_cw") ? attack_pace() * wobble() : AI_燃爆豌豆ai::animation_speed();
    }
};
REGISTER_COMPONENT(AI_燃爆机关豌豆ai);

}  // namespace hedgerow
