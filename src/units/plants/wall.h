#pragma once

#include "units/plants/damage_looks.h"
#include "units/plants/plant.h"

namespace hedgerow {

/// A plant that only stands in the way: it shows its damage, and holds still while it is being bitten.
class Wall : public PassivePlant, public HitReceiver {
public:
    /// Game seconds until it moves again.
    float 受伤 = 0;

    void 行动_生命值检测() override;
    void 事件响应_伤害(const Hit& hit) override;

    FIELDS(PassivePlant, 受伤)

protected:
    /// Brings its look up to date with its health.
    virtual void show_damage() = 0;
    std::optional<float> animation_speed() const override;

    void flinch() { 受伤 = 0.5f; }
};

}  // namespace hedgerow
