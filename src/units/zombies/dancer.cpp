/*
 * Registers the dancer, whose steps are held behind its leader's place.
 */
#include "units/zombies/dancer.h"

namespace hedgerow {

REGISTER_COMPONENT(AI_舞者僵尸ai);

}  // namespace hedgerow
