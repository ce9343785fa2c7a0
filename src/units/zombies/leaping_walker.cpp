#include "platform/scene/world.h"
#include "units/zombies/tall_blocker.h"
#include "units/zombies/walker.h"

namespace hedgerow {

/// Leaps over obstacles and strikes the rest; once, when hit on its way, it vanishes in smoke and runs.
class AI_忍者僵尸ai final : public Walker, public HitReceiver {
public:
    const Template* 物体_特效 = nullptr;
    Clips 音效_跳跃;
    Clips 音效_烟雾;
    /// It still carries the smoke bomb.
    bool 烟雾弹 = true;
    /// The gait of the leap.
    float 跳跃速率 = 0;
    /// A tall blocker stopped its last leap, so it strikes obstacles until it has moved on.
    bool 无法跳跃 = false;

    bool 判断_目标判断(const Unit& data) const override {
        // No slack for thickness, so that it lets go of an obstacle as soon as it is over the middle.
        const Unit& self = unit();
        return open_enemy(self, data) && in_front(self, data) && within_reach(self, data) &&
               same_row(self, data) && nearer_than_held(self, data);
    }

    void 行动_状态机() override {
        if (!in_state("walk")) 移动速率 = 0;
        if (!in_state("jump")) 跳跃速率 = 0;
        choose_state();

        if (in_state("walk", "run")) 无法跳跃 = false;
        if (!in_state("jump")) return act_out_state();
        leap();
        drop_lost_target();
    }

    void 状态改变_攻击() override {
        if (!target()) return;
        if (target()->判断_障碍物 && !无法跳跃) return restart("jump");
        restart("attack");
        if (hidden()) unit().状态_忍者隐身 = 0;
    }

    void 事件响应_伤害(const Hit& /*hit*/) override {
        if (烟雾弹 && !target() && has_head() && !hidden()) vanish();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_END" || event == "JUMP_END") return enter(hidden() ? "run" : "stand");
        if (event == "JUMP") play_one(音效_跳跃);
        if (event == "JUMP1") 跳跃速率 = 1;
        if (event == "JUMP0") 跳跃速率 = 0;
        Walker::响应_事件响应(event);
    }

    FIELDS(Walker, 物体_特效, 音效_跳跃, 音效_烟雾, 烟雾弹, 跳跃速率, 无法跳跃)

private:
    static constexpr Manner running{"stand", "run", "attack"};
    static constexpr float run_gait = 4;
    static constexpr float leap_gait = 8;

    bool hidden() const { return unit().状态_忍者隐身 > 0; }

    const Manner& manner() const override { return in_state("run") ? running : plain; }
    const Manner& next_manner() const override { return plain; }
    bool swings() const override { return true; }
    void step_forward() override { advance(in_state("run") ? run_gait : 移动速率); }

    std::optional<float> animation_speed() const override {
        return in_state("jump") ? walk_animation_speed() : Walker::animation_speed();
    }

    void leap() {
        if (held_up()) return halt();
        advance(leap_gait * 跳跃速率);
        if (!stop_at_tall_blocker(unit())) return;
        无法跳跃 = true;
        enter("stand");
    }

    void attack() override {
        if (!target() || !has_head()) return;
        strike(object(), *target(), unit().boosted_damage(), {切割, 物理, 常规近战});
        play_one(音效_攻击);
    }

    void vanish() {
        烟雾弹 = false;
        unit().状态_忍者隐身 = 1;
        unit().状态_免疫伤害 = false;
        play_one(音效_烟雾);
        spawn(物体_特效, unit().position());
        enter("run");
    }

    /// Its mask leaves it no jaw to lose.
    void lose_head() override {
        tear_off({"头部"});
        play_one(音效_断肢);
        drop_fresh(掉落物_头部, build().head_height);
    }
};
REGISTER_COMPONENT(AI_忍者僵尸ai);

}  // namespace hedgerow
