#include <algorithm>

#include "units/zombies/tall_blocker.h"
#include "units/zombies/zombie.h"

namespace hedgerow {

/// A small walker that rams its target and those behind it, and is carried past by the lunge.
class AI_热狗小鬼ai final : public Zombie {
public:
    const Template* 掉落物_头部 = nullptr;
    Clips 音效_断肢;
    /// The speed of the lunge.
    float 速度 = 0;

    void 行动_生命值检测() override {
        Unit& self = unit();
        if (reaches_stage(headless, 0)) {
            tear_off({"头部", "嘴"});
            play_one(音效_断肢);
            drop_fresh(掉落物_头部, 1.1f);
        }
        if (self.生命值_临界状态 == headless) self.生命值_当前值 -= bleeding * game_time_step();
        if (!alive(self)) self.生命值_临界状态 = dead;
        Zombie::行动_生命值检测();
    }

    void 行动_状态机() override {
        if (!in_state("attack")) 速度 = 0;
        Zombie::行动_状态机();
        if (in_state("attack") && 速度 > 0) lunge();
    }

    bool 判断_目标判断_范围(const Unit& data) const {
        const Unit& self = unit();
        return &data != target() && open_enemy(self, data) && in_front(self, data, data.判断_厚度) &&
               gap(self, data) <= self.攻击_范围 + 3 * self.属性修正_尺寸 && same_row(self, data);
    }

    void 响应_事件响应(std::string_view event) override {
        // Its gait has no slow step: it hops and rests.
        if (event == "WALK0") 移动速率 = 0;
        if (event != "WALK2") Zombie::响应_事件响应(event);
    }

    FIELDS(Zombie, 掉落物_头部, 音效_断肢, 速度)

private:
    enum Stage { whole, headless, dead };
    static constexpr float bleeding = 30;
    static constexpr float lunge_speed = 20;
    static constexpr float braking = 75;

    bool swings() const override { return true; }
    bool has_head() const override { return unit().生命值_临界状态 == whole; }

    void attack() override {
        速度 = lunge_speed;
        if (!has_head() || !target()) return;
        play_one(音效_攻击);
        ram(*target());
        if (target()->特性_跨越阻挡) return;
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (判断_目标判断_范围(*other)) ram(*other);
        }
    }

    void ram(Unit& victim) { strike(object(), victim, unit().boosted_damage(), {钝伤, 物理, 常规近战}); }

    void lunge() {
        const float step = move_pace() * frame_time;
        速度 = std::max(速度 - braking * step, 0.f);
        // A tall blocker holds the walker where it is, or puts it back clear of its edge; it never lunges at
        // one.
        if (target() && target()->特性_跨越阻挡) {
            stop_at_tall_blocker(unit());
            return;
        }
        object().move_by({unit().判断_当前方向 * 速度 * step, 0});
    }
};
REGISTER_COMPONENT(AI_热狗小鬼ai);

}  // namespace hedgerow
