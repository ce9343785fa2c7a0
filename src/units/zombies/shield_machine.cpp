/*
 * Attacks with an energy zap and, on death, gives a timed shield to allies close by in its row.
 * The health check drives the death, using 生命值_临界状态 to remember that it has been dealt with.
 */
#include "units/zombies/machine.h"

namespace hedgerow {

/// Zaps what blocks its way; its death shields the allies around it.
class AI_Z科技护盾机器人ai final : public Machine {
public:
    const Template* 物体_护盾 = nullptr;

    void 行动_生命值检测() override {
        if (alive(unit())) return;
        enter("death");
        // The exchange returns the old value: the first dead frame sees 0 and goes on, later ones
        // see 1 and stop, so the shields are given once.
        if (std::exchange(unit().生命值_临界状态, 1) == 1) return;
        play_one(音效_死亡);
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (判断_目标判断_亡语(*other)) shield(*other);
        }
    }

    bool 判断_目标判断_亡语(const Unit& data) const {
        const Unit& self = unit();
        return open_ally(self, data) && gap(self, data) <= 5 * self.属性修正_尺寸 && same_row(self, data);
    }

    FIELDS(Machine, 物体_护盾)

private:
    void attack() override {
        play_one(音效_攻击);
        Unit* victim = target();
        if (!victim) return;
        flash(*victim);
        hurt(object(), *victim, unit().boosted_damage(), {元素, 能量, 特殊弹药});
    }

    void shield(Unit& ally) const {
        // Tested before the status is given, so an ally already shielded gets its time renewed
        // without a second marker.
        if (Object* marker = ally.状态_Z护盾 <= 0 ? hang_marker(物体_护盾, ally, 0) : nullptr) {
            marker->set_scale(0.4f * static_cast<float>(ally.判断_体型) + 0.4f);
        }
        give_status(ally, "Z护盾", 4);
    }
};
REGISTER_COMPONENT(AI_Z科技护盾机器人ai);

}  // namespace hedgerow
