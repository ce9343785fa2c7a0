/*
 * Attacks in swings, each "ATTACK" event striking all units of the row that pass the target test
 * and not just the held one. Armour and health can each bring it down: the loss of the armour
 * starts "death_wg", whose event "DEATH_QS" sets health to 0, while running out of health starts
 * "death".
 */
#include "units/zombies/zombie.h"

namespace hedgerow {

/// Spears everything in front of it from the back of a tortoise, which is its armour and takes it down too.
class AI_乌龟骑手僵尸ai final : public Zombie {
public:
    const Template* 掉落物_帽子 = nullptr;
    const Template* 掉落物_头部 = nullptr;
    Clips 音效_断肢;

    void 行动_生命值检测() override {
        Unit& self = unit();
        if (wear_armour("龟头部")) fall("death_wg");
        // With a critical value of 200 and a limit of 600, the hat goes at 400 and the head at
        // 200. Asking in this order lets one heavy hit take both in the same call.
        if (reaches_stage(hatless, 0.5f)) {
            pin_display("帽子", 1);
            shed(掉落物_帽子, 2.6f);
        }
        if (reaches_stage(headless, 0)) {
            tear_off({"头部", "胡子"});
            shed(掉落物_头部, 2.4f);
        }
        if (self.生命值_临界状态 == headless) self.生命值_当前值 -= 30 * game_time_step();
        if (!alive(self)) {
            // This has no effect while "death_wg" plays, so health emptied by "DEATH_QS" does not
            // switch to the other fall.
            fall("death");
            self.生命值_临界状态 = dead;
        }
    }

    // Unlike blocks_its_way(), this does not ask for a unit nearer than the held one, so attack()
    // can use it to find several victims.
    bool 判断_目标判断_范围(const Unit& data) const {
        const Unit& self = unit();
        return open_enemy(self, data) && in_front(self, data, data.判断_厚度) &&
               gap(self, data) <= 1.25f * self.reach() && same_row(self, data);
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "DEATH_QS") unit().生命值_当前值 = 0;
        Zombie::响应_事件响应(event);
    }

    FIELDS(Zombie, 掉落物_帽子, 掉落物_头部, 音效_断肢)

private:
    enum Stage { whole, hatless, headless, dead };

    bool swings() const override { return true; }
    bool has_head() const override { return unit().生命值_临界状态 < headless; }

    std::optional<float> animation_speed() const override {
        return in_state("death_wg") ? pace() * wobble() : Zombie::animation_speed();
    }

    /// Whichever of rider and mount gives out first decides how they fall.
    void fall(std::string_view way) {
        if (!in_state("death", "death_wg")) enter(way);
    }

    /// The rider sits well back on the shell.
    void shed(const Template* piece, float height) const {
        play_one(音效_断肢);
        // The minus sign puts the piece behind the rider: with a forward direction of -1 it falls
        // 0.75 to the right.
        drop_fresh(piece, height, -0.75f * unit().判断_前进方向);
    }

    void attack() override {
        if (!target() || !has_head()) return;
        play_one(音效_攻击);
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (判断_目标判断_范围(*other)) spear(*other);
        }
    }

    void spear(Unit& victim) const {
        constexpr HitKind thrust{刺穿, 物理, 常规近战};
        // Read before the armour is hurt, so that both calls go by the same answer. Such a victim
        // gets the full damage in each of them.
        const bool through_shield = victim.防具_特性_仅前端保护;
        if (through_shield) hurt_armour(object(), victim, unit().boosted_damage(), thrust);
        strike(object(), victim, unit().boosted_damage(), thrust, through_shield);
    }
};
REGISTER_COMPONENT(AI_乌龟骑手僵尸ai);

}  // namespace hedgerow
