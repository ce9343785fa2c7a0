#pragma once

#include "units/zombies/armoured_walker.h"

namespace hedgerow {

/// A walker that wears an iron pail on its head.
class AI_铁桶僵尸ai : public ArmouredWalker {
public:
    const Template* 掉落物_铁桶 = nullptr;
    Clips 音效_铁桶;

    AI_铁桶僵尸ai() : ArmouredWalker("铁桶") {}

    void 事件响应_伤害(const Hit& hit) override { clang_on_armour(hit, 音效_铁桶); }

    FIELDS(ArmouredWalker, 掉落物_铁桶, 音效_铁桶)

private:
    void lose_armour() override { shed_armour(掉落物_铁桶); }
};

}  // namespace hedgerow
