#pragma once

#include "battlefield/unit_record.h"

namespace hedgerow {

/// How far before a tall blocker's near edge a jumper comes to rest.
inline constexpr float blocker_clearance = 0.5f;

/// Puts a jumper back before its held target, if that cannot be crossed and the jumper has come nearer than
/// `margin` to its edge. Tells whether it did.
inline bool stop_at_tall_blocker(Unit& jumper, float margin = blocker_clearance) {
    const Unit* blocker = jumper.判断_当前目标;
    if (!blocker || !blocker->特性_跨越阻挡 || jumper.判断_当前方向 == 0) return false;

    const float forward = jumper.判断_当前方向 > 0 ? 1 : -1;
    const auto before_edge = [&](float way) { return blocker->x() - forward * (blocker->判断_厚度 + way); };
    const bool too_near = forward * jumper.x() > forward * before_edge(margin);
    if (too_near) jumper.object().set_position({before_edge(blocker_clearance), jumper.y()});
    return too_near;
}

}  // namespace hedgerow
