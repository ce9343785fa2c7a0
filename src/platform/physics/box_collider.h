#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/object.h"

namespace hedgerow {

/// An axis-aligned box that moves and scales with its object, is found by queries and may act as a trigger.
class BoxCollider final : public Component, private MoveWatcher {
public:
    /// The layers whose boxes this object hears enter and leave; with none it is only found by others.
    std::vector<int> meets;

    // Both in the object's own frame.
    Vec2 box_size() const { return size; }
    Vec2 box_offset() const { return offset; }
    void reshape(Vec2 new_size, Vec2 new_offset);

    Box world_box() const { return object().to_world()(Box::around(offset, size)); }

    void on_create() override;
    void on_destroy() override;

    FIELDS(Component, size, offset, meets)

private:
    friend class Physics;

    /// The grid cells that a box covers, ends included.
    struct Span {
        int left = 0;
        int bottom = 0;
        int right = -1;
        int top = -1;
        bool operator==(const Span&) const = default;
    };

    void on_moved() override;
    bool hears(const Object& other) const { return std::ranges::count(meets, other.layer) > 0; }

    Vec2 size{1, 1};
    Vec2 offset;

    bool in_physics_ = false;
    bool stale_ = false;
    Box box_;
    Span span_;
    std::vector<Handle<BoxCollider>> inside_;  // Oldest object first.
};

}  // namespace hedgerow
