#pragma once

#include <string_view>

#include "platform/graphics/picture.h"

namespace hedgerow {

/// The screen in the game's own pixels, whatever the window's size: origin top left, y down.
inline constexpr Vec2 screen_size{1280, 720};

struct TextStyle {
    float size = 20;
    Color color;
    /// Drawn around the letters unless it is transparent.
    Color outline = Color::faded(0);
    /// Where the text sits in its box: 0 left or top, 0.5 centred, 1 right or bottom.
    Vec2 anchor{0.5f, 0.5f};
};

/// Draws onto the screen, back to front. Each `to_screen` maps a y-down plane to screen pixels.
class Painter {
public:
    /// Draws the part `crop` of the picture, which like `to_screen` is in the picture's own pixels.
    virtual void picture(const Picture& picture, const Box& crop, const Affine& to_screen, Color tint) = 0;
    virtual void fill(const Box& box, const Affine& to_screen, Color color) = 0;
    /// Wraps at the box's width, unless that is 0.
    virtual void text(std::string_view text, const TextStyle& style, const Box& box,
                      const Affine& to_screen) = 0;

    /// Until the matching pop nothing is drawn outside this part of the screen.
    virtual void push_clip(const Box& screen_box) = 0;
    virtual void pop_clip() = 0;

protected:
    ~Painter() = default;
};

}  // namespace hedgerow
