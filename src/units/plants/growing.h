/*
 * Adds two growths to a mushroom on top of its sleeping behaviour. charge() runs the growth timer
 * down; at zero the state machine enters cz, the CZ event counts the growth and sets the next
 * timer and size, and later updates in cz swell the body towards that size.
 */
#pragma once

#include <algorithm>

#include "units/plants/sleeping.h"

namespace hedgerow {

/// A mushroom that grows twice. Asleep, it neither ages nor charges.
template <std::derived_from<Plant> Base>
class Growing : public Sleeping<Base> {
public:
    Clips 音效_长大;
    int 成长层数 = 0;
    float 成长时间 = 0;  ///< Until the next growth.
    float 成长体型 = 0;  ///< The size that it swells to.
    bool 开始成长 = false;

    void start() override {
        begin_growth_period();
        Sleeping<Base>::start();
    }

    void 行动_状态机() override {
        Sleeping<Base>::行动_状态机();
        if (this->in_state("stand") && 成长层数 < last_stage && 成长时间 <= 0) {
            this->enter("cz");
        } else if (this->in_state("cz") && 开始成长) {
            swell();
        }
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "CZ") grow();
        if (event == "CZ_END") {
            this->enter("stand");
            this->unit().判断_碰撞类型 = 地面;
        }
        Sleeping<Base>::响应_事件响应(event);
    }

    FIELDS(Sleeping<Base>, 音效_长大, 成长层数, 成长时间, 成长体型, 开始成长)

protected:
    static constexpr int last_stage = 2;

    virtual void grow() {
        play_one(音效_长大);
        ++成长层数;
        开始成长 = true;
        begin_growth_period();
    }

    void charge() override {
        if (this->asleep()) return;
        Sleeping<Base>::charge();
        if (成长时间 > 0) 成长时间 -= frame_time * this->move_pace();
    }

private:
    void begin_growth_period() {
        成长时间 = 180;
        // Taken from the size at that moment, so growths compound: 1 swells to 1.3, and later to
        // 1.69.
        成长体型 = this->unit().属性修正_尺寸 * 1.3f;
    }

    void swell() {
        float& size = this->unit().属性修正_尺寸;
        // At 2 per game second, 1 to 1.3 takes 0.15 seconds; the cap stops a long step from
        // overshooting.
        if (size < 成长体型) size = std::min(size + 2 * game_time_step(), 成长体型);
    }
};

}  // namespace hedgerow
