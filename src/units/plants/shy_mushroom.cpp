/*
 * Adds a ducking cycle to a sleeping shooter: fright leads from "stand" through "st" to
 * "stand_st", and calm leads back through "ql". Both searches run only in the two resting states,
 * so a movement or an attack once begun is not broken off by them.
 */
#include <algorithm>

#include "units/plants/shooter.h"
#include "units/plants/sleeping.h"

namespace hedgerow {

/// Shoots from afar, and ducks for as long as an enemy is close ahead in its own row or the next.
class AI_胆小菇ai final : public Sleeping<Shooter> {
    void 行动_目标集判断() override {
        if (!in_state("stand", "stand_st") || unit().判断_行 == 0) return;
        Sleeping::行动_目标集判断();

        const bool frightened = std::ranges::any_of(
            three_rows(unit().判断_行), [this](const Unit* other) { return 判断_目标判断_敌人(*other); });
        if (frightened && in_state("stand")) enter("st");
        if (!frightened && in_state("stand_st")) enter("ql");
    }

    bool 判断_目标判断_敌人(const Unit& data) const {
        const Unit& self = unit();
        // An enemy 3 ahead in the next row frightens it, one 5 ahead does not.
        return alive(data) && hostile(self, data) && detectable(data) && !data.判断_占据格子 &&
               in_front(self, data) && gap_in_x(self, data) <= 4 && within_one_row(self, data);
    }

    void 响应_事件响应(std::string_view event) override {
        // The collision type follows the events, not the states: it is low from "ST" until "QL".
        if (event == "ST") unit().判断_碰撞类型 = 低矮;
        if (event == "ST_END") enter("stand_st");
        if (event == "QL") unit().判断_碰撞类型 = 地面;
        if (event == "QL_END") enter("stand");
        Sleeping::响应_事件响应(event);
    }

    Launch next_shot() const override { return {.damage = unit().boosted_damage(), .height = 1.1f}; }
};
REGISTER_COMPONENT(AI_胆小菇ai);

}  // namespace hedgerow
