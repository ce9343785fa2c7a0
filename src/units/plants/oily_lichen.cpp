#include "units/plants/aura_plant.h"

namespace hedgerow {

/// Oils the feet of the enemies on either side of it, which slows them and feeds fire and blasts.
class AI_油糊地衣ai final : public AuraPlant {
public:
    Clips 音效_攻击;

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_enemy(self, data, {地面, 低矮}) && distance(self, data) <= self.reach() &&
               same_row(self, data);
    }

    void 行动_目标集判断() override {
        if (in_state("stand")) take_first_target();
    }

    FIELDS(AuraPlant, 音效_攻击)

private:
    static constexpr MarkedStatus oil{"油糊地衣油糊", &Unit::状态_油糊地衣油糊, 2, /*height=*/0.25f};

    void attack() override {
        unit().攻击_间隔 = 0;
        for (Unit* enemy : surroundings()) {
            if (判断_目标判断(*enemy) && !enemy->特性_免疫黏糊) oil.give(*enemy, 物体_BUFF);
        }
        play_one(音效_攻击);
    }
};
REGISTER_COMPONENT(AI_油糊地衣ai);

}  // namespace hedgerow
