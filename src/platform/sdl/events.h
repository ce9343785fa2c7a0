#pragma once

#include <SDL_events.h>

#include "platform/sdl/letterbox.h"

namespace hedgerow {

/// Tells the Input of a pointer or key event, and ignores any other.
void pass_to_input(const SDL_Event& event, const Letterbox& letterbox);

}  // namespace hedgerow
