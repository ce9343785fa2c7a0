#pragma once

#include <string>

#include "platform/content/library.h"

namespace hedgerow {

/// The file `name.svg` made self-contained: its `data-extends` and every `<use>` are written out.
struct Drawing {
    std::string name;
    std::string svg;

    static Drawing load(const Library& library, const std::string& name);
};

}  // namespace hedgerow
