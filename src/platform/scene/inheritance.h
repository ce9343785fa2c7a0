#pragma once

#include "platform/content/library.h"

namespace hedgerow {

/// A template's definition with everything that it and its children extend written out.
/// The rules of merging are in docs/content.md.
Node with_inherited(const Library& library, const Node& definition);

}  // namespace hedgerow
