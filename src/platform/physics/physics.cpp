/*
 * Keeps colliders filed under the grid cells they cover, so that a query looks only at nearby
 * cells. Moves merely put a collider on the stale list; queries, the trigger phase and removal
 * first refile that list, and only then trust the cached boxes and spans. Each trigger remembers
 * who was inside it, and the trigger phase compares that list with the present overlaps to send
 * exits and then enters. Both lists are in order of object id, which the comparison relies on.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/scene/guarded.h"

namespace hedgerow {
namespace {

constexpr float cell_size = 2;
constexpr int cells_per_side = 48;  // Centred on the origin; the outermost cells reach to infinity.
constexpr float query_tolerance = 1e-3f;

// Half the grid is added before truncating, so coordinates just below zero get their own cell: -1
// gives 23.5 and cell 23, while 1 gives 24.5 and cell 24. Clamping puts -100 in cell 0.
int cell_of(float coordinate) {
    return std::clamp(truncated(coordinate / cell_size + cells_per_side / 2), 0, cells_per_side - 1);
}

int age_rank(const BoxCollider* collider) {
    return collider->object().id();
}

// Whether a component is running is checked just before its own call, so one that an earlier
// callback stopped hears nothing.
void tell(Object& listener, void (Component::*callback)(Object&), Object& other) {
    for (const auto& component : listener.components()) {
        if (component->running()) guarded(*component, [&] { (*component.*callback)(other); });
    }
}

}  // namespace

Physics::Physics() : grid_(cells_per_side * cells_per_side) {}

Physics::Span Physics::span_of(const Box& box) {
    return {cell_of(box.min.x), cell_of(box.min.y), cell_of(box.max.x), cell_of(box.max.y)};
}

template <class Accept>
void Physics::gather(const Box& box, Accept accept, std::vector<BoxCollider*>& found) {
    const Span span = span_of(box);
    for (int y = span.bottom; y <= span.top; ++y) {
        for (int x = span.left; x <= span.right; ++x) {
            for (BoxCollider* other : grid_[y * cells_per_side + x]) {
                // A collider is listed in every cell it covers but must be found once, so it
                // counts only in the lowest, leftmost cell shared with the query. If the query
                // covers columns 10 to 12 and the collider 11 to 13, only column 11 reports it.
                const bool first_shared_cell = x == std::max(span.left, other->span_.left) &&
                                               y == std::max(span.bottom, other->span_.bottom);
                if (first_shared_cell && box.overlaps(other->box_) && accept(*other)) found.push_back(other);
            }
        }
    }
    std::ranges::sort(found, {}, age_rank);
}

std::vector<Object*> Physics::in_box(const Box& box) {
    refile_stale();
    std::vector<BoxCollider*> found;
    const auto active = [](const BoxCollider& other) { return other.object().active(); };
    gather(box.grown(query_tolerance), active, found);
    std::vector<Object*> objects;
    objects.reserve(found.size());
    for (const BoxCollider* collider : found) objects.push_back(&collider->object());
    return objects;
}

bool Physics::tag_at(Vec2 point, std::string_view tag) {
    return std::ranges::any_of(at_point(point), [tag](const Object* object) { return object->tag() == tag; });
}

void Physics::deliver_triggers() {
    // By index: a callback may create more, which wait for the next frame.
    for (std::size_t i = 0, count = triggers_.size(); i < count; ++i) {
        if (triggers_[i]->running()) deliver_to(*triggers_[i]);
    }
}

void Physics::deliver_to(BoxCollider& trigger) {
    // Repeated for each trigger, because the callbacks of the one before may have moved boxes.
    refile_stale();
    const auto heard = [&trigger](const BoxCollider& other) {
        return &other != &trigger && other.running() && trigger.hears(other.object());
    };
    overlapping_.clear();
    gather(trigger.box_, heard, overlapping_);

    were_inside_.clear();
    were_inside_.swap(trigger.inside_);
    // Null handles must go before age_rank reads through them; these colliders get no exit call.
    std::erase(were_inside_, nullptr);
    const auto rank = [](const Handle<BoxCollider>& collider) { return age_rank(collider); };

    for (BoxCollider* other : were_inside_) {
        // A collider that stopped running or changed to an unheard layer is missing from the
        // overlaps too, so it also exits.
        if (!std::ranges::binary_search(overlapping_, age_rank(other), {}, age_rank)) {
            tell(trigger.object(), &Component::on_trigger_exit, other->object());
        }
    }
    for (BoxCollider* other : overlapping_) {
        const bool is_new = !std::ranges::binary_search(were_inside_, age_rank(other), {}, rank);
        if (is_new && heard(*other)) tell(trigger.object(), &Component::on_trigger_enter, other->object());
        // One that has just changed to an unheard layer is forgotten, so that changing back is a fresh entry.
        if (heard(*other)) trigger.inside_.emplace_back(other);
    }
}

void Physics::add(BoxCollider& collider) {
    collider.in_physics_ = true;
    // Decided once, here: layers added to `meets` later do not make the collider a trigger.
    if (!collider.meets.empty()) triggers_.push_back(&collider);
    mark_stale(collider);
}

void Physics::remove(BoxCollider& collider) {
    // Empties the stale list, which may hold this collider, so that no pointer to it stays there.
    refile_stale();
    // The default span runs from 0 to -1, which covers no cell, so this only takes the collider
    // out.
    file_under(collider, {});
    std::erase(triggers_, &collider);
    collider.in_physics_ = false;
}

void Physics::mark_stale(BoxCollider& collider) {
    if (!std::exchange(collider.stale_, true)) stale_.push_back(&collider);
}

void Physics::refile_stale() {
    for (BoxCollider* collider : stale_) {
        collider->stale_ = false;
        collider->box_ = collider->world_box();
        file_under(*collider, span_of(collider->box_));
    }
    stale_.clear();
}

void Physics::file_under(BoxCollider& collider, Span span) {
    if (span == collider.span_) return;
    const auto each_cell = [this](Span cells, auto act) {
        for (int y = cells.bottom; y <= cells.top; ++y) {
            for (int x = cells.left; x <= cells.right; ++x) act(grid_[y * cells_per_side + x]);
        }
    };
    each_cell(collider.span_, [&](auto& cell) { std::erase(cell, &collider); });
    each_cell(span, [&](auto& cell) { cell.push_back(&collider); });
    collider.span_ = span;
}

}  // namespace hedgerow
