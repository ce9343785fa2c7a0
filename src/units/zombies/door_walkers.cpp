#include "units/zombies/armoured_walker.h"

namespace hedgerow {

/// A walker that carries a door in front of it, with states of their own for as long as the door holds.
class DoorWalker : public ArmouredWalker {
public:
    const Template* 掉落物_铁门 = nullptr;
    Clips 音效_铁门;

    DoorWalker() : ArmouredWalker("铁栅门") {}

    void 行动_动画更新() override {
        if (unit().防具_当前值 > 0 && in_state(plain.stand, plain.walk, plain.attack)) enter(state() + "_zl");
        ArmouredWalker::行动_动画更新();
    }

    void 事件响应_伤害(const Hit& hit) override {
        if (!unit().has_behind_it(hit.attacker)) clang_on_armour(hit, 音效_铁门);
    }

    FIELDS(ArmouredWalker, 掉落物_铁门, 音效_铁门)

private:
    static constexpr Manner carrying{"stand_zl", "walk_zl", "attack_zl"};

    const Manner& manner() const override { return state().ends_with("_zl") ? carrying : plain; }
    const Manner& next_manner() const override { return plain; }

    void lose_armour() override {
        play_one(音效_断肢);
        if (unit().无尽创建) return;
        drop(掉落物_铁门, 1.1f, 0.9f * unit().判断_当前方向);
        enter("stand");
    }
};

/// Carries an iron gate.
class AI_铁栅门僵尸ai final : public DoorWalker {};
REGISTER_COMPONENT(AI_铁栅门僵尸ai);

/// Carries a glazed door.
class AI_玻璃门僵尸ai final : public DoorWalker {};
REGISTER_COMPONENT(AI_玻璃门僵尸ai);

}  // namespace hedgerow
