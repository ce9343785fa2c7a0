/*
 * Holds a unit's charges between zero and its limit, and passes single charges from plant to
 * plant.
 */
#include "units/plants/cosmic_energy.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace hedgerow {

void add_energy(Unit& unit, int charges) {
    // Capping first keeps the sum within the limit: 4 of 5 plus 3 charges gives min(4, 2) + 3 = 5.
    unit.宇宙能量_当前值 = std::min(unit.宇宙能量_当前值, unit.宇宙能量_上限值 - charges) + charges;
}

bool spend_energy(Unit& unit) {
    if (!has_energy(unit)) return false;
    --unit.宇宙能量_当前值;
    return true;
}

void light_lamps(const Unit& unit, const std::array<std::string_view, 3>& lamps) {
    for (int i = 0; i < std::ssize(lamps); ++i)
        unit.Data_Arm->show(lamps[i], i < unit.宇宙能量_当前值 ? 1 : 0);
}

bool EnergyGiver::needs_energy(const Unit& other) const {
    return &other != &unit() && open_ally(unit(), other) && has_room_for_energy(other);
}

// Nothing is deducted from the giver here; the caller pays beforehand.
void EnergyGiver::give_charge(Unit& receiver) {
    play_one(音效_攻击);
    spawn(物体_特效, receiver.position() + Vec2{0, receiver.判断_高度 + 1});
    add_energy(receiver, 1);
}

}  // namespace hedgerow
