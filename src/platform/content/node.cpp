/*
 * Turns YAML text into a tree of Nodes and converts their text to typed values when asked. parse
 * has yaml-cpp read the text and copies the result, so that each Node carries its own key, file
 * and line. The getters check the kind or the text and end in fail when it does not fit. A list, a
 * map or a null keeps an empty scalar, which is how boolean, integer and number come to refuse
 * them without looking at the kind.
 */
#include "platform/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>

namespace hedgerow {
namespace {

// The line is passed in because a map entry is placed at its key, not at its value, which may
// start further down. The marks of yaml-cpp count from 0, hence the + 1 at the calls.
Node convert(const YAML::Node& yaml, const std::string& key, const std::string& file, int line) {
    Node node{.key = key, .file = file, .line = line};
    if (yaml.IsScalar()) {
        node.kind = Node::Kind::scalar;
        node.scalar = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = Node::Kind::list;
        for (const YAML::Node& item : yaml)
            node.items.push_back(convert(item, key, file, item.Mark().line + 1));
    } else if (yaml.IsMap()) {
        node.kind = Node::Kind::map;
        for (const auto& entry : yaml) {
            Node item = convert(entry.second, entry.first.Scalar(), file, entry.first.Mark().line + 1);
            // Relies on the kind being set to map above, since find gives null for any other kind.
            if (node.find(item.key)) item.fail("written twice");
            node.items.push_back(std::move(item));
        }
    }
    return node;
}

// from_chars stops at the first character that does not fit, so `12px` would read as 12; comparing
// the end refuses it. A number out of range comes back as an error, and leading spaces or a plus
// sign are not accepted.
template <class Number, class... Base>
bool parse_whole_text(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::vector<Node> Node::parse(const std::string& yaml, const std::string& file) {
    try {
        std::vector<Node> documents;
        for (const YAML::Node& document : YAML::LoadAll(yaml)) {
            documents.push_back(convert(document, "", file, document.Mark().line + 1));
        }
        return documents;
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

const Node* Node::find(std::string_view name) const {
    if (kind != Kind::map) return nullptr;
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

const Node& Node::at(std::string_view name) const {
    const Node* found = find(name);
    if (!found) fail(fmt::format("needs '{}'", name));
    return *found;
}

const std::vector<Node>& Node::list() const {
    if (kind != Kind::list) fail("expected a list");
    return items;
}

const std::vector<Node>& Node::map() const {
    if (kind != Kind::map) fail("expected a map");
    return items;
}

const std::string& Node::text() const {
    if (kind != Kind::scalar) fail("expected a text");
    return scalar;
}

bool Node::boolean() const {
    if (scalar == "true" || scalar == "1") return true;
    if (scalar == "false" || scalar == "0") return false;
    fail("expected true or false");
}

int Node::integer() const {
    int value = 0;
    if (!parse_whole_text(scalar, value)) fail("expected a whole number");
    return value;
}

float Node::number() const {
    float value = 0;
    // from_chars also reads `inf` and `nan` as floats, so they have to be refused here.
    if (!parse_whole_text(scalar, value) || !std::isfinite(value)) fail("expected a number");
    return value;
}

Vec2 Node::vec2() const {
    if (kind == Kind::scalar) return {number(), number()};
    if (kind != Kind::list || items.size() != 2) fail("expected [x, y]");
    return {items[0].number(), items[1].number()};
}

Color Node::color() const {
    // Listed channels are taken as they stand and may exceed 1; a missing fourth makes the colour
    // opaque.
    if (kind == Kind::list && (items.size() == 3 || items.size() == 4)) {
        return {items[0].number(), items[1].number(), items[2].number(),
                items.size() == 4 ? items[3].number() : 1};
    }
    // Seven characters are `#rrggbb`, completed with an opaque alpha. `#ff8000` becomes
    // `#ff8000ff`, whose bytes 255, 128, 0 and 255 give about 1, 0.5, 0 and 1.
    const std::string digits = scalar.size() == 7 ? scalar + "ff" : scalar;
    unsigned rgba = 0;
    if (digits.size() != 9 || digits[0] != '#' || !parse_whole_text(digits.substr(1), rgba, 16)) {
        fail("expected a colour");
    }
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void Node::allow_only(std::initializer_list<std::string_view> names) const {
    for (const Node& item : map()) {
        // The failure is raised on the item, so the message points at the unknown field's line
        // rather than at the map's.
        if (std::ranges::find(names, item.key) == names.end()) item.fail("unknown field");
    }
}

void Node::fail(std::string_view problem) const {
    // Reads like `a.yaml:3: speed: expected a number`; a document's root has no key, and that part
    // is left out.
    throw ContentError(fmt::format("{}:{}: {}{}{}", file, line, key, key.empty() ? "" : ": ", problem));
}

}  // namespace hedgerow
