#pragma once

#include "units/zombies/zombie.h"

namespace hedgerow {

/// A zombie of metal: it rings when struck, never bites, and unless overridden moves without a gait.
class Machine : public Zombie, public HitReceiver {
public:
    Clips 音效_死亡;
    Clips 音效_铁桶;

    void 事件响应_伤害(const Hit& hit) override;

    FIELDS(Zombie, 音效_死亡, 音效_铁桶)

protected:
    void step_forward() override { advance(1); }
    void keep_attacking() override {}

    /// Shows display 1 on the slots at two thirds of that way and display 2 at one third, for good.
    void dent_by_thirds(std::initializer_list<std::string_view> slots);
    /// The test of the machines that look strictly ahead, before any preference for the nearest.
    bool ahead_in_reach(const Unit& data, Stances stances) const;
    /// The time scale of the attacks that run like clockwork.
    float clockwork_speed() const { return attack_pace() * dice().between(1.3f, 1.4f); }
};

/// A small machine that is dented at half health and falls into two fragments at critical health.
class LightMachine : public Machine {
public:
    const Template* 掉落物_碎片1 = nullptr;
    const Template* 掉落物_碎片2 = nullptr;

    FIELDS(Machine, 掉落物_碎片1, 掉落物_碎片2)

protected:
    /// The values of 生命值_临界状态.
    enum Stage { whole, dented, broken_down, drained };

    bool swings() const override { return true; }

    /// Shows its wear on the slot; true in the one call in which it breaks down.
    bool wear_out(std::string_view slot);
};

}  // namespace hedgerow
