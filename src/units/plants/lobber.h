#pragma once

#include "units/plants/shooter.h"

namespace hedgerow {

/// A plant that throws over whatever stands between: at the nearest enemy, and at an obstacle only for want
/// of another.
class Lobber : public Shooter {
public:
    /// The test for an enemy that is no obstacle.
    bool 判断_目标判断(const Unit& data) const override;
    bool 判断_目标判断_障碍物(const Unit& data) const;
    void 行动_目标集判断() override;

protected:
    virtual Stances targets() const { return {地面, 低矮, 低空, 飞行}; }
    /// At size 1.
    virtual float release_height() const { return 2.2f; }
    Launch next_shot() const override;
    void attack() override;
    bool keeps_target(const Unit& held) const override;

    /// Throws 物体_子弹 on an arc that ends just short of the target, without telling it whom that is.
    ShotRecord* lob();

private:
    bool can_reach(const Unit& other) const;
    bool holds_plain_enemy() const { return target() && !target()->判断_障碍物; }
};

}  // namespace hedgerow
