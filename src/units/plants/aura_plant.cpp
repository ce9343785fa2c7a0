#include "units/plants/aura_plant.h"

namespace hedgerow {

void AuraPlant::行动_目标集判断() {
    if (!charged()) return;
    for (Unit* candidate : surroundings()) {
        if (判断_目标判断(*candidate)) {
            unit().判断_当前目标 = candidate;
            return;
        }
    }
}

bool AuraPlant::ally_in_reach(const Unit& other) const {
    const Unit& self = unit();
    return open_ally(self, other) && &other != &self && distance_in_x(self, other) <= self.reach();
}

}  // namespace hedgerow
