#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "platform/core/handle.h"
#include "platform/scene/fields.h"
#include "platform/scene/methods.h"

namespace hedgerow {

/// The length of every frame and of its one fixed step, in seconds.
inline constexpr float frame_time = 1.0f / 60;

/// One facet of an object: its data and what it does at each phase of a frame.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    /// The name under which its class is registered.
    std::string_view class_name() const;
    bool started() const { return started_; }
    /// Started and on an active object.
    bool running() const { return running_; }

    /// The object has entered the world, shown or not; its creator has not filled it in yet.
    virtual void on_create() {}
    /// Each time the object becomes active.
    virtual void on_enable() {}
    /// Once, after the phase in which the object first became active and before any step.
    virtual void start() {}
    virtual void fixed_update() {}
    virtual void on_trigger_enter(Object& /*other*/) {}
    virtual void on_trigger_exit(Object& /*other*/) {}
    virtual void update() {}
    virtual void animate() {}
    virtual void late_update() {}
    virtual void on_destroy() {}

    /// Overridden by FIELDS and METHODS.
    virtual void list_fields(FieldList&) {}
    virtual void offer_methods(MethodSearch&) {}

protected:
    // Both run on engine time and end with the object.
    void call_after(float seconds, std::function<void()> call);
    void call_every(float first_delay, float period, std::function<void()> call);

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    bool started_ = false;
    bool running_ = false;
};

/// A component class that templates can name.
struct ComponentClass {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
    std::unique_ptr<Component> (*copy)(const Component& original);

    static const ComponentClass* named(std::string_view name);
    static const ComponentClass* of(const Component& component);

    template <class T>
    static bool add(std::string_view name) {
        using Owned = std::unique_ptr<Component>;
        return add(typeid(T), {name, []() -> Owned { return std::make_unique<T>(); },
                               [](const Component& original) -> Owned {
                                   return std::make_unique<T>(static_cast<const T&>(original));
                               }});
    }

private:
    static bool add(const std::type_info& type, const ComponentClass& added);
};

/// Stands once, in the class's source file.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool registered_##Class = ComponentClass::add<Class>(#Class)

}  // namespace hedgerow
