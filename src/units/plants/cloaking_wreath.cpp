#include "units/plants/plant.h"

namespace hedgerow {

/// Hides the ordinary plants near it in its row, anew on each "ATTACK" of its idle animation.
class AI_全息花圈ai final : public PassivePlant {
public:
    bool 判断_目标判断_范围(const Unit& data) const {
        const Unit& self = unit();
        const bool can_be_cloaked = data.状态_全息花圈 > 0 || (detectable(data) && !data.特性_非实体单位);
        return alive(data) && &data != &self && allied(self, data) && data.种植判断_普通 &&
               distance_in_x(self, data) <= self.reach() && same_row(self, data) && can_be_cloaked;
    }

private:
    /// It has no scan, but takes its turn in the stagger.
    void schedule_scan() override { game_manager().stagger_next_scan(); }
    int draw_offset() const override { return 10; }

    void attack() override {
        for (Unit* ally : units_in_row(unit().判断_行)) {
            if (判断_目标判断_范围(*ally)) give_status(*ally, "全息花圈", 3);
        }
    }
};
REGISTER_COMPONENT(AI_全息花圈ai);

}  // namespace hedgerow
