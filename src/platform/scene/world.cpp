/*
 * Owns the live objects and takes them from creation through the phases of a frame to removal.
 * Every new object passes through adopt, which registers it, runs on_create and then wakes it;
 * start_pending later starts its components, and run_phase calls those that are running. Removal
 * and scene changes are only requested during a frame and carried out in settle, so pointers and
 * indexes hold while callbacks run.
 */
#include "platform/scene/world.h"

#include "platform/scene/guarded.h"

namespace hedgerow {

// Templates keep references to the library, so it must outlive the world. Patterns are built on
// first use, so a faulty definition does not show here.
World::World(const Library& library, std::vector<std::string> build_order)
    : library_(library), build_order_(std::move(build_order)) {
    for (const auto& [name, definition] : library.definitions())
        templates_.try_emplace(name, library, definition);
}

World::~World() {
    unload(/*persistent_too=*/true);
}

const Template* World::find_template(std::string_view name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() || found->second.abstract() ? nullptr : &found->second;
}

const Template& World::template_named(std::string_view name) const {
    const Template* found = find_template(name);
    if (!found) throw ContentError(fmt::format("there is no template '{}'", name));
    return *found;
}

Object& World::spawn(const Template& pattern, Vec2 position) {
    Template::Objects objects = pattern.copy();
    // Set before adopt, so that on_create already sees the position. The root has no parent yet,
    // so local and world position are the same.
    objects.front()->set_local_position(position);
    return adopt(std::move(objects));
}

Object& World::spawn_child(const Template& pattern, Object& parent) {
    Template::Objects objects = pattern.copy();
    // The copy is not in the world yet, so joining an active parent wakes nothing before on_create
    // has run.
    objects.front()->set_parent(&parent);
    return adopt(std::move(objects));
}

Object& World::adopt(Template::Objects objects) {
    Object& root = *objects.front();
    const std::size_t first_component = components_.size();
    std::vector<Object*> adopted;
    for (auto& object : objects) {
        object->id_ = ++last_id_;
        if (!object->tag_.empty()) by_tag_[object->tag_].push_back(object.get());
        for (const auto& component : object->components_) components_.push_back(component.get());
        adopted.push_back(objects_.emplace_back(std::move(object)).get());
    }
    // By index and with a fixed end: on_create may spawn more, which lengthens components_, and
    // those get their own on_create in a nested adopt.
    for (std::size_t i = first_component, end = components_.size(); i < end; ++i) {
        Component& component = *components_[i];
        guarded(component, [&] { component.on_create(); });
    }
    // Only now may they wake, and one that has made itself persistent no longer hangs from the root.
    for (Object* object : adopted) object->in_world_ = true;
    for (Object* object : adopted) object->refresh_active();
    return root;
}

std::vector<Object*> World::tagged(std::string_view tag) const {
    const auto found = by_tag_.find(tag);
    if (found == by_tag_.end()) return {};
    // Filtering a copy keeps hidden objects in the index, and lets the caller spawn or destroy
    // while going through the result.
    std::vector<Object*> objects = found->second;
    std::erase_if(objects, [](const Object* object) { return !object->active(); });
    return objects;
}

Object* World::find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->active() && object->name() == name) return object.get();
    }
    return nullptr;
}

void World::load_scene(std::string_view name) {
    const Template* scene = name.starts_with(scene_prefix) ? find_template(name) : nullptr;
    if (!scene) return log_error("there is no scene '{}'", name);
    // Only noted here; a later valid request in the same frame replaces it.
    next_scene_ = scene;
}

void World::load_scene(int build_index) {
    if (build_index < 0 || build_index >= std::ssize(build_order_)) {
        return log_error("no scene has the build index {}", build_index);
    }
    load_scene(build_order_[build_index]);
}

void World::start_pending() {
    // By index: a start may create more.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        // An inactive component may be dropped from the queue, because refresh_active queues it
        // again when its object next becomes active.
        if (!component || component->started_ || !component->object().active()) continue;
        // Set before the call, so that a start that hides its own object leaves running_ false
        // afterwards.
        component->started_ = component->running_ = true;
        guarded(*component, [&] { component->start(); });
    }
    unstarted_.clear();
}

void World::run_phase(void (Component::*callback)()) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        // Checked just before each call, so a component hidden earlier in the phase is skipped.
        if (component.running_) guarded(component, [&] { (component.*callback)(); });
    }
}

void World::settle() {
    remove_doomed();
    // Cleared first, so a scene that fails is not tried again each frame, and a request made by a
    // callback during the change is kept for the next settle.
    const Template* scene = std::exchange(next_scene_, nullptr);
    if (!scene) return;
    try {
        // Copied before the unload, so a faulty definition throws while the old scene is still
        // whole.
        Template::Objects objects = scene->copy();
        unload(/*persistent_too=*/false);
        scene_name_ = scene->name();
        adopt(std::move(objects));
    } catch (const ContentError& error) {
        log_error("{}", error.what());
    }
}

void World::remove_doomed() {
    if (doomed_.empty()) return;
    // By index: a callback may doom more. All stay readable until the last callback has run.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        for (const auto& component : doomed_[i]->components_)
            guarded(*component, [&] { component->on_destroy(); });
    }
    for (Object* object : std::exchange(doomed_, {})) {
        // Only the topmost doomed object has to leave its parent's list; the lists below it go
        // with their owners.
        if (object->parent_ && !object->parent_->doomed_) std::erase(object->parent_->children_, object);
        if (!object->tag_.empty()) std::erase(by_tag_[object->tag_], object);
    }
    // Components leave the list before the objects are freed, since the test reads each
    // component's object.
    std::erase_if(components_, [](const Component* component) { return component->object().doomed(); });
    std::erase_if(objects_, [](const auto& object) { return object->doomed(); });
}

void World::unload(bool persistent_too) {
    // Again and again: destruction callbacks may leave new objects behind.
    do {
        remove_doomed();
        for (const auto& object : objects_) {
            // Only roots are asked, since destroy reaches their descendants. It merely queues
            // them, and the next pass removes them.
            if (!object->parent_ && (persistent_too || !object->persistent_)) object->destroy();
        }
    } while (!doomed_.empty());
}

}  // namespace hedgerow
