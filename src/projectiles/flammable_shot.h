#pragma once

#include "projectiles/shot.h"

namespace hedgerow {

/// A shot that turns into a burning one as it passes an igniter.
class FlammableShot : public Shot {
public:
    const Template* 物体_火焰子弹 = nullptr;

    FIELDS(Shot, 物体_火焰子弹)

protected:
    using Shot::Shot;

    void touch(Unit& unit) override;

private:
    void catch_fire();
};

}  // namespace hedgerow
