/*
 * A tap switches between attacking and defending, and the immunity flag and defence value change
 * along with the state. Each scan takes a target and also counts the allies of its kind near its
 * column, over all rows; the count goes into 状态_胡萝卜角龙BUFF and onto the badge. An attack strikes
 * the held target and cripples it.
 */
#include <algorithm>

#include "platform/scene/world.h"
#include "projectiles/marked_status.h"
#include "units/plants/count_badge.h"
#include "units/plants/damage_looks.h"
#include "units/plants/melee_plant.h"
#include "units/plants/taps.h"

namespace hedgerow {

/// Gores and cripples, or at a tap only defends; it is the tougher for each of its kind in its column.
class AI_胡萝卜角龙ai final : public MeleePlant {
public:
    Handle<Text> 盾牌数字;
    Handle<SortingGroup> 盾牌标识;
    const Template* 物体_BUFF = nullptr;
    const Template* 物体_状态切换 = nullptr;
    Clips 音效_状态切换;

    void 行动_生命值检测() override {
        change_look(unit(), health_band(), {"身体", "头部"});
        MeleePlant::行动_生命值检测();
    }

    void 行动_状态机() override {
        if (tapped(unit())) switch_stance();
        MeleePlant::行动_状态机();
    }

    void 行动_层更新() override {
        MeleePlant::行动_层更新();
        // The sign has a sorting group of its own, so its order is worked out here from the
        // plant's y.
        盾牌标识->order = draw_order(unit().y());
    }

    bool 判断_目标判断_同类(const Unit& data) const {
        const Unit& self = unit();
        // No row is compared: a gap of at most 1 along x is what makes a column. The plant leaves
        // itself out, so a lone one counts 0.
        return open_ally(self, data) && &data != &self && data.标签 == "胡萝卜角龙" &&
               gap_in_x(self, data) <= 1;
    }

    void 行动_目标集判断() override {
        // While the row is 0 it neither takes a target nor recounts, and the last count stands.
        if (unit().判断_行 == 0) return;
        take_each_target();
        const auto herd = std::ranges::count_if(
            all_rows(), [this](const Unit* other) { return 判断_目标判断_同类(*other); });
        // Counted afresh at each scan, so a lost neighbour drops out by itself. Three in one
        // column give each of them 2.
        unit().状态_胡萝卜角龙BUFF = static_cast<float>(herd);
        show_count(*盾牌数字, unit(), herd);
    }

    FIELDS(MeleePlant, 盾牌数字, 盾牌标识, 物体_BUFF, 物体_状态切换, 音效_状态切换)

private:
    static constexpr MarkedStatus crippled{"伤残", &Unit::状态_伤残, 5};

    void switch_stance() {
        // Read before enter changes the state. Every state other than df, an attack included,
        // turns into defence.
        const bool defends = !in_state("df");
        enter(defends ? "df" : "stand");
        unit().特性_免疫碾压秒杀 = defends;
        unit().状态_胡萝卜角龙防御 = defends ? 1 : 0;
        if (!defends) return;
        spawn(物体_状态切换, unit().position());
        play_one(音效_状态切换);
    }

    void attack() override {
        // Spent before the target is looked up, so an attack whose target has gone still costs a
        // full charge.
        unit().攻击_间隔 = 0;
        Unit* prey = target();
        if (!prey) return;
        play_one(音效_攻击);
        strike(object(), *prey, unit().boosted_damage(), {刺穿, 物理, 常规近战});
        // Machines are slowed as well, but show no wound.
        crippled.give(*prey, prey->判断_生物 ? 物体_BUFF : nullptr);
    }
};
REGISTER_COMPONENT(AI_胡萝卜角龙ai);

}  // namespace hedgerow
