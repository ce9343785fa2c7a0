#include "units/zombies/armoured_walker.h"
#include "units/zombies/swimming.h"

namespace hedgerow {

/// A swimmer with a basin on its head.
class AI_救生圈塑料盆僵尸ai final : public Swimming<ArmouredWalker> {
public:
    const Template* 掉落物_盆 = nullptr;
    Clips 音效_盆;

    AI_救生圈塑料盆僵尸ai() : Swimming("盆") {}

    void 事件响应_伤害(const Hit& hit) override { clang_on_armour(hit, 音效_盆); }

    FIELDS(Swimming, 掉落物_盆, 音效_盆)

private:
    void lose_armour() override { shed_armour(掉落物_盆); }
};
REGISTER_COMPONENT(AI_救生圈塑料盆僵尸ai);

}  // namespace hedgerow
