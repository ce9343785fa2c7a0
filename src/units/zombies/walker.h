#pragma once

#include "units/zombies/zombie.h"

namespace hedgerow {

/// The numbers in which walkers' bodies differ.
struct Build {
    // Where the pieces fall from, in body sizes.
    float arm_height = 0.6f;
    float head_height = 2;
    /// Health per second, once the head is gone.
    float bleeding = 30;
};

/// A zombie that loses an arm at half health and its head at critical health, and then bleeds out.
class Walker : public Zombie {
public:
    const Template* 掉落物_胳膊 = nullptr;
    const Template* 掉落物_头部 = nullptr;
    Clips 音效_断肢;

    void 行动_生命值检测() override;

    FIELDS(Zombie, 掉落物_胳膊, 掉落物_头部, 音效_断肢)

protected:
    /// The values of 生命值_临界状态.
    enum Stage { whole, armless, headless, dead };

    explicit Walker(const Build& build = {}) : build_(build) {}

    /// Shows the stump.
    virtual void show_arm_lost();
    /// Sounds and drops the arm.
    virtual void shed_arm();
    /// Hides, sounds and drops the head.
    virtual void lose_head();
    /// Every frame without health.
    virtual void die() { enter("death"); }

    bool has_head() const override { return unit().生命值_临界状态 < headless; }
    const Build& build() const { return build_; }

private:
    Build build_;
};

}  // namespace hedgerow
