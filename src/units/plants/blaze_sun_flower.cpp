/*
 * Charges by its own rule, enters the attack state when full, and counts down 次数 with every sun
 * produced. When an attack animation ends with none left, it sets its own health to zero rather
 * than destroying itself, so that the health check in Blaze takes it into the death animation and
 * its blast.
 */
#include "battlefield/level_ui.h"
#include "units/plants/blaze.h"
#include "units/plants/sun_producer.h"

namespace hedgerow {

/// Makes a few large suns, more slowly by night, and bursts after the last.
class AI_燃爆向日葵ai final : public Blaze<SunProducer> {
public:
    int 次数 = 7;  ///< Suns left.

    FIELDS(Blaze, 次数)

private:
    static constexpr int warns_at = 2;
    static constexpr float night_rate = 0.75f;

    bool waiting() const { return in_state("stand", "stand_bz"); }

    void 行动_状态机() override {
        face_forward();
        // Tried before charge, so a charge completed in this tick is used in the next.
        if (!unit().特征_无法攻击 && waiting()) 状态改变_攻击();
        charge();
        // The state is asked again because the attack may just have begun; entering an idle state
        // would cut it off.
        if (waiting()) enter(次数 <= warns_at ? "stand_bz" : "stand");
        if (in_state("attack") && unit().特征_无法攻击) enter("stand");
    }

    void 状态改变_攻击() override {
        if (charged() && !Mannger_UI管理器::GetMannger->沙盒模式) enter("attack");
    }

    void charge() override {
        const Mannger_游戏管理器& manager = game_manager();
        if (charged() || manager.游戏规则_植物不生产阳光) return;
        // At an attack pace of 1, what takes 30 seconds by day takes 40 by night.
        unit().攻击_间隔 += frame_time * attack_pace() * (manager.游戏属性_白天 ? 1 : night_rate);
    }

    void produce() override {
        pop_sun({0, 1.2f}, /*value=*/50, /*scale=*/1.5f);
        --次数;
    }

    void 响应_事件响应(std::string_view event) override {
        Blaze::响应_事件响应(event);
        if (event == "ATTACK_END" && 次数 <= 0) unit().生命值_当前值 = 0;
    }

    // The blast's own test, so it accepts allies within blast reach, not enemies.
    bool 判断_目标判断(const Unit& data) const override { return 判断_目标判断_范围(data); }
    float blast_reach() const override { return unit().reach(); }

    std::optional<float> animation_speed() const override {
        return in_state("stand_bz") ? move_pace() * wobble() : Blaze::animation_speed();
    }
};
REGISTER_COMPONENT(AI_燃爆向日葵ai);

}  // namespace hedgerow
