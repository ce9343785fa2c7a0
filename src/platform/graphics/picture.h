#pragma once

#include <string>

#include "platform/content/library.h"

namespace hedgerow {

/// How many SVG pixels make one world unit.
inline constexpr float pixels_per_unit = 48;

/// A drawing: the file `name.svg` as it stands, or with `name#id` that one group of it.
struct Picture {
    std::string name;
    std::string svg;  ///< A whole document whose view box is `bounds`.
    Box bounds;       ///< In the file's own pixels, y down.

    static Picture load(const Library& library, const std::string& name);
};

}  // namespace hedgerow
