#include "platform/scene/world.h"
#include "units/plants/striking_mushroom.h"

namespace hedgerow {

/// Calls a bolt down on the nearest enemy of three rows, even a flying one.
class AI_雷蘑菇ai final : public StrikingMushroom {
    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_enemy(self, data, {地面, 低矮, 低空, 飞行}) && all_around(data) &&
               nearer_than_held(self, data);
    }

    void 行动_目标集判断() override {
        if (charged() && unit().判断_行 != 0) take_each_target(three_rows(unit().判断_行));
    }

    void attack() override {
        discharge(charge_jitter);
        if (!target()) return;
        spawn(物体_子弹, target()->position());
        seep_into(*target(), {元素, 闪电, 特殊弹药});
    }
};
REGISTER_COMPONENT(AI_雷蘑菇ai);

}  // namespace hedgerow
