#pragma once

#include <string>

#include "platform/content/library.h"

namespace hedgerow {

/// How many SVG pixels make one world unit.
inline constexpr float pixels_per_unit = 48;

/// A drawing: the file `name.svg` as it stands, or with `name#id` that one group of it, even a hidden one.
struct Picture {
    std::string name;
    std::string svg;  ///< Its gradients and shapes, without an enclosing `<svg>`.
    Box bounds;       ///< In the file's own pixels, y down: a file's view box, a group's `ink`.
    Box ink;          ///< Closely around what is drawn.

    static Picture load(const Library& library, const std::string& name);
};

}  // namespace hedgerow
