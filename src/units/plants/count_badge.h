#pragma once

#include <string>

#include "battlefield/unit_record.h"
#include "platform/ui/widgets.h"

namespace hedgerow {

/// Writes a count on a number that the unit wears, mirrored back when the unit is, so that it stays legible.
inline void show_count(Text& number, const Unit& wearer, std::ptrdiff_t count) {
    constexpr float scale = 0.02f;
    number.text = std::to_string(count);
    number.object().set_scale({scale * wearer.判断_当前方向, scale});
}

}  // namespace hedgerow
