#include "units/zombies/walker.h"

namespace hedgerow {

/// Strikes with a ray that holds its target still and hides it from everyone but other ray walkers.
class AI_Z射线僵尸ai final : public Walker {
    static constexpr float hold_seconds = 2;

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        const bool seen = detectable(data) || data.状态_Z射线 > 0;
        return alive(data) && hostile(self, data) && seen && stands(data, within_sight) &&
               in_front(self, data, data.判断_厚度) && within_reach(self, data) && same_row(self, data) &&
               nearer_than_held(self, data);
    }

    /// It never bites: all its damage comes with the ray.
    void keep_attacking() override {}

    /// The ray needs no head.
    void attack() override {
        play_one(音效_攻击);
        Unit* victim = target();
        if (!victim) return;
        if (!victim->判断_Boss) give_status(*victim, "Z射线", hold_seconds);
        flash(*victim);
        hurt(object(), *victim, unit().boosted_damage(), {元素, 能量, 特殊弹药});
    }

    void lose_head() override {
        Walker::lose_head();
        tear_off({"Z头盔"});
    }
};
REGISTER_COMPONENT(AI_Z射线僵尸ai);

}  // namespace hedgerow
