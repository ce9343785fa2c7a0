/*
 * Strikes every enemy in its row that passes its target test, which measures distance without
 * asking which way the plant faces. The charge and the sound hang on the ATTACK_PLAY event, apart
 * from the damage in attack, so the charge is spent there even if nobody is struck.
 */
#include "units/plants/plant.h"

namespace hedgerow {

/// Blows fire both ways along its row, through shields, and thaws itself with it.
class AI_鼓风草ai final : public Plant {
public:
    Clips 音效_攻击;

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_enemy(self, data) && distance(self, data) <= self.reach() && same_row(self, data);
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_PLAY") {
            discharge();
            play_one(音效_攻击);
        }
        Plant::响应_事件响应(event);
    }

    FIELDS(Plant, 音效_攻击)

private:
    void attack() override {
        // Lifted whether or not the flames find anyone.
        unit().状态_冰冻 = 0;
        const float damage = unit().boosted_damage();
        constexpr HitKind flames{元素, 火焰, 范围伤害};
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (!判断_目标判断(*other)) continue;
            strike_past_part_armour(object(), *other, damage, flames);
        }
    }
};
REGISTER_COMPONENT(AI_鼓风草ai);

}  // namespace hedgerow
