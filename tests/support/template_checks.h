#pragma once

// What the data tests of the units ask of templates and figures.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/figure.h"
#include "platform/scene/object.h"
#include "support/game_test.h"
#include "units/unit_behaviour.h"

namespace hedgerow {

inline std::vector<std::string_view> names_of(const Animation& animation) {
    std::vector<std::string_view> names;
    for (const Animation::Event& event : animation.events) names.push_back(event.name);
    return names;
}

/// Each of `wanted` comes after the one before it.
inline bool raises_in_order(const std::vector<std::string_view>& events,
                            const std::vector<std::string_view>& wanted) {
    auto next = events.begin();
    for (std::string_view name : wanted) {
        next = std::find(next, events.end(), name);
        if (next == events.end()) return false;
    }
    return true;
}

/// The unit's record comes before its behaviour, and so takes every hit first.
inline bool record_comes_first(const Object& root) {
    const auto& components = root.components();
    const auto first = [&](auto is) { return std::ranges::find_if(components, is) - components.begin(); };
    return first([](const auto& component) {
               return dynamic_cast<const Unit*>(component.get()) != nullptr;
           }) < first([](const auto& component) {
               return dynamic_cast<const UnitBehaviour*>(component.get()) != nullptr;
           });
}

/// Calls `check` with each field of the unit's behaviour.
inline void for_each_behaviour_field(const Object& root, const std::function<void(const Field&)>& check) {
    for (const auto& component : root.components()) {
        if (!dynamic_cast<const UnitBehaviour*>(component.get())) continue;
        FieldList fields;
        component->list_fields(fields);
        for (const Field& field : fields.all()) check(field);
    }
}

/// One unit template as the rules of its behaviour see it.
template <class Needs>
struct UnitKind {
    std::string name;
    const Unit& unit;
    const Needs& needs;
    const Figure& figure;
};

/// The "Obj_" templates of a content folder whose behaviour one of `needs` names; `others` gets the rest.
template <class Needs, std::size_t count>
std::vector<UnitKind<Needs>> kinds_in(std::string_view folder, const Needs (&needs)[count],
                                      std::vector<std::string>& others) {
    std::vector<UnitKind<Needs>> found;
    for (const auto& [name, definition] : game_library().definitions()) {
        if (!name.starts_with("Obj_") || !definition.file.starts_with(folder)) continue;
        const Object& root = world().template_named(name).root();
        const Needs* rules = nullptr;
        for (const auto& component : root.components()) {
            for (const Needs& candidate : needs) {
                if (component->class_name() == candidate.behaviour) rules = &candidate;
            }
        }
        const Unit* unit = root.get<Unit>();
        if (rules && unit && unit->Data_Arm && unit->Data_Arm->figure) {
            found.push_back({name, *unit, *rules, *unit->Data_Arm->figure});
        } else {
            others.push_back(name);
        }
    }
    return found;
}

}  // namespace hedgerow
