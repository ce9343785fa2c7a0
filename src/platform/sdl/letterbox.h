#pragma once

#include <SDL_rect.h>

#include <algorithm>

#include "platform/graphics/painter.h"

namespace hedgerow {

/// Where the game's screen lies in a window of any shape: as large as fits, and centred.
struct Letterbox {
    float density;  ///< The window's pixels to each of the screen's.
    SDL_Rect viewport;

    Letterbox(int width, int height)
        : density(std::min(std::max(width, 1) / screen_size.x, std::max(height, 1) / screen_size.y)) {
        viewport.w = truncated(screen_size.x * density + 0.5f);
        viewport.h = truncated(screen_size.y * density + 0.5f);
        viewport.x = (width - viewport.w) / 2;
        viewport.y = (height - viewport.h) / 2;
    }

    Vec2 to_screen(int x, int y) const { return {(x - viewport.x) / density, (y - viewport.y) / density}; }
};

}  // namespace hedgerow
