#pragma once

#include "projectiles/shot.h"

namespace hedgerow {

inline void thaw(Unit& unit) {
    if (unit.状态_冰冻 > 0) unit.状态_冰冻 = 0;
}

/// A shot whose fire spreads along its row from where it hits.
class SpreadingShot : public Shot {
public:
    bool 判断_目标判断_范围(const Unit& data) const {
        const float gap = std::abs(object().position().x - data.x()) - data.判断_厚度;
        return 判断_目标判断(data) && gap <= spread_ && data.判断_行 == shot().判断_行;
    }

protected:
    SpreadingShot(const ShotTraits& traits, float spread) : Shot(traits), spread_(spread) {}

private:
    float spread_;
};

}  // namespace hedgerow
