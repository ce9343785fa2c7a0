/*
 * Runs a lobber through throw, wait and reload by way of its animation states. The end of a throw
 * leads to stand_tz, where the state update pays one charge to enter tz, and the end of tz leads
 * back to stand.
 */
#include "units/plants/cosmic_energy.h"
#include "units/plants/lobber.h"

namespace hedgerow {

/// A lobber that comes loaded, and pays one charge of energy for each further shell.
class AI_宇宙西瓜ai final : public Lobber {
public:
    bool 填装状态 = true;  ///< It may begin a throw.

    void 行动_生命值检测() override {
        light_lamps(unit(), {"灯1", "灯11", "灯"});
        Lobber::行动_生命值检测();
    }

    void 行动_状态机() override {
        Lobber::行动_状态机();
        // The state is tested first because spend_energy takes the charge as it answers. With none
        // stored, no reload begins and the next update asks again.
        if (in_state("stand_tz") && spend_energy(unit())) enter("tz");
    }

    void 状态改变_攻击() override {
        if (填装状态) Lobber::状态改变_攻击();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_END") {
            enter("stand_tz");
        } else if (event == "TZ_END") {
            enter("stand");
            填装状态 = true;
        } else {
            Lobber::响应_事件响应(event);
        }
    }

    FIELDS(Lobber, 填装状态)

private:
    Stances targets() const override { return {地面, 低矮}; }
    float release_height() const override { return 2.5f; }
    void attack() override { lob(); }

    std::optional<float> animation_speed() const override {
        return in_state("stand_tz", "tz") ? move_pace() * wobble() : Lobber::animation_speed();
    }
};
REGISTER_COMPONENT(AI_宇宙西瓜ai);

}  // namespace hedgerow
