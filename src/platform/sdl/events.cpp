/*
 * Translates SDL's events into calls on input(), keeping nothing between them. Positions arrive in
 * window pixels and pass through the letterbox first, so that the input gets the screen's own
 * units whatever the window's shape.
 */
#include "platform/sdl/events.h"

#include "platform/ui/input.h"

namespace hedgerow {
namespace {

/// SDL reports the first finger on the glass as a mouse.
void pass_button(const SDL_MouseButtonEvent& event, const Letterbox& letterbox) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = letterbox.to_screen(event.x, event.y);
    // A release is passed on wherever it happens, so that a press dragged off the screen still
    // ends; a press must start inside.
    if (event.type == SDL_MOUSEBUTTONUP) {
        input().pointer_up(point);
        // A lifted finger, unlike a mouse, no longer points anywhere.
        if (event.which == SDL_TOUCH_MOUSEID) input().pointer_leave();
    } else if (Box{{}, screen_size}.contains(point)) {
        input().pointer_down(point);
    }
}

void pass_key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Stands before the check for repeats, so that holding backspace keeps sending it, while
    // escape and space count once per press.
    if (key == SDLK_BACKSPACE) input().key_down(Key::backspace);
    if (event.repeat) return;
    if (key == SDLK_ESCAPE) input().key_down(Key::escape);
    if (key == SDLK_SPACE) input().key_down(Key::space);
}

}  // namespace

void pass_to_input(const SDL_Event& event, const Letterbox& letterbox) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return input().pointer_move(letterbox.to_screen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return pass_button(event.button, letterbox);
        case SDL_MOUSEWHEEL:
            return input().wheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
            return pass_key(event.key);
        case SDL_TEXTINPUT:
            return input().type(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) input().pointer_leave();
            return;
    }
}

}  // namespace hedgerow
