/*
 * Looks for a target only when it is charged and stands in a row, then wets each unit of the three
 * rows that passes the same all-round test.
 */
#include "units/plants/striking_mushroom.h"

namespace hedgerow {

/// Sprays all around itself, over three rows.
class AI_忧郁菇ai final : public SprayMushroom {
    bool 判断_目标判断(const Unit& data) const override {
        return open_enemy(unit(), data) && all_around(data);
    }

    void 行动_目标集判断() override {
        if (charged() && unit().判断_行 != 0) take_first_target(three_rows(unit().判断_行));
    }

    void attack() override { spray(three_rows(unit().判断_行)); }
};
REGISTER_COMPONENT(AI_忧郁菇ai);

}  // namespace hedgerow
