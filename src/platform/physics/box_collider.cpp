/*
 * Ties a box to the physics grid: creation files it, destruction removes it, and a move or reshape
 * only marks it for refiling.
 */
#include "platform/physics/box_collider.h"

#include "platform/physics/physics.h"

namespace hedgerow {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::reshape(Vec2 new_size, Vec2 new_offset) {
    if (size == new_size && offset == new_offset) return;
    size = new_size;
    offset = new_offset;
    on_moved();
}

void BoxCollider::on_create() {
    object().set_move_watcher(this);
    physics().add(*this);
}

void BoxCollider::on_destroy() {
    physics().remove(*this);
}

void BoxCollider::on_moved() {
    // Moves outside the span between add() and remove() are ignored; add() marks the box itself.
    if (in_physics_) physics().mark_stale(*this);
}

}  // namespace hedgerow
