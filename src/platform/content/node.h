#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace hedgerow {

/// Content that cannot be used; the message names the file, the line and the field.
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value from a content file that remembers where it was written.
struct Node {
    enum class Kind { null, scalar, list, map };

    Kind kind = Kind::null;
    std::string key;  ///< Its name in the enclosing map; a list's items bear the list's.
    std::string scalar;
    std::vector<Node> items;  ///< Of a list or a map, in written order.
    std::string file;
    int line = 0;

    /// The documents of a YAML text.
    static std::vector<Node> parse(const std::string& yaml, const std::string& file);

    const Node* find(std::string_view name) const;

    // Each of these throws a ContentError when the value is of another type.
    const Node& at(std::string_view name) const;
    const std::vector<Node>& list() const;
    const std::vector<Node>& map() const;
    const std::string& text() const;
    bool boolean() const;
    int integer() const;
    float number() const;
    /// `[x, y]`, or one number for both.
    Vec2 vec2() const;
    /// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
    Color color() const;
    /// Refuses a map with any other key.
    void allow_only(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void fail(std::string_view problem) const;
};

}  // namespace hedgerow
