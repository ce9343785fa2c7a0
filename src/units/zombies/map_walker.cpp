/*
 * Switches a paper reader between biting and shooting. While the paper lasts, targeting and
 * attacks follow the inherited path; afterwards it sights enemies from further off, walks until
 * one is within gun range, and then holds the firing state, where animation events trigger the
 * shots and their sound.
 */
#include "units/zombies/reading_walker.h"

namespace hedgerow {

/// Bites while its map lasts; enraged, it runs into range and fires its gun instead.
class AI_军图僵尸ai final : public ReadingWalker {
public:
    const Template* 掉落物_枪 = nullptr;
    Clips 音效_机枪;

    AI_军图僵尸ai() : ReadingWalker({.walk = 6}) {}

    bool 判断_目标判断(const Unit& data) const override {
        return has_paper() ? ReadingWalker::判断_目标判断(data) : 判断_目标判断_远程(data);
    }

    bool 判断_目标判断_远程(const Unit& candidate) const {
        // With a reach and 攻击_范围 of 1, an enemy at gap 4 is already held as target (limit 5), but
        // the walker closes to 2 before firing.
        const Unit& self = unit();
        return open_enemy(self, candidate) && in_front(self, candidate, candidate.判断_厚度) &&
               gap(self, candidate) <= sight * self.reach() && same_row(self, candidate) &&
               nearer_than_held(self, candidate);
    }

    void 行动_状态机() override {
        choose_state();
        // Only the firing state is handled here, as it must end when attacking is forbidden or the
        // target is gone.
        if (!in_state(enraged.attack)) return act_out_state();
        if (unit().特征_无法攻击) return enter(enraged.stand);
        if (!target()) enter(enraged.walk);
    }

    void 状态改变_攻击() override {
        if (has_paper() || target_in_range()) ReadingWalker::状态改变_攻击();
    }

    void 状态改变_移动() override {
        // Stays put while the target is in gun range; otherwise the paper decides which walk it
        // takes.
        if (!target_in_range()) enter(next_manner().walk);
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_Q") fire();
        if (event == "ATTACK_SOUND") play_one(音效_机枪);
        ReadingWalker::响应_事件响应(event);
    }

    FIELDS(ReadingWalker, 掉落物_枪, 音效_机枪)

private:
    // In multiples of its bite's reach and damage.
    static constexpr float sight = 5;
    static constexpr float gun_range = 2;
    static constexpr float gun_damage = 5;

    /// Unlike its sight, the gun's range does not grow with its size.
    bool target_in_range() const {
        return target() && gap(unit(), *target()) <= gun_range * unit().攻击_范围;
    }

    void fire() {
        if (!target() || !has_head()) return;
        flash(*target());
        hurt(object(), *target(), gun_damage * unit().boosted_damage(), {刺穿, 物理, 直线弹药});
    }

    void shed_arm() override {
        // The gun goes with the arm, along with its muzzle flash.
        ReadingWalker::shed_arm();
        tear_off({"枪", "火光1"});
        drop_fresh(掉落物_枪, 0.7f);
    }
};
REGISTER_COMPONENT(AI_军图僵尸ai);

}  // namespace hedgerow
