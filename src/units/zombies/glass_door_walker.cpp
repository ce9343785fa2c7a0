#include "units/zombies/door_walker.h"

namespace hedgerow {

/// Carries a glazed door.
class AI_玻璃门僵尸ai final : public DoorWalker {};
REGISTER_COMPONENT(AI_玻璃门僵尸ai);

}  // namespace hedgerow
