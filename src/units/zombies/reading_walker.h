#pragma once

#include "units/zombies/armoured_walker.h"

namespace hedgerow {

/// How many times faster it walks, and harder it bites, once enraged.
struct Rage {
    float walk;
    float bite = 1;
};

/// A walker that reads as it goes, and flies into a lasting rage when its paper is torn or burnt.
class ReadingWalker : public ArmouredWalker {
public:
    const Template* 掉落物_眼镜 = nullptr;
    const Template* 特效_报纸 = nullptr;
    Clips 音效_愤怒;
    Clips 音效_报纸;

    void 事件响应_伤害(const Hit& hit) override;
    void 响应_事件响应(std::string_view event) override;

    FIELDS(ArmouredWalker, 掉落物_眼镜, 特效_报纸, 音效_愤怒, 音效_报纸)

protected:
    static constexpr Manner enraged{"stand_fn", "walk_fn", "attack_fn"};

    explicit ReadingWalker(const Rage& rage) : ArmouredWalker("报纸"), rage_(rage) {}

    bool has_paper() const { return unit().防具_当前值 > 0; }

    const Manner& manner() const override { return raging() ? enraged : plain; }
    const Manner& next_manner() const override { return has_paper() ? plain : enraged; }
    void step_forward() override { advance(移动速率 * (raging() ? rage_.walk : 1)); }
    void keep_attacking() override { bite(raging() ? rage_.bite : 1); }
    std::optional<float> animation_speed() const override;

    void lose_armour() override;
    void show_arm_lost() override;
    void lose_head() override;

private:
    bool raging() const { return in_state(enraged.stand, enraged.walk, enraged.attack); }

    Rage rage_;
};

}  // namespace hedgerow
