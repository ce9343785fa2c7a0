#pragma once

#include "platform/graphics/picture.h"
#include "platform/sdl/resources.h"

namespace hedgerow {

/// The picture's bounds, stretched over that many pixels.
Surface rasterise(const Picture& picture, int width, int height);

}  // namespace hedgerow
