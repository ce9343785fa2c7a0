#include "units/zombies/small_walker.h"

namespace hedgerow {

/// The plainest of the small walkers.
class AI_普通小鬼ai final : public SmallWalker {};
REGISTER_COMPONENT(AI_普通小鬼ai);

}  // namespace hedgerow
