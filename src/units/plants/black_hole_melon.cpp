/*
 * Passes from its attack animation into an open state, in which each tick pulls the qualifying
 * units of the row towards the plant. The end of that animation and the loss of its health both
 * lead to open, so killing it early only opens it sooner. When 存活时间 runs out the pulling stops,
 * and the plant shrinks until it is destroyed.
 */
#include "units/plants/explosive.h"

namespace hedgerow {

/// Opens into a hole that drags the enemies of its row in for a while, then shrinks away.
class AI_黑洞瓜ai final : public InstantPlant {
public:
    Clips 音效_攻击;
    float 存活时间 = 5;  ///< Game seconds of pulling left.

    FIELDS(InstantPlant, 音效_攻击, 存活时间)

private:
    static constexpr float pull_speed = 8;
    static constexpr float shrink_speed = 3;
    static constexpr float smallest_size = 0.2f;

    bool is_open() const { return in_state("attack_cx"); }

    void open() {
        enter("attack_cx");
        unit().spent = true;
    }

    // Death does not remove it here: while it is not alive, each check calls open again, and only
    // shrink destroys it.
    void 行动_生命值检测() override {
        if (!alive(unit())) open();
    }

    void 行动_状态机() override {
        face_forward();
        if (!is_open()) return;
        if (存活时间 <= 0) return shrink();
        存活时间 -= game_time_step();
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (判断_目标判断(*other)) pull(*other);
        }
    }

    /// The dead pass too, which is how their bodies go.
    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return hostile(self, data) && detectable(data) && can_be_dragged(data) &&
               stands(data, above_ground) && gap_in_x(self, data) <= self.reach();
    }

    void pull(Unit& victim) const {
        // A game step of 0.02 gives 0.16. A victim no farther away than that would be carried past
        // the centre, so it is finished instead: a living one loses its health first, and its body
        // is destroyed on a later pass.
        const float step = pull_speed * game_time_step();
        if (distance_in_x(unit(), victim) > step) {
            victim.object().move_by({unit().x() > victim.x() ? step : -step, 0});
        } else if (alive(victim)) {
            victim.生命值_当前值 = 0;
        } else {
            victim.object().destroy();
        }
    }

    void shrink() {
        // From size 1 it takes about 0.27 game seconds to reach 0.2.
        unit().属性修正_尺寸 -= shrink_speed * game_time_step();
        if (unit().属性修正_尺寸 <= smallest_size) object().destroy();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK") play_one(音效_攻击);
        if (event == "ATTACK_END") open();
    }

    std::optional<float> animation_speed() const override { return attack_pace() * wobble(); }
    int draw_offset() const override { return is_open() ? -100 : 0; }
};
REGISTER_COMPONENT(AI_黑洞瓜ai);

}  // namespace hedgerow
