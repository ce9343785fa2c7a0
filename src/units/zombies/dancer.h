#pragma once

#include "units/zombies/dancing.h"

namespace hedgerow {

/// Rises from the ground at its leader's call, and never walks ahead of its place in the troupe.
class AI_舞者僵尸ai final : public Dancing<Walker> {
public:
    Handle<Unit> 主人;
    /// From the dancer to its leader, when it was summoned.
    Vec2 位置偏差;

    AI_舞者僵尸ai() : Dancing({.arm_height = 0.7f, .head_height = 2.2f}) {}

    void 响应_事件响应(std::string_view event) override {
        if (event == "REDY") enter("stand");
        Dancing::响应_事件响应(event);
    }

    FIELDS(Dancing, 主人, 位置偏差)

private:
    std::string_view first_state() const override { return "redy"; }

    void step_forward() override {
        Dancing::step_forward();
        if (主人 && (!主人->above_critical() || hostile(unit(), *主人))) 主人 = nullptr;
        if (主人) keep_behind(主人->x() - 位置偏差.x);
    }

    void keep_behind(float place) {
        const Unit& self = unit();
        if ((self.x() - place) * self.判断_当前方向 > 0) object().set_position({place, self.y()});
    }

    void lose_head() override {
        Dancing::lose_head();
        tear_off({"胡子"});
    }
};

}  // namespace hedgerow
