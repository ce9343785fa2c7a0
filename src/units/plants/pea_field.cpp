#include "units/plants/plant.h"

namespace hedgerow {

/// A bed of good soil that hurries the peas of its row, on each "ATTACK" of its idle animation.
class AI_豌豆田ai final : public PassivePlant {
    void schedule_scan() override { game_manager().stagger_next_scan(); }
    int draw_offset() const override { return 10; }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK") nourish_peas();
    }

    bool 判断_目标判断_范围(const Unit& data) const {
        const Unit& self = unit();
        return open_ally(self, data) && &data != &self && data.种族_豌豆 && !data.特性_非实体单位 &&
               distance_in_x(self, data) <= self.reach() && same_row(self, data);
    }

    /// Thickness decides who on a cell is bitten first: an idle field is, a working one is not.
    void nourish_peas() {
        unit().判断_厚度 = 0.25f;
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (!判断_目标判断_范围(*other)) continue;
            unit().判断_厚度 = 0;
            give_status(*other, "豌豆田BUFF", 3);
        }
    }
};
REGISTER_COMPONENT(AI_豌豆田ai);

}  // namespace hedgerow
