#pragma once

#include "battlefield/level_ui.h"
#include "battlefield/unit_record.h"
#include "platform/ui/input.h"

namespace hedgerow {

/// The player has touched the unit's foot in this frame with no card in hand, also while paused.
inline bool tapped(const Unit& unit) {
    if (!input().pointer_went_down() || !level_ui().empty_handed()) return false;
    const std::optional<Vec2> pointer = input().pointer_in_world();
    return pointer && distance(*pointer, unit.position()) < 1;
}

}  // namespace hedgerow
