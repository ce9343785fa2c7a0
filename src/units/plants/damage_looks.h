#pragma once

#include <initializer_list>
#include <string_view>

#include "battlefield/unit_record.h"
#include "platform/animation/armature.h"

namespace hedgerow {

/// The values of 生命值_临界状态 on a plant that shows its damage, which are also its slots' displays.
enum DamageLook { intact, cracked, crumbling };

/// Shows that stage of damage on the slots; true if the unit was at another one.
inline bool change_look(Unit& unit, int stage, std::initializer_list<std::string_view> slots) {
    if (stage == unit.生命值_临界状态) return false;
    unit.生命值_临界状态 = stage;
    for (std::string_view slot : slots) unit.Data_Arm->show(slot, stage);
    return true;
}

}  // namespace hedgerow
