#pragma once

#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace hedgerow {

/// The numbers that an attribute such as `viewBox` or `points` begins with.
std::vector<float> svg_numbers(std::string_view text);

/// The map that a `transform` attribute describes. Throws a ContentError when it is malformed.
Affine svg_transform(std::string_view text);

/// Points along each stroke of a path's `d` attribute, close enough together to measure it by.
/// Throws a ContentError when it is malformed.
std::vector<std::vector<Vec2>> svg_path_points(std::string_view data);

}  // namespace hedgerow
