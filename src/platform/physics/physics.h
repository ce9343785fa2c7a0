#pragma once

#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/physics/box_collider.h"

namespace hedgerow {

/// Finds boxes by place, through a uniform grid, and tells triggers who has entered and left them.
class Physics : public Service<Physics> {
public:
    Physics();

    // Queries ignore layers, include edges, see this frame's writes and list active objects, oldest first.
    std::vector<Object*> at_point(Vec2 point) { return in_box({point, point}); }
    std::vector<Object*> in_box(const Box& box);
    bool tag_at(Vec2 point, std::string_view tag);

    /// The trigger phase of a frame.
    void deliver_triggers();

private:
    friend class BoxCollider;
    using Span = BoxCollider::Span;

    void add(BoxCollider& collider);
    void remove(BoxCollider& collider);
    void mark_stale(BoxCollider& collider);
    void refile_stale();
    void file_under(BoxCollider& collider, Span span);
    static Span span_of(const Box& box);
    template <class Accept>
    void gather(const Box& box, Accept accept, std::vector<BoxCollider*>& found);
    void deliver_to(BoxCollider& trigger);

    std::vector<std::vector<BoxCollider*>> grid_;
    std::vector<BoxCollider*> triggers_;
    std::vector<BoxCollider*> stale_;
    // Scratch lists of the trigger phase.
    std::vector<BoxCollider*> overlapping_;
    std::vector<Handle<BoxCollider>> were_inside_;
};

inline Physics& physics() {
    return Physics::current();
}

}  // namespace hedgerow
