#include <algorithm>

#include "units/zombies/zombie.h"

namespace hedgerow {

/// A slime that melts into a puddle when killed and gets up again, twice, unless it is alight.
class AI_史莱姆僵尸ai final : public Zombie, public HitReceiver {
public:
    /// Seconds until it gets up.
    float 复活时间 = 0;
    /// It has melted and lies waiting.
    bool 死亡状态 = false;

    void 行动_生命值检测() override {
        if (alive(unit())) return;
        if (has_head()) return enter("death_fh");
        tear_off({"头部", "嘴"});
        enter("death");
        collapses() = dead;
    }

    void 行动_状态机() override {
        choose_state();
        if (复活时间 > 0) 复活时间 -= frame_time * move_pace();
        if (in_state("death_fh") && 死亡状态 && 复活时间 <= 0) return get_up();
        act_out_state();
    }

    void 事件响应_伤害(const Hit& hit) override {
        if (hit.element == 火焰) give_status(unit(), "史莱姆点燃", burning_seconds);
        if (!alive(unit()) && unit().状态_史莱姆点燃 > 0) collapses() = out_of_lives;
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "SW") melt();
        if (event == "SW_END") 死亡状态 = true;
        if (event == "FH") enter("stand");
        Zombie::响应_事件响应(event);
    }

    FIELDS(Zombie, 复活时间, 死亡状态)

private:
    static constexpr int out_of_lives = 3;
    static constexpr int dead = 4;
    static constexpr float burning_seconds = 2;
    static constexpr float seconds_down = 6;

    int& collapses() const { return unit().生命值_临界状态; }
    bool has_head() const override { return collapses() < out_of_lives; }
    void step_forward() override { advance(1); }

    std::optional<float> animation_speed() const override {
        if (in_state("fh")) return move_pace() * wobble();
        return in_state("death_fh") ? pace() * wobble() : Zombie::animation_speed();
    }

    void melt() {
        复活时间 = seconds_down;
        // Fire may have used up its lives earlier in this very frame, and the head has no further look.
        collapses() = std::min(collapses() + 1, out_of_lives);
        pin_display("头部", collapses());
    }

    void get_up() {
        enter("fh");
        unit().生命值_当前值 = unit().生命值_上限值;
        死亡状态 = false;
    }
};
REGISTER_COMPONENT(AI_史莱姆僵尸ai);

}  // namespace hedgerow
