/*
 * Keeps a tree of named objects in which activity and place flow from parent to child. A change of
 * switch or parent ends in refresh_active, which recomputes active_ downwards and queues
 * components that have not started with the world, while a change of place runs down through
 * moved. Destruction here only marks and queues; the world frees the objects later, so pointers to
 * them stay usable until then.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/guarded.h"
#include "platform/scene/world.h"

namespace hedgerow {
namespace {

// Base classes offer first and a later match overwrites, so a derived class's method wins over one
// of the same name in its base. An unknown name leaves the result empty.
Method method_of(Component& component, std::string_view name) {
    MethodSearch search{name};
    component.offer_methods(search);
    return search.found;
}

bool switches_visibility(std::string_view method) {
    return method == "show" || method == "hide";
}

}  // namespace

bool Object::receives(std::string_view method) {
    return switches_visibility(method) || std::ranges::any_of(components_, [method](const auto& component) {
               return method_of(*component, method) != nullptr;
           });
}

void Object::send(std::string_view method, const std::string& argument) {
    if (switches_visibility(method)) return set_shown(method == "show");
    if (!receives(method)) return log_error("'{}' has no receiver for '{}'", name_, method);
    for (const auto& component : components_) {
        if (const Method call = method_of(*component, method)) guarded(*component, [&] { call(argument); });
    }
}

void Object::set_parent(Object* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    moved();
    refresh_active();
    // A doomed parent will be freed, so a child that joins it must go too, or its parent_ would
    // dangle.
    if (parent_ && parent_->doomed_) destroy();
}

void Object::make_first_sibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.insert(parent_->children_.begin(), this);
}

Object* Object::find(std::string_view name) const {
    std::vector<Object*> queue = children_;
    // Breadth first, so a child is tested before any grandchild; the object itself is not tested.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Object* candidate = queue[next];
        if (candidate->name_ == name) return candidate;
        queue.insert(queue.end(), candidate->children_.begin(), candidate->children_.end());
    }
    return nullptr;
}

void Object::set_position(Vec2 position) {
    set_local_position(parent_ ? parent_->to_world().inverse()(position) : position);
}

void Object::set_local_position(Vec2 position) {
    if (std::exchange(local_position_, position) != position) moved();
}

void Object::set_rotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) moved();
}

void Object::set_scale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) moved();
}

void Object::set_shown(bool shown) {
    shown_ = shown;
    refresh_active();
}

void Object::destroy() {
    if (std::exchange(doomed_, true)) return;
    world().doomed_.push_back(this);
    for (Object* child : children_) child->destroy();
}

void Object::persist() {
    persistent_ = true;
    set_parent(nullptr);
}

// The world learns of the component only in adopt, so attach comes before that.
Component& Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    return *components_.emplace_back(std::move(component));
}

void Object::moved() {
    if (watcher_) watcher_->on_moved();
    for (Object* child : children_) child->moved();
}

void Object::refresh_active() {
    const bool active = in_world_ && shown_ && (!parent_ || parent_->active_);
    // Descendants depend on this object only through active_, so an unchanged value ends the walk.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) {
        component->running_ = active && component->started_;
        if (!active) continue;
        // One hidden and shown again before its start is queued twice; start_pending skips the
        // second entry.
        if (!component->started_) world().unstarted_.emplace_back(component.get());
        guarded(*component, [&] { component->on_enable(); });
    }
    // By index: a callback may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_active();
}

}  // namespace hedgerow
