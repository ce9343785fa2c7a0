/*
 * Registers the drawing components and draws sprites.
 */
#include "platform/graphics/drawable.h"

namespace hedgerow {

REGISTER_COMPONENT(SortingGroup);
REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::draw(Painter& painter, const Affine& to_screen) const {
    if (!picture) return;
    // Applied first, still in picture pixels: bounds from 0 to 40 have their centre at 20 and
    // shift by -20.
    const Affine shift = Affine::of(centred ? picture->bounds.centre() * -1 : Vec2{});
    painter.picture(*picture, picture->bounds, to_screen * picture_to_world * shift, color);
}

}  // namespace hedgerow
