#pragma once

#include <vector>

#include "platform/graphics/drawable.h"

namespace hedgerow {

/// Draws the running scene: the world by its sorting groups, then the canvases by their order.
void draw_world(Painter& painter);

/// The active objects in the order in which `draw_world` visits them; the last is on top.
std::vector<Object*> objects_back_to_front();

}  // namespace hedgerow
