#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/animation/figure.h"

namespace hedgerow {

/// Slots and the displays that they are forced to show.
using ForcedDisplays = std::vector<std::pair<std::string, int>>;

/// Draws the pictures side by side at one scale, each on a lawn cell and over its name.
void save_contact_sheet(const std::string& file, const std::vector<const Picture*>& pictures, float zoom);

/// Draws a row of frames for each animation, with its events under the frame that follows them.
void save_strips(const std::string& file, const Figure& figure, const Box& rest_bounds,
                 const std::vector<const Animation*>& animations, const ForcedDisplays& forced, float zoom);

}  // namespace hedgerow
