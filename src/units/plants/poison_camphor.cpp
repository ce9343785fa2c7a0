#include "units/plants/aura_plant.h"

namespace hedgerow {

/// Poisons every living enemy ahead of it; a machine sets it off too, to no effect.
class AI_毒樟木ai final : public AuraPlant {
public:
    Clips 音效_攻击;

    FIELDS(AuraPlant, 音效_攻击)

private:
    static constexpr MarkedStatus poison{"毒樟木毒素", &Unit::状态_毒樟木毒素, 5};

    void attack() override {
        discharge();
        play_one(音效_攻击);
        for (Unit* enemy : surroundings()) {
            if (判断_目标判断(*enemy) && enemy->判断_生物) poison.give(*enemy, 物体_BUFF);
        }
    }
};
REGISTER_COMPONENT(AI_毒樟木ai);

}  // namespace hedgerow
