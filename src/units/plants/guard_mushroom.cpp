/*
 * Gives a shooter a second, close attack and lets it turn round. A scan settles on the nearest
 * enemy, the state machine starts a stab or a shot by its distance, and the ATTACK_JZ event lands
 * the stab, while shots go through Shooter. Facing follows the held target on each animation
 * update.
 */
#include "units/plants/shooter.h"

namespace hedgerow {

/// The king's guard, who never sleeps: he turns to the nearest enemy, and stabs it if close or else shoots.
class AI_侍卫菇ai final : public Shooter {
public:
    Clips 音效_近战攻击;

    FIELDS(Shooter, 音效_近战攻击)

private:
    static constexpr float spear_reach = 3.5f;

    bool within_spear_reach(const Unit& other) const { return gap(unit(), other) <= spear_reach; }
    bool attacking() const { return in_state("attack", "attack_jz"); }

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        // From behind, an enemy counts only within the spear's 3.5: at a gap of 3 it may be
        // chosen, at 4 it may not.
        return open_enemy(self, data) && (in_front(self, data) || within_spear_reach(data)) &&
               gap(self, data) <= self.攻击_范围 && same_row(self, data) && nearer_than_held(self, data);
    }

    void 行动_目标集判断() override {
        if (charged()) take_each_target();
    }

    void 行动_状态机() override {
        // Lost targets go first, so that no attack begins on one.
        drop_lost_target();
        if (!unit().特征_无法攻击 && in_state("stand")) 状态改变_攻击();
        charge();
        if (attacking() && unit().特征_无法攻击) restart("stand");
    }

    void 状态改变_攻击() override {
        // The distance is measured once, as the attack begins; stab() does not check it again.
        if (target() && charged()) restart(within_spear_reach(*target()) ? "attack_jz" : "attack");
    }

    void 行动_动画更新() override {
        if (!target()) {
            face_forward();
        } else if (target()->x() != unit().x()) {
            unit().判断_当前方向 = target()->x() > unit().x() ? 1 : -1;
        }
        Shooter::行动_动画更新();
    }

    std::optional<float> animation_speed() const override {
        return attacking() ? attack_pace() * wobble() : Shooter::animation_speed();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_JZ") stab();
        Shooter::响应_事件响应(event);
    }

    void stab() {
        Unit& self = unit();
        self.攻击_间隔 = dice().between(0.2f, 0.25f);
        // The interval is already set by now, so a stab whose target has gone still changes it.
        if (!target()) return;
        play_one(音效_近战攻击);
        const float damage = 2 * self.boosted_damage() * static_cast<float>(self.状态_蛇草头);
        strike(object(), *target(), damage, {刺穿, 物理, 啃食近战});
    }

    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(),
                .height = 1.5f,
                .lifetime = 0.8f,
                .carries_row = false,
                .muzzle = {0.25f, 0}};
    }
};
REGISTER_COMPONENT(AI_侍卫菇ai);

}  // namespace hedgerow
