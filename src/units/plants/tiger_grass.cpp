/*
 * The scan holds the first unit that passes the prey test and sets a status to 1 or 0 from the
 * sexes of the neighbours. An attack does not rely on the held target: it goes through the three
 * rows afresh and strikes every unit that passes the same test.
 */
#include "units/plants/melee_plant.h"

namespace hedgerow {

/// Claws everything before it in three rows without pause, and faster while most of its neighbours are
/// female.
class AI_野虎草ai final : public MeleePlant {
public:
    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return worthy_prey(self, data) && in_front(self, data, data.判断_厚度) && within_reach(self, data) &&
               within_one_row(self, data);
    }

    /// A neighbour whose sex counts.
    bool 判断_目标判断_雄性(const Unit& data) const {
        const Unit& self = unit();
        return open_ally(self, data) && &data != &self && !data.特性_非实体单位 && !data.种植判断_底座 &&
               distance_in_x(self, data) <= 4 * self.属性修正_尺寸 && within_one_row(self, data);
    }

    void 行动_目标集判断() override {
        if (unit().判断_行 == 0) return;
        const std::vector<Unit*> around = three_rows(unit().判断_行);
        take_first_target(around);

        // A female adds one and a male takes one away: two females and one male give 1 and set the
        // status, one of each gives 0 and clears it.
        int female_lead = 0;
        for (const Unit* other : around) {
            if (判断_目标判断_雄性(*other)) female_lead += other->判断_雌性 - other->判断_雄性;
        }
        unit().状态_野虎草BUFF = female_lead > 0 ? 1 : 0;
    }

private:
    void attack() override {
        play_one(音效_攻击);
        // The statuses' multiplier counts twice.
        const float damage = unit().boosted_damage() * unit().属性修正_伤害值;
        constexpr HitKind claws{切割, 物理, 常规近战};
        for (Unit* other : three_rows(unit().判断_行)) {
            if (!判断_目标判断(*other)) continue;
            const bool shielded = other->防具_特性_仅前端保护;
            // Armour that guards only the front is hurt by a call of its own, before the piercing
            // strike.
            if (shielded) hurt_armour(object(), *other, damage, claws);
            strike(object(), *other, damage, claws, /*pierces_armour=*/shielded);
        }
    }
};
REGISTER_COMPONENT(AI_野虎草ai);

}  // namespace hedgerow
