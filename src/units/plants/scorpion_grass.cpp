/*
 * Picks one of two attacks by the gap to its target: "attack" fires the sting of next_shot(),
 * while "attack_jz" leads to the "ATTACK_JZ" event, on which lash() strikes along the row. Both
 * draw on one charge, and both need a target that was in front when it was chosen.
 */
#include "projectiles/marked_status.h"
#include "units/plants/melee_plant.h"
#include "units/plants/shooter.h"

namespace hedgerow {

/// Shoots a piercing sting at a far enemy, and lashes all the near ones with its poisoned tail.
class AI_毒蝎草ai final : public Shooter {
public:
    const Template* 物体_BUFF = nullptr;
    Clips 音效_近战;

    bool 判断_目标判断(const Unit& data) const override {
        return nearest_prey(unit(), data) && in_front(unit(), data);
    }

    bool 判断_目标判断_范围(const Unit& data) const {
        const Unit& self = unit();
        return worthy_prey(self, data) && in_front(self, data) &&
               gap(self, data) <= tail_length * self.属性修正_尺寸 && same_row(self, data);
    }

    void 行动_目标集判断() override { take_each_target(); }

    void 行动_状态机() override {
        Shooter::行动_状态机();
        // Losing the power to attack in the middle of a lash sends it back to standing.
        if (in_state("attack_jz") && unit().特征_无法攻击) restart("stand");
    }

    void 状态改变_攻击() override {
        if (target() && charged()) restart(gap(unit(), *target()) < tail_length ? "attack_jz" : "attack");
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_JZ") lash();
        Shooter::响应_事件响应(event);
    }

    FIELDS(Shooter, 物体_BUFF, 音效_近战)

private:
    static constexpr float tail_length = 4;
    static constexpr MarkedStatus toxin{"毒蝎草毒素", &Unit::状态_毒蝎草毒素, 5};

    Launch next_shot() const override { return {.damage = unit().攻击_伤害值, .speed = 15, .hits = 3}; }

    void lash() {
        discharge();
        // This must follow discharge(), which empties the charge. The lash so leaves it about half
        // full: with an upper limit of 2, the next attack charges from about 1.
        unit().攻击_间隔 += 0.5f * unit().攻击_间隔上限;
        play_one(音效_近战);
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (!判断_目标判断_范围(*other)) continue;
            strike(object(), *other, unit().boosted_damage(), {刺穿, 物理, 常规近战});
            // Units without 判断_生物 take the blow but not the toxin.
            if (other->判断_生物) toxin.give(*other, 物体_BUFF);
        }
    }

    std::optional<float> animation_speed() const override {
        return in_state("attack_jz") ? attack_pace() * wobble() : Shooter::animation_speed();
    }
};
REGISTER_COMPONENT(AI_毒蝎草ai);

}  // namespace hedgerow
