/*
 * Goes from stand through tz to stand_tz, and looks for targets only in the last. Charging ends
 * the first state and the TZ event the second. The explosion is one call in 状态改变_攻击, which changes
 * state, gives up the plant's health and deals the damage without waiting for an animation event.
 */
#include "units/plants/explosive.h"

namespace hedgerow {

/// Arms itself underground, rises, and explodes when an enemy comes close or kills it.
class AI_土豆地雷ai final : public Plant {
public:
    Clips 音效_攻击;
    Clips 音效_出土;

    FIELDS(Plant, 音效_攻击, 音效_出土)

private:
    static constexpr Stances on_or_in_the_ground{地面, 低矮, 伏地, 地底};

    bool armed() const { return in_state("stand_tz"); }

    void 行动_生命值检测() override {
        // Once it is charged and able to attack, the ordinary check is skipped, which leaves death
        // to be answered by the explosion. Killed during tz, it still goes off on reaching
        // stand_tz.
        if (!charged() || unit().特征_无法攻击) Plant::行动_生命值检测();
    }

    void 行动_状态机() override {
        // Has to come before the attack test, where merely holding a target sets the mine off.
        drop_lost_target();
        face_forward();
        if (!unit().特征_无法攻击) 状态改变_攻击();
        if (in_state("stand") && charged()) {
            enter("tz");
            play_one(音效_出土);
        }
        charge();
        if (in_state("attack") && unit().特征_无法攻击) restart("stand");
    }

    void 行动_目标集判断() override {
        if (armed()) take_first_target();
    }

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return data.above_critical() && hostile(self, data) && detectable(data) &&
               stands(data, on_or_in_the_ground) && within_reach(self, data) && same_row(self, data);
    }

    bool 判断_目标判断_范围伤害(const Unit& data) const {
        // Wider than the trigger: with a reach of 1, the blast takes in enemies up to a gap of 2.
        return open_enemy(unit(), data, on_or_in_the_ground) && gap(unit(), data) <= 2 * unit().reach();
    }

    void 状态改变_攻击() override {
        Unit& self = unit();
        const bool set_off = target() || !alive(self);
        if (!armed() || !set_off || game_speed() <= 0) return;
        // Leaving stand_tz makes armed false, so a later tick cannot set it off again.
        enter("attack");
        self.生命值_当前值 = 0;
        self.spent = true;
        play_one(音效_攻击);
        blast_each(object(), units_in_row(self.判断_行), self.攻击_伤害值,
                   [this](const Unit& other) { return 判断_目标判断_范围伤害(other); });
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "TZ") enter("stand_tz");
        UnitBehaviour::响应_事件响应(event);
    }

    std::optional<float> animation_speed() const override {
        return in_state("tz", "stand_tz") ? move_pace() * wobble() : Plant::animation_speed();
    }

    int draw_offset() const override { return in_state("attack") ? 100 : 0; }
};
REGISTER_COMPONENT(AI_土豆地雷ai);

}  // namespace hedgerow
