/*
 * Gives a timed haste to ordinary allied plants in its own row and the ones next to it. A
 * neighbour whose haste is running out makes a target, and the attack then renews the haste of all
 * neighbours that can carry it.
 */
#include "units/plants/aura_plant.h"

namespace hedgerow {

/// Hurries the ordinary plants around it.
class AI_蝴蝶兰ai final : public AuraPlant {
public:
    bool 判断_目标判断(const Unit& data) const override {
        return neighbour(data) && data.状态_蝴蝶兰加速 <= running_out;
    }
    bool 判断_目标判断_范围(const Unit& data) const { return neighbour(data) && !data.特性_非实体单位; }

private:
    static constexpr MarkedStatus haste{"蝴蝶兰加速", &Unit::状态_蝴蝶兰加速, 5};

    std::vector<Unit*> surroundings() const override { return three_rows(unit().判断_行); }

    bool neighbour(const Unit& other) const {
        return ally_in_reach(other) && other.种植判断_普通 && within_one_row(unit(), other);
    }

    void attack() override {
        discharge();
        for (Unit* ally : surroundings()) {
            // Ignores the time left, unlike the target test, so the neighbours' timers are renewed
            // together.
            if (判断_目标判断_范围(*ally)) haste.give(*ally, 物体_BUFF);
        }
    }
};
REGISTER_COMPONENT(AI_蝴蝶兰ai);

}  // namespace hedgerow
