#pragma once

#include <string>

#include "platform/content/library.h"

namespace hedgerow {

/// The bones and animations of a rig file, with every `extends` and `from` worked in.
struct Rig {
    Node bones{.kind = Node::Kind::map};
    Node animations{.kind = Node::Kind::map};

    static Rig read(const Library& library, const std::string& file);
};

}  // namespace hedgerow
