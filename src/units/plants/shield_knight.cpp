/*
 * Each search for a target also counts the wards anew, whether or not an enemy is found. The
 * number goes both to 状态_骑士向日葵BUFF and to the badge, so the two agree.
 */
#include <algorithm>

#include "units/plants/count_badge.h"
#include "units/plants/damage_looks.h"
#include "units/plants/melee_plant.h"

namespace hedgerow {

/// Strikes the nearest enemy, the harder for each sun flower that it shields; the count shows on its shield.
class AI_骑士向日葵ai final : public MeleePlant {
public:
    Handle<Text> 盾牌数字;
    Handle<SortingGroup> 盾牌标识;

    void 行动_生命值检测() override {
        change_look(unit(), health_band(), {"身体", "头盔"});
        MeleePlant::行动_生命值检测();
    }

    void 行动_层更新() override {
        MeleePlant::行动_层更新();
        盾牌标识->order = draw_order(unit().y());
    }

    bool 判断_目标判断_向日葵(const Unit& data) const {
        const Unit& self = unit();
        // It does not count itself. A sun flower 6 behind it in the next row is a ward, one 8
        // behind is not, nor is one in front.
        return open_ally(self, data) && &data != &self && data.种族_向日葵 &&
               self.has_behind_it(data.object()) && gap_in_x(self, data) <= guarded_distance &&
               within_one_row(self, data);
    }

    void 行动_目标集判断() override {
        if (unit().判断_行 == 0) return;
        take_each_target();
        count_its_wards();
    }

    FIELDS(MeleePlant, 盾牌数字, 盾牌标识)

private:
    static constexpr float guarded_distance = 7;

    void count_its_wards() {
        // Counted from nothing instead of adjusted, so a flower that dies or is moved away drops
        // out at the next search.
        const auto wards = std::ranges::count_if(
            three_rows(unit().判断_行), [this](const Unit* other) { return 判断_目标判断_向日葵(*other); });
        unit().状态_骑士向日葵BUFF = static_cast<float>(wards);
        show_count(*盾牌数字, unit(), wards);
    }

    void attack() override {
        // The charge is spent even if the target has gone by the time the blow falls.
        discharge();
        if (!target()) return;
        play_one(音效_攻击);
        strike(object(), *target(), unit().boosted_damage(), {切割, 物理, 常规近战});
    }
};
REGISTER_COMPONENT(AI_骑士向日葵ai);

}  // namespace hedgerow
