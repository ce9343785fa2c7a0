#pragma once

#include "platform/graphics/painter.h"
#include "platform/scene/object.h"

namespace hedgerow {

/// A component that shows.
class Drawable : public Component {
public:
    /// `to_screen` maps the object's own frame, y up, to screen pixels.
    virtual void draw(Painter& painter, const Affine& to_screen) const = 0;
    /// After the object's descendants have been drawn.
    virtual void finish_drawing(Painter&) const {}
};

/// Gives an object and its descendants, drawn in hierarchy order, one place in the world's draw order.
class SortingGroup final : public Component {
public:
    /// Higher is in front; of equals, the younger.
    int order = 0;

    FIELDS(Component, order)
};

/// The root of widgets. It is drawn over the world, in hierarchy order, in screen pixels from the centre, y
/// up.
class Canvas final : public Component {
public:
    /// Among canvases, higher is in front.
    int order = 0;

    static constexpr Affine to_screen{{1, 0}, {0, -1}, screen_size * 0.5f};

    FIELDS(Component, order)
};

/// A picture in the world, with its SVG origin on the object.
class SpriteRenderer final : public Drawable {
public:
    const Picture* picture = nullptr;
    Color color;
    /// Puts the middle of the picture on the object instead.
    bool centred = false;

    void draw(Painter& painter, const Affine& to_screen) const override;

    FIELDS(Drawable, picture, color, centred)
};

/// Maps a picture's pixels to world units.
inline constexpr Affine picture_to_world{{1 / pixels_per_unit, 0}, {0, -1 / pixels_per_unit}, {}};

}  // namespace hedgerow
