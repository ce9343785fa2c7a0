/*
 * Reads a rig file into one flat set of bones and animations. The file it extends is resolved
 * first, by recursion, and this file's entries are then laid over that result through overlaid and
 * put.
 */
#include "platform/animation/rig.h"

#include <algorithm>

namespace hedgerow {
namespace {

bool is_null(const Node& node) {
    return node.kind == Node::Kind::null;
}

/// Replaces or adds the map's entry of that name; a null removes it.
void put(Node& map, Node entry) {
    const auto place = std::ranges::find(map.items, entry.key, &Node::key);
    if (is_null(entry)) {
        if (place == map.items.end()) entry.fail("there is nothing to remove");
        map.items.erase(place);
    } else if (place == map.items.end()) {
        map.items.push_back(std::move(entry));
    } else {
        *place = std::move(entry);
    }
}

/// `changes`, with the entries of `base` that it does not mention.
Node overlaid(const Node* base, const Node& changes) {
    if (changes.kind != Node::Kind::map) return changes;
    // Takes the key of the changes but the entries of the base, so inherited ones keep their order
    // and new ones go last. An entry found in both is replaced whole.
    Node result = changes;
    result.items = base ? base->items : std::vector<Node>{};
    for (const Node& entry : changes.items) put(result, entry);
    return result;
}

const Node* starting_point(const Node& animations, const Node& changes) {
    // Without a from, the inherited animation of the same name is the base, if there is one; a
    // null from starts with nothing.
    const Node* from = changes.find("from");
    if (!from) return animations.find(changes.key);
    if (is_null(*from)) return nullptr;
    const Node* base = animations.find(from->text());
    if (!base) from->fail("no such animation stands before this one");
    return base;
}

Node derived_animation(const Node& animations, Node changes) {
    const Node* base = starting_point(animations, changes);
    // Left in, it would be taken for a bone's name when the figure is read.
    std::erase_if(changes.items, [](const Node& entry) { return entry.key == "from"; });
    for (Node& entry : changes.items) {
        // Merges one level deeper: a change to an arm's rotate keeps the base's x for that arm.
        // Events are replaced as a whole.
        if (base && entry.key != "events") entry = overlaid(base->find(entry.key), entry);
    }
    return overlaid(base, changes);
}

Rig read_rig(const Library& library, const std::string& file, std::vector<std::string> extenders) {
    const std::vector<Node> documents = Node::parse(library.read_file(file), file);
    if (documents.size() != 1) throw ContentError(file + ":1: a rig is one document");
    const Node& document = documents.front();
    document.allow_only({"extends", "bones", "animations"});

    Rig rig;
    if (const Node* extends = document.find("extends")) {
        const bool shared = extends->text().find('/') == std::string::npos;
        const std::string base = (shared ? "rigs/" : "") + extends->text() + ".rig.yaml";
        // Added before the check, so that a rig naming itself is caught as well as a longer
        // circle.
        extenders.push_back(file);
        if (!library.has_file(base)) extends->fail("there is no file '" + base + "'");
        if (std::ranges::count(extenders, base) > 0) extends->fail("the rig extends itself");
        rig = read_rig(library, base, std::move(extenders));
    }
    if (const Node* bones = document.find("bones")) {
        for (const Node& bone : bones->map()) put(rig.bones, overlaid(rig.bones.find(bone.key), bone));
    }
    if (const Node* animations = document.find("animations")) {
        for (const Node& animation : animations->map()) {
            // Stored one by one, so a later animation can start from an earlier one in the same
            // file.
            put(rig.animations, derived_animation(rig.animations, animation));
        }
    }
    return rig;
}

}  // namespace

Rig Rig::read(const Library& library, const std::string& file) {
    return read_rig(library, file, {});
}

}  // namespace hedgerow
