#pragma once

// What the data tests of the units ask of templates and figures.

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/figure.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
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

/// It raises `ending` in that order, and nothing after the last of them.
inline bool ends_with(const std::vector<std::string_view>& events,
                      const std::vector<std::string_view>& ending) {
    return raises_in_order(events, ending) && !events.empty() && events.back() == ending.back();
}

/// The animations of `states`, named with spaces between, that the figure lacks.
inline std::vector<std::string> missing_animations(const Figure& figure, std::string_view states) {
    std::vector<std::string> missing;
    std::istringstream entered{std::string(states)};
    for (std::string state; entered >> state;) {
        if (!figure.find_animation(state)) missing.push_back(state);
    }
    return missing;
}

/// The slots among `held` whose display the animation keys, although the code sets it.
inline std::vector<std::string> keys_held_slots(const Figure& figure, const Animation& animation,
                                                const std::set<std::string_view>& held) {
    std::vector<std::string> keyed;
    for (const Animation::DisplayTrack& track : animation.display_tracks) {
        const std::string& slot = figure.slots.at(track.slot).name;
        if (held.contains(slot)) keyed.push_back(slot);
    }
    return keyed;
}

/// The unit record of the template so named.
inline const Unit& pattern(std::string_view name) {
    return *world().template_named(name).get<Unit>();
}

/// The names of the "Obj_" templates defined in a content folder.
inline std::vector<std::string> unit_templates_in(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& [name, definition] : game_library().definitions()) {
        if (name.starts_with("Obj_") && definition.file.starts_with(folder)) names.push_back(name);
    }
    return names;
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

/// The behaviour's fields that are left empty: sound lists without a clip, and the fields that
/// `names_template` picks out that hold no template's name. The `unread` fields are passed over.
inline std::vector<std::string> empty_fields(const Object& root,
                                             const std::function<bool(std::string_view)>& names_template,
                                             const std::set<std::string_view>& unread = {}) {
    std::vector<std::string> empty;
    for_each_behaviour_field(root, [&](const Field& field) {
        const std::string_view name = field.name();
        const Value value = field.show();
        if (unread.contains(name)) return;
        if (name.starts_with("音效_")) {
            const auto* clips = std::get_if<std::vector<Value>>(&value.held);
            if (!clips || clips->empty()) empty.emplace_back(name);
        }
        if (names_template(name) && !std::get_if<std::string>(&value.held)) empty.emplace_back(name);
    });
    return empty;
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
    for (const std::string& name : unit_templates_in(folder)) {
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
