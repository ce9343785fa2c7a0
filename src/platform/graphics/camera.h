#pragma once

#include "platform/scene/object.h"

namespace hedgerow {

/// Shows the world around its object.
class Camera final : public Component {
public:
    /// How many world units fill the screen from top to bottom.
    float height = 20;

    /// Of the scene's camera; without one, as from a camera at the origin.
    static Affine world_to_screen();
    static Vec2 screen_to_world(Vec2 point) { return world_to_screen().inverse()(point); }

    void on_create() override { main_ = this; }

    FIELDS(Component, height)

private:
    static inline Handle<Camera> main_;
};

/// Maps the object's own frame to screen pixels, whether it is in the world or on a canvas.
Affine to_screen(const Object& object);

}  // namespace hedgerow
