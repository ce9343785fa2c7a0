/*
 * Ties a rider to the water base that carries it: boarding lists it there, lets it enter water and
 * lifts it by the base's height, and leaving reverses all three.
 */
#include "battlefield/water_base.h"

#include "battlefield/game_manager.h"

namespace hedgerow {
namespace {

bool unlist(const Unit& rider, Unit& base) {
    return std::erase_if(base.承载单位, [&rider](const Unit* listed) { return listed == &rider; }) > 0;
}

}  // namespace

void board(Unit& rider, Unit& base) {
    unlist(rider, base);
    base.承载单位.emplace_back(&rider);
    rider.特性_可下水 = true;
    rider.判断_高度 = base.判断_身高;
}

void board_base_underfoot(Unit& rider) {
    for (Unit* base : units_at(rider.position())) {
        // A base never boards itself.
        if (base->底座_水承载 && base != &rider) return board(rider, *base);
    }
}

void leave_water_bases(Unit& rider) {
    for (Unit* base : units_at(rider.position())) {
        // A rider that no base here lists keeps its height.
        if (unlist(rider, *base)) rider.判断_高度 = 0;
    }
    rider.特性_可下水 = false;
}

}  // namespace hedgerow
