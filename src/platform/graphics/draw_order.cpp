/*
 * Decides what is drawn over what. Active objects with a depth of their own become layers, sorted
 * back to front, and each layer is walked from its root, parents before children. A child with its
 * own depth is left out of that walk because it heads another layer. Drawing and listing share
 * these rules, which keeps their orders alike.
 */
#include "platform/graphics/draw_order.h"

#include <algorithm>
#include <optional>

#include "platform/graphics/camera.h"
#include "platform/scene/guarded.h"
#include "platform/scene/world.h"

namespace hedgerow {
namespace {

// Compared member by member, and false sorts before true: a world layer of order 100 still lies
// behind a canvas of order -5.
struct Depth {
    bool on_canvas;
    int order;

    auto operator<=>(const Depth&) const = default;
};

/// An object with a place of its own in the draw order, which its descendants share unless they have theirs.
struct Layer {
    Depth depth;
    Object* root;
};

bool on_canvas(const Object* object) {
    return object && (object->get<Canvas>() || on_canvas(object->parent()));
}

// A canvas counts even inside another canvas, while a sorting group on or below one is ignored. A
// root with neither gets order 0, so no active root is left without a layer; other objects get
// nothing and go with their parent.
std::optional<Depth> own_depth(const Object& object) {
    if (const Canvas* canvas = object.get<Canvas>()) return Depth{true, canvas->order};
    const SortingGroup* group = object.get<SortingGroup>();
    if (group && !on_canvas(object.parent())) return Depth{false, group->order};
    if (!object.parent()) return Depth{false, 0};
    return std::nullopt;
}

std::vector<Layer> layers_back_to_front() {
    std::vector<Layer> layers;
    for (const auto& object : world().objects()) {
        if (!object->active()) continue;
        if (const auto depth = own_depth(*object)) layers.push_back({*depth, object.get()});
    }
    // Has to be stable, so that layers of equal depth keep the order of the world's objects.
    std::ranges::stable_sort(layers, {}, &Layer::depth);
    return layers;
}

bool shares_parents_layer(const Object& child) {
    return child.active() && !own_depth(child);
}

template <class Call>
void each_drawable(const Object& object, Call call) {
    for (const auto& component : object.components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (drawable && drawable->running()) guarded(*drawable, [&] { call(*drawable); });
    }
}

void draw_branch(const Object& object, const Affine& placement, Painter& painter) {
    bool drew = false;
    each_drawable(object, [&](const Drawable& drawable) {
        drawable.draw(painter, placement);
        // Reached only once draw has returned, so a draw that throws does not by itself bring on
        // finish_drawing.
        drew = true;
    });
    for (const Object* child : object.children()) {
        if (shares_parents_layer(*child)) draw_branch(*child, placement * child->to_parent(), painter);
    }
    if (drew) each_drawable(object, [&](const Drawable& drawable) { drawable.finish_drawing(painter); });
}

// Visits as draw_branch does, but also lists objects that have nothing to draw.
void list_branch(Object& object, std::vector<Object*>& objects) {
    objects.push_back(&object);
    for (Object* child : object.children()) {
        if (shares_parents_layer(*child)) list_branch(*child, objects);
    }
}

}  // namespace

void draw_world(Painter& painter) {
    for (const Layer& layer : layers_back_to_front())
        draw_branch(*layer.root, to_screen(*layer.root), painter);
}

std::vector<Object*> objects_back_to_front() {
    std::vector<Object*> objects;
    for (const Layer& layer : layers_back_to_front()) list_branch(*layer.root, objects);
    return objects;
}

}  // namespace hedgerow
