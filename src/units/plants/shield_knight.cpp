#include <algorithm>

#include "platform/ui/widgets.h"
#include "units/plants/damage_looks.h"
#include "units/plants/plant.h"

namespace hedgerow {

/// Strikes the nearest enemy, the harder for each sun flower that it shields; the count shows on its shield.
class AI_骑士向日葵ai final : public Plant {
public:
    Handle<Text> 盾牌数字;
    Handle<SortingGroup> 盾牌标识;
    Clips 音效_攻击;

    void 行动_生命值检测() override {
        change_look(unit(), health_band(), {"身体", "头盔"});
        Plant::行动_生命值检测();
    }

    void 行动_层更新() override {
        Plant::行动_层更新();
        盾牌标识->order = draw_order(unit().y());
    }

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_enemy(self, data) && in_front(self, data) && gap_in_x(self, data) <= self.reach() &&
               same_row(self, data) && nearer_than_held(self, data, gap_in_x);
    }

    bool 判断_目标判断_向日葵(const Unit& data) const {
        const Unit& self = unit();
        return open_ally(self, data) && &data != &self && data.种族_向日葵 &&
               self.has_behind_it(data.object()) && gap_in_x(self, data) <= guarded_distance &&
               within_one_row(self, data);
    }

    void 行动_目标集判断() override {
        if (unit().判断_行 == 0) return;
        take_each_target();
        count_its_wards();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event != "ATTACK_END" || in_state("attack")) Plant::响应_事件响应(event);
    }

    FIELDS(Plant, 盾牌数字, 盾牌标识, 音效_攻击)

private:
    static constexpr float guarded_distance = 7;
    static constexpr float number_scale = 0.02f;

    void count_its_wards() {
        const auto wards = std::ranges::count_if(
            three_rows(unit().判断_行), [this](const Unit* other) { return 判断_目标判断_向日葵(*other); });
        unit().状态_骑士向日葵BUFF = static_cast<float>(wards);
        盾牌数字->text = std::to_string(wards);
        // Mirrored once more when the knight is, so that it still reads from the left.
        盾牌数字->object().set_scale({number_scale * unit().判断_当前方向, number_scale});
    }

    void attack() override {
        discharge();
        if (!target()) return;
        play_one(音效_攻击);
        strike(object(), *target(), unit().boosted_damage(), {切割, 物理, 常规近战});
    }
};
REGISTER_COMPONENT(AI_骑士向日葵ai);

}  // namespace hedgerow
