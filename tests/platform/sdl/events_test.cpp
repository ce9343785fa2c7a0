/*
 * Passes a left click through the SDL event handling, once as a mouse and once as a touch, and
 * checks where the pointer is two frames later.
 */
#include "platform/sdl/events.h"

#include "platform/ui/input.h"
#include "support/engine_test.h"

namespace hedgerow {
namespace {

using Events = EngineTest;

TEST_F(Events, AMouseRestsWhereItClickedButAFingerLeaves) {
    boot();
    const auto click_with = [&](Uint32 device) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            pass_to_input(
                {.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = 50, .y = 70}},
                Letterbox(640, 480));
        }
        run_frames(2);
        return input().pointer();
    };
    // The window shows the screen at half size below a bar 60 high: 50 * 2 = 100 and (70 - 60) * 2
    // = 20.
    EXPECT_EQ(click_with(0), (Vec2{100, 20}));
    EXPECT_EQ(click_with(SDL_TOUCH_MOUSEID), std::nullopt);
}

}  // namespace
}  // namespace hedgerow
