/*
 * Flattens a definition by laying its bases into an empty map and then its own entries on top, so
 * what is written nearest wins. The same routine handles nested children, which may extend
 * templates of their own. Objects, children and components merge entry by entry, while other
 * values replace what was there. A null removes an inherited entry, and fails if there is none.
 */
#include "platform/scene/inheritance.h"

#include <fmt/core.h>

#include <algorithm>

namespace hedgerow {
namespace {

Node empty_map_at(const Node& place) {
    return {.kind = Node::Kind::map, .key = place.key, .file = place.file, .line = place.line};
}

/// The entry of `map` that `written` overrides; a new one when there is none yet.
Node& entry_for(Node& map, const Node& written) {
    const auto found = std::ranges::find(map.items, written.key, &Node::key);
    // A new entry may move the others in `map.items`, so do not hold an earlier reference into it
    // across this call.
    return found != map.items.end() ? *found : map.items.emplace_back(empty_map_at(written));
}

void remove_entry(Node& map, const Node& written) {
    if (!map.find(written.key)) written.fail("there is nothing of this name to remove");
    std::erase_if(map.items, [&](const Node& entry) { return entry.key == written.key; });
}

/// Lays definitions over one another.
class Merger {
public:
    explicit Merger(const Library& library) : library_(library) {}

    void lay_object(Node& object, const Node& written) {
        if (const Node* bases = written.find("extends")) {
            // Bases are laid in the order listed, so a later one overrides an earlier one.
            if (bases->kind != Node::Kind::list) lay_template(object, *bases);
            for (const Node& base : bases->items) lay_template(object, base);
        }
        for (const Node& entry : written.map()) {
            // These describe the written definition itself and are not passed on to what extends
            // it.
            if (entry.key == "name" || entry.key == "extends" || entry.key == "abstract") continue;
            if (entry.kind == Node::Kind::null) {
                remove_entry(object, entry);
            } else if (entry.key == "children") {
                lay_children(entry_for(object, entry), entry);
            } else if (entry.kind == Node::Kind::map) {
                lay_component(object, entry);
            } else {
                entry_for(object, entry) = entry;
            }
        }
    }

private:
    void lay_template(Node& object, const Node& name) {
        const auto found = library_.definitions().find(name.text());
        if (found == library_.definitions().end())
            name.fail(fmt::format("there is no template '{}'", name.text()));
        // Only templates still being laid count, so one base may be reached twice by separate
        // paths. If A extends B and B extends A, flattening A lays B, then A, and fails at the
        // second B.
        if (std::ranges::count(open_, name.text()))
            name.fail(fmt::format("'{}' extends itself", name.text()));
        open_.push_back(name.text());
        lay_object(object, found->second);
        open_.pop_back();
    }

    void lay_children(Node& children, const Node& written) {
        if (written.kind == Node::Kind::list) {
            for (const Node& name : written.items) {
                // A listed child is always new, even when its name is already there; the map form
                // below changes an existing child instead.
                Node& child = children.items.emplace_back(empty_map_at(name));
                child.key = name.text();
                lay_template(child, name);
            }
            return;
        }
        for (const Node& child : written.map()) {
            if (child.kind == Node::Kind::null) {
                remove_entry(children, child);
            } else {
                lay_object(entry_for(children, child), child);
            }
        }
    }

    static void lay_component(Node& object, const Node& written) {
        if (const Node* replaced = written.find("replaces")) {
            const auto old = std::ranges::find(object.items, replaced->text(), &Node::key);
            if (old == object.items.end()) replaced->fail("no such component is inherited");
            // The inherited component is renamed in place, so it keeps its position and its
            // fields, and the fields written here are then laid over them.
            old->key = written.key;
            old->file = written.file;
            old->line = written.line;
        }
        Node& component = entry_for(object, written);
        for (const Node& field : written.items) {
            if (field.key == "replaces") continue;
            if (field.kind == Node::Kind::null) {
                remove_entry(component, field);
            } else {
                // A field is replaced whole: a written list does not add to the inherited one.
                entry_for(component, field) = field;
            }
        }
    }

    const Library& library_;
    std::vector<std::string> open_;  // The templates being laid, outermost first.
};

}  // namespace

Node with_inherited(const Library& library, const Node& definition) {
    Node merged = empty_map_at(definition);
    Merger(library).lay_object(merged, definition);
    return merged;
}

}  // namespace hedgerow
