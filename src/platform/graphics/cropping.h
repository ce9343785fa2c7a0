#pragma once

#include <algorithm>

#include "platform/core/geometry.h"

namespace hedgerow {

/// What lies in both boxes; it has no area when they are apart.
inline Box common_part(const Box& a, const Box& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

inline bool has_area(const Box& box) {
    return box.min.x < box.max.x && box.min.y < box.max.y;
}

}  // namespace hedgerow
