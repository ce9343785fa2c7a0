/*
 * Hits from allied units flagged 种族_燃爆 load coconuts, up to three, and the health check spends
 * them when the damage band rises or the tree is dead. A coconut going off strikes the units
 * within blast reach in three rows, whichever side they are on. The count in 椰子 links the two
 * halves and also decides which coconuts are drawn.
 */
#include "battlefield/plant_hooks.h"
#include "platform/scene/world.h"
#include "units/plants/blaze.h"
#include "units/plants/damage_looks.h"

namespace hedgerow {

/// Keeps the blasts of its family as coconuts, and sets them off among friend and foe as it is worn down.
class AI_燃爆椰子树ai final : public Blaze<PassivePlant>, public CoconutHolder {
public:
    const Template* 物体_爆炸 = nullptr;

    void 椰子爆炸() override {
        const Unit& self = unit();
        --椰子;
        bang();
        for (Unit* other : three_rows(self.判断_行)) {
            if (!判断_目标判断_椰子(*other)) continue;
            // With a boosted damage of 1000, a unit in the tree's row takes 500 and one in a
            // neighbouring row 250.
            strike(object(), *other, self.boosted_damage() * (same_row(self, *other) ? 0.5f : 0.25f), blast);
        }
        if (Object* burst = spawn(物体_爆炸, self.position() + Vec2{0, self.判断_高度})) {
            burst->set_scale({self.属性修正_尺寸 * self.判断_当前方向, self.属性修正_尺寸});
        }
    }

    FIELDS(Blaze, 物体_爆炸, 椰子)

private:
    static constexpr std::string_view coconut_slots[] = {"椰子1", "椰子2", "椰子3"};
    static constexpr int most_coconuts = std::size(coconut_slots);

    void 行动_生命值检测() override {
        // With two coconuts, the first two slots get 0 and the third gets -1.
        for (int i = 0; i < most_coconuts; ++i) figure().show(coconut_slots[i], i < 椰子 ? 0 : -1);
        const int look = health_band();
        // Compared with the stored band before change_look runs. A blow that crosses two bands at
        // once still sets off a single coconut at this check.
        if (look > unit().生命值_临界状态) fire_if_loaded();
        change_look(unit(), look, {"身体"});
        Blaze::行动_生命值检测();
        // Each check made while the tree is dead sets off one more, until none are left.
        if (!alive(unit())) fire_if_loaded();
    }

    void fire_if_loaded() {
        if (椰子 >= 1) 椰子爆炸();
    }

    bool 判断_目标判断_椰子(const Unit& data) const { return &data != &unit() && in_blast(data); }

    /// Fire is a hit like any other to it.
    void 事件响应_伤害(const Hit& hit) override {
        const Unit* attacker = hit.attacker.get<Unit>();
        if (attacker && attacker->种族_燃爆 && allied(unit(), *attacker) && 椰子 < most_coconuts) ++椰子;
    }
};
REGISTER_COMPONENT(AI_燃爆椰子树ai);

}  // namespace hedgerow
