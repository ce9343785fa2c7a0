/*
 * Joins growth, sleep and shooting: it searches for targets only while awake, and accepts those
 * ahead in its row within 攻击_范围.
 */
#include "units/plants/growing.h"
#include "units/plants/shooter.h"

namespace hedgerow {

/// Puffs short-lived spores; each growth doubles their sting but not their range.
class AI_小喷菇ai final : public Growing<Shooter> {
    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_enemy(self, data) && in_front(self, data) && gap(self, data) <= self.攻击_范围 &&
               same_row(self, data);
    }

    void 行动_目标集判断() override {
        if (!asleep()) Growing::行动_目标集判断();
    }

    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(),
                .height = 0.1f,
                .lifetime = 0.75f,
                .carries_row = false,
                .muzzle = {0.25f, 0}};
    }

    void grow() override {
        Growing::grow();
        // Doubled on top of earlier growths: a starting value of 10 becomes 20, then 40. The
        // spore's lifetime is fixed, so it flies no farther.
        unit().攻击_初始伤害值 *= 2;
    }
};
REGISTER_COMPONENT(AI_小喷菇ai);

}  // namespace hedgerow
