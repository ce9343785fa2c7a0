/*
 * Registers the pail-wearing walker, whose class is defined in its header.
 */
#include "units/zombies/pail_walker.h"

namespace hedgerow {

REGISTER_COMPONENT(AI_铁桶僵尸ai);

}  // namespace hedgerow
