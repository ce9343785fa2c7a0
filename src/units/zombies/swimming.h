#pragma once

#include <algorithm>

#include "units/zombies/walker.h"

namespace hedgerow {

/// Lets a sort of walker wade into water, swim there in strokes and climb out again.
template <class Land>
class Swimming : public Land {
public:
    Clips 音效_下水;
    /// Its own memory of being in water, by which it notices the shore.
    bool 下水状态 = false;

    void 行动_动画更新() override {
        if (下水状态 != unit().判断_在水中) cross_shore();
        Land::行动_动画更新();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "XS_END") enter("stand_xs");
        if (event == "QL_END") enter("stand");
        if (event == "WALK0") 移动速率 = 0;
        if (event == "WALK4") 移动速率 = 0.4f;
        Land::响应_事件响应(event);
    }

    using Land::移动速率;

    FIELDS(Land, 音效_下水, 下水状态)

protected:
    using Land::enter, Land::figure, Land::in_state, Land::move_pace, Land::unit, Land::wobble;
    using Land::Land;
    using typename Land::Manner;

    const Manner& manner() const override { return this->state().ends_with("_xs") ? afloat : Land::plain; }
    const Manner& next_manner() const override { return 下水状态 ? afloat : Land::plain; }
    void halt() override { enter(next_manner().stand); }

    void step_forward() override {
        if (!in_state(afloat.walk)) return Land::step_forward();
        this->advance(stroke_speed * 移动速率);
        if (移动速率 > 0) 移动速率 = std::max(0.0f, 移动速率 - stroke_fading * move_pace() * frame_time);
    }

    std::optional<float> animation_speed() const override {
        if (in_state("xs", "ql")) return move_pace() * wobble();
        if (in_state("death_xs")) return this->pace() * wobble();
        return Land::animation_speed();
    }

    void lose_head() override {
        Land::lose_head();
        figure().show("右手", 1);
        figure().set_controller("右手", "");
    }

    void die() override { enter(下水状态 ? "death_xs" : "death"); }

private:
    static constexpr Manner afloat{"stand_xs", "walk_xs", "attack_xs"};
    /// A stroke begins at this many times its walking speed, and loses this share of that each second.
    static constexpr float stroke_speed = 3.5f;
    static constexpr float stroke_fading = 1.5f;

    void cross_shore() {
        下水状态 = !下水状态;
        enter(下水状态 ? "xs" : "ql");
        if (下水状态) play_one(音效_下水);
    }
};

}  // namespace hedgerow
