#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/scene/timers.h"

namespace hedgerow {

/// Owns every object, and the templates and scenes they are made from.
class World : public Service<World> {
public:
    /// `build_order` names the scenes that have a build index.
    World(const Library& library, std::vector<std::string> build_order);
    ~World();

    const Library& library() const { return library_; }
    Timers& timers() { return timers_; }

    /// Empty when there is none of that name.
    const Template* find_template(std::string_view name) const;
    /// Throws a ContentError when there is none of that name.
    const Template& template_named(std::string_view name) const;
    const std::map<std::string, Template, std::less<>>& templates() const { return templates_; }

    /// The copy starts after the current phase, so its creator can fill it in first.
    Object& spawn(const Template& pattern, Vec2 position);
    /// Keeps the template's local transform.
    Object& spawn_child(const Template& pattern, Object& parent);
    /// A new object with just these components.
    template <class... Components>
    Object& create(std::string name, std::string tag = "") {
        Template::Objects objects;
        Object& object = *objects.emplace_back(std::make_unique<Object>(std::move(name)));
        object.tag_ = std::move(tag);
        (object.attach(std::make_unique<Components>()), ...);
        return adopt(std::move(objects));
    }

    /// Oldest first, hidden and doomed ones too.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// The active objects with that tag, oldest first.
    std::vector<Object*> tagged(std::string_view tag) const;
    /// The oldest active object of that name.
    Object* find(std::string_view name) const;

    /// Replaces the scene at the end of the frame. An unknown scene is a logged error and changes nothing.
    void load_scene(std::string_view name);
    void load_scene(int build_index);
    /// A scene is a template whose name begins so.
    static constexpr std::string_view scene_prefix = "场景_";
    const std::string& scene_name() const { return scene_name_; }

    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // The phases of a frame, for the engine.
    void start_pending();
    void run_phase(void (Component::*callback)());
    /// Removes the doomed objects, then loads the scene that was asked for.
    void settle();

private:
    friend class Object;

    Object& adopt(Template::Objects objects);
    void remove_doomed();
    void unload(bool persistent_too);

    const Library& library_;
    std::vector<std::string> build_order_;
    std::map<std::string, Template, std::less<>> templates_;
    Timers timers_;

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::map<std::string, std::vector<Object*>, std::less<>> by_tag_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Object*> doomed_;
    int last_id_ = 0;

    std::string scene_name_;
    const Template* next_scene_ = nullptr;
    bool quit_requested_ = false;
};

inline World& world() {
    return World::current();
}

/// Copies a template that a field may have left empty, in which case nothing is made.
inline Object* spawn(const Template* pattern, Vec2 position) {
    return pattern ? &world().spawn(*pattern, position) : nullptr;
}

/// As above, giving the copy's component T.
template <class T>
T* spawn(const Template* pattern, Vec2 position) {
    Object* object = spawn(pattern, position);
    return object ? object->get<T>() : nullptr;
}

}  // namespace hedgerow
