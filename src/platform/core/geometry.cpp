/*
 * Builds maps from position, angle and scale, applies them to boxes and inverts them.
 */
#include "platform/core/geometry.h"

#include <numbers>

namespace hedgerow {

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Box Affine::operator()(const Box& box) const {
    const Vec2 size = box.size();
    // Each side adds up what both axes contribute, without sign: a box of 4 by 2 turned by 90
    // degrees becomes 2 by 4.
    return Box::around((*this)(box.centre()), {std::abs(x_axis.x * size.x) + std::abs(y_axis.x * size.y),
                                               std::abs(x_axis.y * size.x) + std::abs(y_axis.y * size.y)});
}

Affine Affine::inverse() const {
    const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    if (determinant == 0) return {};
    Affine result{Vec2{y_axis.y, -x_axis.y} * (1 / determinant),
                  Vec2{-y_axis.x, x_axis.x} * (1 / determinant)};
    // Needs the inverted axes set above. The old origin has to map back to zero, so it is sent
    // through them and negated.
    result.origin = result.direction(origin) * -1;
    return result;
}

}  // namespace hedgerow
