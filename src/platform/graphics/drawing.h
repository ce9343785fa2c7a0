#pragma once

#include <string>
#include <vector>

#include "platform/content/library.h"

namespace hedgerow {

/// The file `name.svg` made self-contained: its `data-extends` and every `<use>` are written out.
struct Drawing {
    struct Group {
        std::string id;
        bool shown = true;
    };

    std::string name;
    std::string svg;
    std::vector<Group> groups;  ///< What stands at the top level, back to front.

    static Drawing load(const Library& library, const std::string& name);
};

}  // namespace hedgerow
