/*
 * Looks for a target only once charged, and supplies the ally test that aura plants build on.
 */
#include "units/plants/aura_plant.h"

namespace hedgerow {

void AuraPlant::行动_目标集判断() {
    if (charged()) take_first_target(surroundings());
}

bool AuraPlant::ally_in_reach(const Unit& other) const {
    const Unit& self = unit();
    return open_ally(self, other) && &other != &self && distance_in_x(self, other) <= self.reach();
}

}  // namespace hedgerow
