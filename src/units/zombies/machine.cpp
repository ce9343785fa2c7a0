/*
 * Holds what the metal zombies share: the ring of a hit, lasting dents, a forward target test and
 * the two-step wear of the light machines.
 */
#include "units/zombies/machine.h"

namespace hedgerow {

void Machine::事件响应_伤害(const Hit& hit) {
    if (hit.clangs()) play_one(音效_铁桶);
}

void Machine::dent_by_thirds(std::initializer_list<std::string_view> slots) {
    int& stage = unit().生命值_临界状态;
    // The stage only rises: a machine healed from band 2 back to band 1 keeps display 2.
    if (health_band() <= stage) return;
    stage = health_band();
    for (std::string_view slot : slots) figure().show(slot, stage);
}

bool Machine::ahead_in_reach(const Unit& data, Stances stances) const {
    const Unit& self = unit();
    return open_enemy(self, data, stances) && in_front(self, data) && within_reach(self, data) &&
           same_row(self, data);
}

bool LightMachine::wear_out(std::string_view slot) {
    if (reaches_stage(dented, 0.5f)) figure().show(slot, 1);
    if (!reaches_stage(broken_down, 0)) return false;
    drop_fresh(掉落物_碎片1, 1);
    drop_fresh(掉落物_碎片2, 1.4f);
    enter("death");
    return true;
}

}  // namespace hedgerow
