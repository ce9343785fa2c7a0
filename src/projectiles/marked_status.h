#pragma once

#include <string_view>

#include "battlefield/messaging.h"

namespace hedgerow {

/// A timed status that shows as a marker on whoever has it.
struct MarkedStatus {
    std::string_view name;
    float Unit::*timer;
    float seconds;
    /// Where the marker hangs, as a share of the unit's stature.
    float height = 1;
    /// And how far above that.
    float lift = 0;

    /// A renewal keeps the marker that hangs already, and a unit without a body, which refuses statuses, gets
    /// none.
    void give(Unit& unit, const Template* marker) const {
        if (unit.*timer <= 0 && !unit.特性_非实体单位)
            hang_marker(marker, unit, unit.stature() * height + lift);
        give_status(unit, name, seconds);
    }
};

}  // namespace hedgerow
