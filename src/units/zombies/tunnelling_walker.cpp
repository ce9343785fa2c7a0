/*
 * Digs in the state "wj" at a fixed gait until it reaches the baseline ahead, cannot move or is
 * down to critical health. It then comes up through "ct", and "CT_END" hands it to the ordinary
 * walker states.
 */
#include "units/zombies/walker.h"

namespace hedgerow {

/// Digs under the whole lawn, comes up at the far baseline and bites its way back.
class AI_矿工僵尸ai final : public Walker {
public:
    Clips 音效_挖掘;
    Clips 音效_冒出;

    void start() override {
        unit().判断_碰撞类型 = 地底;
        face_forward();
        Walker::start();
    }

    void 行动_生命值检测() override {
        // The walker's stages wait while it digs, so an arm and a head due by then both come off
        // in the first check after it has left "wj".
        if (!digging()) return Walker::行动_生命值检测();
        // Brought up by its wounds, it stays out of reach while it bleeds out.
        if (!unit().above_critical()) enter("ct");
    }

    void 行动_状态机() override {
        Walker::行动_状态机();
        // "wj" is none of the plain states, so the walker's state machine does not move it, and
        // this is its only movement there.
        if (digging()) dig();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "WJ") play_one(音效_挖掘);
        if (event == "CT_END") enter("stand");
        Walker::响应_事件响应(event);
    }

    FIELDS(Walker, 音效_挖掘, 音效_冒出)

private:
    static constexpr float dig_gait = 6;

    bool digging() const { return in_state("wj"); }
    std::string_view first_state() const override { return "wj"; }

    std::optional<float> animation_speed() const override {
        if (digging()) return walk_animation_speed();
        return in_state("ct") ? move_pace() * wobble() : Walker::animation_speed();
    }

    void dig() {
        const Unit& self = unit();
        if (self.特征_无法移动) return surface();
        advance(dig_gait);
        const Mannger_游戏管理器& map = game_manager();
        // Only the baseline ahead counts, so one that starts at or beyond the opposite baseline
        // does not surface at once. Overshooting is corrected: with the line at -8, a step to -8.1
        // ends at -8.
        if (self.判断_当前方向 < 0 && self.x() <= map.地图左底线) turn_back_at(map.地图左底线);
        if (self.判断_当前方向 > 0 && self.x() >= map.地图右底线) turn_back_at(map.地图右底线);
    }

    void turn_back_at(float baseline) {
        object().set_position({baseline, unit().y()});
        unit().判断_前进方向 = -unit().判断_前进方向;
        surface();
    }

    void surface() {
        enter("ct");
        play_one(音效_冒出);
        unit().判断_碰撞类型 = 地面;
    }

    void lose_head() override {
        Walker::lose_head();
        tear_off({"头盔"});
    }

    void die() override {
        Walker::die();
        tear_off({"土块", "土块1", "土块11", "泥土"});
    }
};
REGISTER_COMPONENT(AI_矿工僵尸ai);

}  // namespace hedgerow
