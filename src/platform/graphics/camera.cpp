#include "platform/graphics/camera.h"

#include "platform/graphics/drawable.h"

namespace hedgerow {

REGISTER_COMPONENT(Camera);

// The zoom is in pixels per world unit. The centre is scaled by it because Affine::of moves after
// scaling: at zoom 50, a camera at x = 2 shifts by -100, which brings its own position to 0.
Affine Camera::world_to_screen() {
    const float zoom = screen_size.y / (main_ ? main_->height : Camera().height);
    const Vec2 centre = main_ ? main_->object().position() : Vec2{};
    return Canvas::to_screen * Affine::of(centre * -zoom, 0, {zoom, zoom});
}

Affine to_screen(const Object& object) {
    if (object.get<Canvas>()) return Canvas::to_screen;
    return (object.parent() ? to_screen(*object.parent()) : Camera::world_to_screen()) * object.to_parent();
}

}  // namespace hedgerow
