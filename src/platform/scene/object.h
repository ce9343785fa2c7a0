#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace hedgerow {

/// Hears that an object's place in the world has changed.
class MoveWatcher {
public:
    virtual void on_moved() = 0;

protected:
    ~MoveWatcher() = default;
};

/// A named place in the scene's hierarchy that owns components.
class Object final : public Tracked {
public:
    explicit Object(std::string name) : name_(std::move(name)) {}

    /// Grows with every object that enters the world. Inside a template it is the object's index there.
    int id() const { return id_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }

    int layer = 0;
    /// The rectangle that a widget fills, centred on the object.
    Vec2 size;

    // Components, in template order.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The first component that is a T, if any.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if constexpr (std::is_final_v<T>) {
                if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
            } else if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Whether a component offers the method. Every object also takes "show" and "hide".
    bool receives(std::string_view method);
    /// Calls the method on every component that offers it; having no receiver is a logged error.
    void send(std::string_view method, const std::string& argument = "");

    // Hierarchy.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// Keeps the local transform.
    void set_parent(Object* parent);
    void make_first_sibling();
    /// The nearest descendant of that name.
    Object* find(std::string_view name) const;

    // Transform. Position is in the world unless called local; rotation (degrees, anticlockwise) and scale
    // are local.
    Vec2 position() const { return parent_ ? parent_->to_world()(local_position_) : local_position_; }
    void set_position(Vec2 position);
    void move_by(Vec2 offset) { set_position(position() + offset); }
    Vec2 local_position() const { return local_position_; }
    void set_local_position(Vec2 position);
    float rotation() const { return rotation_; }
    void set_rotation(float degrees);
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale);
    void set_scale(float scale) { set_scale(Vec2{scale, scale}); }
    Affine to_parent() const { return Affine::of(local_position_, rotation_, scale_); }
    Affine to_world() const { return parent_ ? parent_->to_world() * to_parent() : to_parent(); }
    void set_move_watcher(MoveWatcher* watcher) { watcher_ = watcher; }

    // Life.
    /// Its own switch.
    bool shown() const { return shown_; }
    void set_shown(bool shown);
    /// Shown, and so are all its ancestors.
    bool active() const { return active_; }
    /// The object and its descendants go at the end of the frame; asking twice is harmless.
    void destroy();
    bool doomed() const { return doomed_; }
    /// Leaves its parent and outlives scene loads.
    void persist();

private:
    friend class Template;
    friend class World;

    Component& attach(std::unique_ptr<Component> component);
    void moved();
    void refresh_active();

    int id_ = 0;
    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Vec2 local_position_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    MoveWatcher* watcher_ = nullptr;
    bool shown_ = true;
    bool active_ = false;
    bool in_world_ = false;
    bool doomed_ = false;
    bool persistent_ = false;
};

/// A reference to an object, or to one of its components, is written as the object's name.
template <class T>
struct Codec<Handle<T>> {
    static constexpr bool whole_object = std::is_same_v<T, Object>;

    static Handle<T> read(const Node& node, const Resolver& resolver) {
        if (node.kind == Node::Kind::null) return {};
        Object& object = resolver.object(node);
        if constexpr (whole_object) {
            return &object;
        } else {
            T* component = object.get<T>();
            if (!component) node.fail("that object lacks the component this field needs");
            return component;
        }
    }
    static Value show(const Handle<T>& handle) {
        if (!handle) return {};
        if constexpr (whole_object) {
            return {handle->id()};
        } else {
            return {handle->object().id()};
        }
    }
    static void relink(Handle<T>& handle, const Twins& twins) {
        if (handle) handle = static_cast<T*>(twins.of(*handle));
    }
};

}  // namespace hedgerow
