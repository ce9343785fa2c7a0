#pragma once

#include "units/zombies/armoured_walker.h"

namespace hedgerow {

/// A walker that carries a door in front of it, with states of their own for as long as the door holds.
class DoorWalker : public ArmouredWalker {
public:
    const Template* 掉落物_铁门 = nullptr;
    Clips 音效_铁门;

    void 行动_动画更新() override;
    void 事件响应_伤害(const Hit& hit) override;

    FIELDS(ArmouredWalker, 掉落物_铁门, 音效_铁门)

protected:
    DoorWalker() : ArmouredWalker("铁栅门") {}

private:
    static constexpr Manner carrying{"stand_zl", "walk_zl", "attack_zl"};

    // The state machine enters plain states only; the animation update puts the door back in its hands.
    const Manner& manner() const override { return state().ends_with("_zl") ? carrying : plain; }
    const Manner& next_manner() const override { return plain; }
    void halt() override { enter(plain.stand); }

    void lose_armour() override;
};

}  // namespace hedgerow
