#include "units/zombies/reading_walker.h"

namespace hedgerow {

/// Reads a single sheet; without it, it runs.
class AI_读报僵尸ai final : public ReadingWalker {
public:
    AI_读报僵尸ai() : ReadingWalker({.walk = 6, .bite = 8}) {}
};
REGISTER_COMPONENT(AI_读报僵尸ai);

}  // namespace hedgerow
