#include "units/plants/shooter.h"

namespace hedgerow {

/// Spins up, then fires bursts of short-lived seeds with a reload between them. It never uses up its charge.
class AI_魔法莲蓬ai final : public Shooter {
public:
    float 填充时间 = 0;  ///< Seconds of spin-up or reload left.
    int 子弹 = 0;        ///< Seeds left in this burst.

    void 行动_状态机() override {
        Shooter::行动_状态机();
        if (!in_state("attack_redy") || 填充时间 <= 0) return;
        填充时间 -= frame_time * attack_pace();
        if (填充时间 <= 0) enter("attack");
    }

    void 状态改变_攻击() override {
        if (!target() || !charged() || in_state("attack_redy")) return;
        状态机_当前动画.clear();
        load_seeds(spin_up_seconds);
    }

    void 响应_事件响应(std::string_view event) override {
        const bool fires_on = event == "ATTACK_END" && target();
        if (!fires_on) Shooter::响应_事件响应(event);
    }

    FIELDS(Shooter, 填充时间, 子弹)

private:
    static constexpr float spin_up_seconds = 2;
    static constexpr float reload_seconds = 1;
    static constexpr int seeds_in_a_burst = 30;

    void load_seeds(float seconds) {
        enter("attack_redy");
        填充时间 = seconds;
        子弹 = seeds_in_a_burst;
    }

    void attack() override {
        play_one(音效_攻击);
        launch(物体_子弹, unit(), next_shot());
        if (--子弹 <= 0) load_seeds(reload_seconds);
    }

    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .speed = 15, .height = 1.4f, .lifetime = 0.75f};
    }

    std::optional<float> animation_speed() const override {
        if (in_state("attack_redy")) return attack_pace() * wobble();
        if (in_state("attack")) return attack_pace() * dice().between(1.3f, 1.4f);
        return Shooter::animation_speed();
    }
};
REGISTER_COMPONENT(AI_魔法莲蓬ai);

}  // namespace hedgerow
