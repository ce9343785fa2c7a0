/*
 * Registers the component that follows its target's x, keeping its own y.
 */
#include "units/zombies/boss_proxy.h"

namespace hedgerow {

REGISTER_COMPONENT(AI_替受伤害跟随ai);

}  // namespace hedgerow
