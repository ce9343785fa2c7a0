/*
 * Runs a swimmer whose health check sheds hat, arm and head in turn, then bleeds it to death. Its
 * water attack is driven by animation events: "ATTACK_D" releases the shock and "ATTACK_END"
 * returns it to "stand_xs". The shock picks its victims with the range test here, not by the held
 * target.
 */
#include "platform/scene/world.h"
#include "units/zombies/swimming.h"

namespace hedgerow {

/// Bites on land; in water it shocks every wet enemy near it, in three rows.
class AI_电鱼僵尸ai final : public Swimming<Walker> {
public:
    const Template* 掉落物_帽子 = nullptr;
    const Template* 特效_电流 = nullptr;
    Clips 音效_电流;

    void 行动_生命值检测() override {
        if (reaches_stage(hatless, 0.8f)) {
            pin_display("盆", 1);
            play_one(音效_断肢);
            drop_fresh(掉落物_帽子, 2.3f);
        }
        if (reaches_stage(one_armed, 0.4f)) {
            show_arm_lost();
            shed_arm();
        }
        if (reaches_stage(beheaded, 0)) {
            lose_head();
            // The armour goes with the head, whatever was left of it.
            unit().防具_当前值 = 0;
        }
        if (!has_head()) unit().生命值_当前值 -= build().bleeding * game_time_step();
        if (!alive(unit())) {
            unit().生命值_临界状态 = beheaded;
            die();
        }
    }

    // The reach grows with its size: at size 1.5 it is 6. Victims must be in water themselves.
    bool 判断_目标判断_范围(const Unit& data) const {
        const Unit& self = unit();
        return open_enemy(self, data, {地面, 低矮}) && data.判断_在水中 &&
               gap_in_x(self, data) <= 4 * self.属性修正_尺寸;
    }

    void 响应_事件响应(std::string_view event) override {
        // Once the head is gone, the attack animation may still send this event, but no shock
        // follows.
        if (event == "ATTACK_D" && has_head()) discharge();
        if (event == "ATTACK_END") restart("stand_xs");
        Swimming::响应_事件响应(event);
    }

    FIELDS(Swimming, 掉落物_帽子, 特效_电流, 音效_电流)

private:
    /// Its own values of 生命值_临界状态: the hat goes before the arm.
    enum { hatless = 1, one_armed, beheaded };

    bool swings() const override { return in_state("attack_xs"); }
    bool has_head() const override { return unit().生命值_临界状态 < beheaded; }

    void discharge() {
        const Unit& self = unit();
        play_one(音效_电流);
        if (Object* sparks = spawn(特效_电流, self.position() + Vec2{0.75f * self.判断_当前方向, 0})) {
            sparks->set_scale({self.判断_当前方向, 1});
        }

        constexpr HitKind shock{元素, 闪电, 范围伤害};
        // Each victim takes the full amount, however many there are: a boosted damage of 20 gives
        // 100 apiece.
        for (Unit* other : three_rows(self.判断_行)) {
            if (!判断_目标判断_范围(*other)) continue;
            const float damage = 5 * self.boosted_damage();
            // This flag of the victim decides whether its armour takes the shock first.
            if (other->防具_特性_仅前端保护) {
                hurt_armour_first(object(), *other, damage, shock);
            } else {
                hurt(object(), *other, damage, shock);
            }
            flash(*other);
        }
    }
};
REGISTER_COMPONENT(AI_电鱼僵尸ai);

}  // namespace hedgerow
