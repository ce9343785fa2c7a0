/*
 * Finds the levels that can be played by searching the content itself. It walks the definitions
 * for texts that have the form of a level button's call, then adds challenge scenes by their
 * names. A level is kept only if the library holds waves under its name. Where names repeat, the
 * first one found stays.
 */
#include "autoplay/levels.h"

#include <algorithm>
#include <functional>

#include "platform/content/library.h"

namespace hedgerow::autoplay {
namespace {

constexpr std::string_view map_button = "Data_主界面UI.切换关卡_";
constexpr std::string_view challenge_scene = "场景_挑战_";

bool has_waves(const Library& library, std::string_view level) {
    return library.definitions().contains("刷怪器_" + std::string(level));
}

/// `Data_主界面UI.切换关卡_前院白天(庭院危机)` opens that level on "场景_关卡_前院白天".
void read_button(const Library& library, const std::string& binding, std::vector<Level>& levels) {
    if (!binding.starts_with(map_button) || !binding.ends_with(')')) return;
    const std::size_t open = binding.find('(');
    if (open == std::string::npos) return;
    // The prefix has no bracket in it, so the first bracket lies at or after the prefix's end and
    // this length cannot go below zero.
    const std::string map = binding.substr(map_button.size(), open - map_button.size());
    // The 2 takes off both brackets: in "m(abc)" the size is 6 and the bracket is at 1, which
    // leaves 3 characters from position 2.
    Level level{binding.substr(open + 1, binding.size() - open - 2), "场景_关卡_" + map};
    if (library.definitions().contains(level.scene) && has_waves(library, level.name)) {
        levels.push_back(std::move(level));
    }
}

void walk(const Node& node, const std::function<void(const std::string&)>& visit) {
    if (node.kind == Node::Kind::scalar) visit(node.scalar);
    for (const Node& item : node.items) walk(item, visit);
}

}  // namespace

std::vector<Level> levels_on_offer(const Library& library) {
    std::vector<Level> levels;
    for (const auto& [name, definition] : library.definitions()) {
        walk(definition, [&](const std::string& text) { read_button(library, text, levels); });
    }
    // A challenge's scene brings its own rules, and its waves bear the challenge's name.
    for (const auto& [name, definition] : library.definitions()) {
        if (!name.starts_with(challenge_scene)) continue;
        const std::string challenge = name.substr(challenge_scene.size());
        if (has_waves(library, challenge)) levels.push_back({challenge, name});
    }
    // Names alone decide, so a challenge that shares a story level's name is dropped, as story
    // levels were added first.
    const auto named = [](const Level& a, const Level& b) { return a.name == b.name; };
    std::vector<Level> unique;
    for (Level& level : levels) {
        if (std::ranges::none_of(unique, std::bind_front(named, level))) unique.push_back(std::move(level));
    }
    return unique;
}

}  // namespace hedgerow::autoplay
