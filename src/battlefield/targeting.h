#pragma once

// The words that target tests are written in. `self` is the one who looks, `other` the candidate.

#include <cmath>
#include <initializer_list>

#include "battlefield/unit_record.h"

namespace hedgerow {

/// A set of collision types.
class Stances {
public:
    constexpr Stances(std::initializer_list<单位_碰撞类型> types) {
        for (单位_碰撞类型 type : types) bits_ |= bit(type);
    }
    constexpr bool has(单位_碰撞类型 type) const { return bits_ & bit(type); }

private:
    static constexpr unsigned bit(单位_碰撞类型 type) { return 1u << static_cast<int>(type); }
    unsigned bits_ = 0;
};

/// What most units can take aim at.
inline constexpr Stances within_sight{地面, 低矮, 低空};

inline bool alive(const Unit& other) {
    return other.生命值_当前值 > 0;
}
inline bool detectable(const Unit& other) {
    return !other.特性_无法被单位检测;
}
inline bool stands(const Unit& other, Stances stances) {
    return stances.has(other.判断_碰撞类型);
}
inline bool allied(const Unit& self, const Unit& other) {
    return other.判断_阵营 == self.判断_阵营;
}
inline bool hostile(const Unit& self, const Unit& other) {
    return !allied(self, other);
}
/// Alive, hostile, detectable and in one of these stances.
inline bool open_enemy(const Unit& self, const Unit& other, Stances stances = within_sight) {
    return alive(other) && hostile(self, other) && detectable(other) && stands(other, stances);
}
/// Alive, allied and detectable; a unit is its own ally.
inline bool open_ally(const Unit& self, const Unit& other) {
    return alive(other) && allied(self, other) && detectable(other);
}

inline bool same_row(const Unit& self, const Unit& other) {
    return other.判断_行 == self.判断_行;
}
inline bool within_one_row(const Unit& self, const Unit& other) {
    return std::abs(other.判断_行 - self.判断_行) < 2;
}
/// Level counts as in front, and so does up to `slack` behind.
inline bool in_front(const Unit& self, const Unit& other, float slack = 0) {
    return self.判断_当前方向 > 0 ? other.x() >= self.x() - slack : other.x() <= self.x() + slack;
}

/// In a straight line, foot to foot.
inline float distance(const Unit& self, const Unit& other) {
    return distance(self.position(), other.position());
}
inline float distance_in_x(const Unit& self, const Unit& other) {
    return std::abs(other.x() - self.x());
}
/// The distance less the other's thickness.
inline float gap(const Unit& self, const Unit& other) {
    return distance(self, other) - other.判断_厚度;
}
inline float gap_in_x(const Unit& self, const Unit& other) {
    return distance_in_x(self, other) - other.判断_厚度;
}
inline bool within_reach(const Unit& self, const Unit& other) {
    return gap(self, other) <= self.reach();
}
/// True of the held target itself, and of anyone while none is held; otherwise it takes a smaller `measure`.
inline bool nearer_than_held(const Unit& self, const Unit& other,
                             float measure(const Unit&, const Unit&) = gap) {
    const Unit* held = self.判断_当前目标;
    return !held || held == &other || measure(self, other) < measure(self, *held);
}

}  // namespace hedgerow
