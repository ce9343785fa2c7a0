/*
 * Keeps the table of component classes, found by name when content asks for one and by C++ type
 * when a live component is given. REGISTER_COMPONENT fills it while static objects are
 * initialised. Delayed calls go to the world's timers, tied to the component that asked.
 */
#include "platform/scene/component.h"

#include <map>
#include <typeindex>

#include "platform/scene/world.h"

namespace hedgerow {
namespace {

struct Registry {
    std::map<std::string_view, ComponentClass> by_name;
    // These point into by_name, whose map nodes do not move when more classes are added.
    std::map<std::type_index, const ComponentClass*> by_type;
};

Registry& registry() {
    // Built on first use, since registrations in other source files may run before this file's own
    // statics are ready.
    static Registry classes;
    return classes;
}

}  // namespace

std::string_view Component::class_name() const {
    const ComponentClass* registered = ComponentClass::of(*this);
    return registered ? registered->name : "Component";
}

void Component::call_after(float seconds, std::function<void()> call) {
    world().timers().add(*this, seconds, std::nullopt, std::move(call));
}

void Component::call_every(float first_delay, float period, std::function<void()> call) {
    world().timers().add(*this, first_delay, period, std::move(call));
}

const ComponentClass* ComponentClass::named(std::string_view name) {
    const auto found = registry().by_name.find(name);
    return found == registry().by_name.end() ? nullptr : &found->second;
}

const ComponentClass* ComponentClass::of(const Component& component) {
    // Matches the exact dynamic type; an unregistered subclass does not fall back to its base.
    const auto found = registry().by_type.find(typeid(component));
    return found == registry().by_type.end() ? nullptr : found->second;
}

bool ComponentClass::add(const std::type_info& type, const ComponentClass& added) {
    registry().by_type[type] = &(registry().by_name[added.name] = added);
    return true;
}

}  // namespace hedgerow
