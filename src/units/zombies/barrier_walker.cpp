#include "units/zombies/armoured_walker.h"

namespace hedgerow {

/// A walker that wears a road barrier on its head.
class AI_路障僵尸ai final : public ArmouredWalker {
public:
    const Template* 掉落物_路障 = nullptr;
    Clips 音效_路障;

    AI_路障僵尸ai() : ArmouredWalker("路障") {}

    void 事件响应_伤害(const Hit& hit) override { clang_on_armour(hit, 音效_路障); }

    FIELDS(ArmouredWalker, 掉落物_路障, 音效_路障)

private:
    void lose_armour() override { shed_armour(掉落物_路障); }
};
REGISTER_COMPONENT(AI_路障僵尸ai);

}  // namespace hedgerow
