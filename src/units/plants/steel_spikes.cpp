#include "projectiles/marked_status.h"
#include "units/plants/spike_trap.h"

namespace hedgerow {

/// Armoured thorns that leave the pricked open to spikes, outlast the tyres they burst, and answer every
/// blow of a weapon many times over.
class AI_荆棘钢地刺ai final : public SpikeTrap {
public:
    const Template* 物体_BUFF = nullptr;

    void 行动_生命值检测() override {
        wear_armour({"左刺1", "中刺1", "右刺1"});
        SpikeTrap::行动_生命值检测();
    }

    void 事件响应_伤害(const Hit& hit) override {
        Unit* attacker = hit.attacker.get<Unit>();
        if (attacker && hit.ammunition == 常规近战) {
            strike(object(), *attacker, unit().boosted_damage() * counter_weight, {刺穿, 物理, 范围伤害});
        }
        SpikeTrap::事件响应_伤害(hit);
    }

    FIELDS(SpikeTrap, 物体_BUFF)

private:
    static constexpr float counter_weight = 25;
    static constexpr MarkedStatus opened{"钢地刺BUFF", &Unit::状态_钢地刺BUFF, 5};

    bool breaks_on_tyres() const override { return false; }
    void mark(Unit& victim) override { opened.give(victim, 物体_BUFF); }
};
REGISTER_COMPONENT(AI_荆棘钢地刺ai);

}  // namespace hedgerow
