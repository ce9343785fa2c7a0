#pragma once

#include "projectiles/shot_record.h"
#include "units/plants/plant.h"

namespace hedgerow {

/// A plant that fires one shot on each "ATTACK".
class Shooter : public Plant {
public:
    const Template* 物体_子弹 = nullptr;
    Clips 音效_攻击;

    FIELDS(Plant, 物体_子弹, 音效_攻击)

protected:
    /// The shot of an ordinary attack.
    virtual Launch next_shot() const = 0;

    void attack() override { fire(next_shot()); }

    /// Empties the charge, sounds and launches 物体_子弹.
    ShotRecord* fire(const Launch& how, float jitter = 0.1f) {
        discharge(jitter);
        play_one(音效_攻击);
        return launch(物体_子弹, unit(), how);
    }
};

}  // namespace hedgerow
