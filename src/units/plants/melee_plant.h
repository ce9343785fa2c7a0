#pragma once

#include "units/plants/plant.h"

namespace hedgerow {

inline constexpr HitKind plant_bite{切割, 物理, 啃食近战};

/// A plant that keeps the nearest enemy of its row in view, charged or not, and attacks it at close quarters.
class MeleePlant : public Plant {
public:
    Clips 音效_攻击;

    bool 判断_目标判断(const Unit& data) const override;
    void 行动_目标集判断() override { take_each_target(); }
    void 响应_事件响应(std::string_view event) override;

    FIELDS(Plant, 音效_攻击)

protected:
    /// Unless overridden, one bite at the target.
    void attack() override;
    std::optional<float> animation_speed() const override;
};

/// Above its critical health, hostile, detectable and within sight.
inline bool worthy_prey(const Unit& self, const Unit& other) {
    return other.above_critical() && hostile(self, other) && detectable(other) && stands(other, within_sight);
}

/// Such prey in the own row and in reach, on either side, unless the held target is as near.
inline bool nearest_prey(const Unit& self, const Unit& other) {
    return worthy_prey(self, other) && within_reach(self, other) && same_row(self, other) &&
           nearer_than_held(self, other);
}

}  // namespace hedgerow
