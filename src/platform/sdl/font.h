#pragma once

#include <SDL_ttf.h>

#include <unordered_map>

#include "platform/core/geometry.h"
#include "platform/sdl/resources.h"

namespace hedgerow {

/// The game's typeface. Throws when it is not installed.
class Font {
public:
    /// A letter in white; `corner` leads from the pen, on the baseline, to the image's top left.
    struct Glyph {
        Surface image;
        Vec2 corner;
    };

    Font();

    /// The letter's width at size 1, so that text wraps alike in every window.
    float advance(char32_t letter);
    /// With an `outline`, only a band that many pixels to either side of the letter's edge.
    Glyph render(char32_t letter, int size, int outline);

private:
    struct Engine {
        Engine() { checked(TTF_Init() == 0, "start the text engine"); }
        Engine(const Engine&) = delete;
        ~Engine() { TTF_Quit(); }
    };

    Engine engine_;
    Owned<TTF_Font, TTF_CloseFont> measuring_;
    Owned<TTF_Font, TTF_CloseFont> drawing_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace hedgerow
