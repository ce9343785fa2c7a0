#pragma once

#include "units/plants/plant.h"

namespace hedgerow {

/// Pops one sun `offset` from the plant's foot, where it lands again.
void make_sun(const Template* pattern, const Unit& plant, Vec2 offset, int value, float scale);

/// A plant that needs no target: each full charge becomes sun.
class SunProducer : public Plant {
public:
    const Template* 物体_子弹 = nullptr;  ///< The sun.
    Clips 音效_攻击;

    void 行动_状态机() override;
    void 状态改变_攻击() override;

    FIELDS(Plant, 物体_子弹, 音效_攻击)

protected:
    /// The yield of one cycle.
    virtual void produce() { pop_sun({0, 1.2f}); }
    /// One sun with its sound, `offset` from the plant's foot.
    void pop_sun(Vec2 offset, int value = 25, float scale = 1.2f);

    void schedule_scan() override {}
    void charge() override;
    void attack() override;
};

}  // namespace hedgerow
