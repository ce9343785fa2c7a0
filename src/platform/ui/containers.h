#pragma once

#include "platform/graphics/drawable.h"

namespace hedgerow {

/// Lays its shown children out in rows, from the top left of its rectangle.
class Grid final : public Component {
public:
    Vec2 cell{100, 100};
    Vec2 spacing;
    Vec2 padding;
    /// With 0, as many as fit the width.
    int columns = 0;

    void lay_out();
    /// How tall the rows are together, padding included.
    float height() const;

    void start() override { lay_out(); }
    void late_update() override { lay_out(); }

    FIELDS(Component, cell, spacing, padding, columns)

private:
    int column_count() const;
};

/// A window onto a taller child, moved up and down by dragging, the wheel or the bar on its right edge.
class ScrollView final : public Drawable {
public:
    /// A child. If it has a Grid, its width and height follow the view and the rows.
    Handle<Object> content;
    /// How far the content's top lies above the view's.
    float offset = 0;
    Color bar_color{0.17f, 0.13f, 0.21f, 0.7f};

    /// The largest offset.
    float range() const;
    void scroll_by(float amount);
    /// A drag that began at the screen point `from` has gone on by `down` screen pixels.
    void drag(Vec2 from, float down);
    /// Scrolls as little as brings the whole of a descendant into view.
    void reveal(const Object& descendant);

    void start() override { scroll_by(0); }
    void late_update() override { scroll_by(0); }
    void draw(Painter& painter, const Affine& to_screen) const override;
    void finish_drawing(Painter& painter) const override;

    FIELDS(Drawable, content, offset, bar_color)
};

}  // namespace hedgerow
