#pragma once

#include "units/zombies/zombie.h"

namespace hedgerow {

/// A zombie that swings a heavy weapon and keeps its arms; its face shows its health, up and down.
class Bruiser : public Zombie {
public:
    const Template* 掉落物_头部 = nullptr;
    Clips 音效_断肢;

    void 行动_生命值检测() override;

    FIELDS(Zombie, 掉落物_头部, 音效_断肢)

protected:
    /// The values of 生命值_临界状态 that follow the three looks of its head.
    enum Stage { headless = 3, dead };

    virtual void lose_head() = 0;

    bool swings() const override { return true; }
    bool has_head() const override { return unit().生命值_临界状态 < headless; }
};

}  // namespace hedgerow
