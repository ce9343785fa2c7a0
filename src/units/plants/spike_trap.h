#pragma once

#include "units/plants/plant.h"

namespace hedgerow {

/// A bed of thorns in the ground that pricks every low enemy standing on it, on either side, once an attack,
/// and bursts the tyres of whatever drives over it or strikes it.
class SpikeTrap : public Plant, public HitReceiver {
public:
    Clips 音效_攻击;

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_enemy(self, data, {地面, 低矮}) && gap(self, data) <= self.reach() &&
               same_row(self, data);
    }

    void 行动_目标集判断() override {
        if (scans()) take_first_target();
    }

    void 事件响应_伤害(const Hit& hit) override {
        if (Unit* attacker = hit.attacker.get<Unit>()) burst_tyres(*attacker);
    }

    FIELDS(Plant, 音效_攻击)

protected:
    virtual bool scans() const { return in_state("stand"); }
    /// Steel ones outlast the tyres that they burst.
    virtual bool breaks_on_tyres() const { return true; }
    /// What else it does to each one that it pricks.
    virtual void mark(Unit& /*victim*/) {}
    /// After the pricks of each attack.
    virtual void after_pricks() {}

    void attack() override {
        unit().攻击_间隔 = 0;
        for (Unit* victim : units_in_row(unit().判断_行)) {
            if (判断_目标判断(*victim) && !prick(*victim)) break;
        }
        after_pricks();
        play_one(音效_攻击);
    }

private:
    static constexpr HitKind spikes{刺穿, 物理, 范围伤害};

    /// False when the trap has broken on it.
    bool prick(Unit& victim) {
        // Armour that covers only the front or a part does not stop a blow from below.
        strike(object(), victim, unit().boosted_damage(), spikes, victim.partly_armoured());
        mark(victim);
        return !burst_tyres(victim) || !breaks_on_tyres();
    }

    /// True when it bursts them, and then it breaks unless it is steel.
    bool burst_tyres(Unit& other) {
        if (!other.判断_轮胎 || other.状态_无法移动) return false;
        other.状态机_状态 = "bt";
        if (breaks_on_tyres()) unit().生命值_当前值 = 0;
        return true;
    }
};

}  // namespace hedgerow
