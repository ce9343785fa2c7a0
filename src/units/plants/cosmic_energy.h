#pragma once

#include <array>

#include "units/plants/plant.h"

namespace hedgerow {

inline bool has_energy(const Unit& unit) {
    return unit.宇宙能量_当前值 > 0;
}
inline bool has_room_for_energy(const Unit& unit) {
    return unit.宇宙能量_上限值 > 0 && unit.宇宙能量_当前值 < unit.宇宙能量_上限值;
}

/// What does not fit is lost.
void add_energy(Unit& unit, int charges);
/// Takes one charge, and tells whether there was one.
bool spend_energy(Unit& unit);
/// Lights one of the slots for each charge, from the first on.
void light_lamps(const Unit& unit, const std::array<std::string_view, 3>& lamps);

/// A plant that hands its target one charge of cosmic energy at a time.
class EnergyGiver : public Plant {
public:
    const Template* 物体_特效 = nullptr;  ///< Shown on whoever receives a charge.
    Clips 音效_攻击;

    FIELDS(Plant, 物体_特效, 音效_攻击)

protected:
    /// An ally other than itself that it can see, and that is not full.
    bool needs_energy(const Unit& other) const;
    bool target_has_room() const { return target() && has_room_for_energy(*target()); }
    void give_charge(Unit& receiver);
};

}  // namespace hedgerow
