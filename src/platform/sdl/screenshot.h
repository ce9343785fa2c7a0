#pragma once

#include <functional>
#include <string>

#include "platform/graphics/painter.h"

namespace hedgerow {

/// Writes what `draw` paints to a PNG file, without a window or a display. Throws when it cannot.
void save_screenshot(const std::string& file, const std::function<void(Painter&)>& draw,
                     Vec2 size = screen_size);

}  // namespace hedgerow
