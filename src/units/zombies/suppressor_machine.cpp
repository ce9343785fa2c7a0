/*
 * Fires bolts from its attack animation at enemies ahead, on the ground or flying low. The health
 * check handles the visible wear and the breakdown before the shared one runs.
 */
#include "projectiles/shot_record.h"
#include "units/zombies/machine.h"

namespace hedgerow {

/// Halts at a distance and fires bursts of bolts down its row.
class AI_Z科技压制者机器人ai final : public LightMachine {
public:
    const Template* 物体_子弹 = nullptr;

    void 行动_生命值检测() override {
        if (wear_out("头部")) play_one(音效_死亡);
        Machine::行动_生命值检测();
    }

    bool 判断_目标判断(const Unit& data) const override { return ahead_in_reach(data, {地面, 低空}); }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_SOUND") play_one(音效_攻击);
        Machine::响应_事件响应(event);
    }

    FIELDS(LightMachine, 物体_子弹)

private:
    void attack() override {
        // At speed 15 for 0.65 seconds a bolt travels about 9.75 units before it expires.
        launch(物体_子弹, unit(),
               {.damage = unit().boosted_damage(),
                .speed = 15,
                .height = 1.75f,
                .lifetime = 0.65f,
                .carries_row = false});
    }

    std::optional<float> animation_speed() const override {
        return in_state("attack") ? clockwork_speed() : Machine::animation_speed();
    }
};
REGISTER_COMPONENT(AI_Z科技压制者机器人ai);

}  // namespace hedgerow
