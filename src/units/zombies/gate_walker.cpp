#include "units/zombies/door_walker.h"

namespace hedgerow {

/// Carries an iron gate.
class AI_铁栅门僵尸ai final : public DoorWalker {};
REGISTER_COMPONENT(AI_铁栅门僵尸ai);

}  // namespace hedgerow
