/*
 * Keeps two pools of health, one for the balloons and one for the body. Piercing hits drain the
 * first; when it is empty the zombie enters "jp", falls, and goes on with the "_jp" states. While
 * it floats, the state machine switches between gliding in "walk" and climbing in "sq". Height is
 * shared by all this: gliding, climbing and falling change it, and the animation update derives
 * the collision type from it.
 */
#include <algorithm>

#include "units/zombies/zombie.h"

namespace hedgerow {

/// Hangs from three balloons and floats over whatever is in its way, until piercing hits bring it down.
class AI_气球僵尸ai final : public Zombie, public HitReceiver {
public:
    const Template* 掉落物_胳膊 = nullptr;
    const Template* 掉落物_头部 = nullptr;
    const Template* 掉落物_帽子 = nullptr;
    Clips 音效_断肢;
    Clips 音效_气球爆炸;
    /// The height that it cruises at.
    float 底线高度 = 0.75f;
    float 气球生命值 = 100;
    float 气球生命值上限 = 100;
    /// How far it falls in a frame.
    float Y加速度 = 0;
    /// How many balloons have burst.
    int 气球临界状态 = 0;

    void 行动_生命值检测() override {
        Unit& self = unit();
        // The balloons come before die(), so if both pools run out in one check, "death_jp"
        // replaces the "jp" entered here.
        check_balloons();
        check_body();
        if (self.生命值_临界状态 == headless) self.生命值_当前值 -= bleeding * game_time_step();
        // A body that dies under whole balloons sinks too.
        if (!afloat() || !alive(self)) fall();
        if (!alive(self)) die();
    }

    void 行动_状态机() override {
        choose_state();
        if (in_state("walk")) return glide();
        if (in_state("sq")) return rise();
        act_out_state();
    }

    void 状态改变_攻击() override {
        // Limited to the standing and walking states on foot, so a target met in the air starts no
        // bite here.
        if (target() && in_state(on_foot.stand, on_foot.walk)) enter(on_foot.attack);
    }

    void 行动_动画更新() override {
        const float height = unit().判断_高度;
        // The bounds are strict: the default cruising height of 0.75 counts as 低空, and so does
        // exactly 1.25, while 0.25 is already 地面.
        unit().判断_碰撞类型 = height > 1.25f ? 飞行 : height > 0.25f ? 低空 : 地面;
        Zombie::行动_动画更新();
    }

    void 事件响应_伤害(const Hit& hit) override {
        if (hit.attack == 刺穿) 气球生命值 -= hit.amount;
    }

    void 响应_事件响应(std::string_view event) override {
        // Back in "walk", glide() checks the height again and starts another climb if the obstacle
        // is still not cleared.
        if (event == "SQ") restart("walk");
        if (event == "JP") enter(on_foot.stand);
        Zombie::响应_事件响应(event);
    }

    FIELDS(Zombie, 掉落物_胳膊, 掉落物_头部, 掉落物_帽子, 音效_断肢, 音效_气球爆炸, 底线高度, 气球生命值,
           气球生命值上限, Y加速度, 气球临界状态)

private:
    enum Stage { whole, hatless, armless, headless, dead };

    /// Where a piece falls from: afloat, it lies stretched out forward.
    struct Perch {
        float ahead_afloat;
        float height_afloat;
        float height_on_foot;
    };
    static constexpr Perch hat{1.6f, 1.8f, 2.4f};
    static constexpr Perch arm{0.8f, 0.5f, 0.6f};
    static constexpr Perch head{1.2f, 1.4f, 2};

    static constexpr Manner on_foot{"stand_jp", "walk_jp", "attack_jp"};
    static constexpr float bleeding = 30;
    static constexpr float glide_gait = 1.5f;
    static constexpr float sinking_speed = 1.5f;
    static constexpr float gravity = 0.15f;

    bool afloat() const { return 气球生命值 > 0; }
    bool has_head() const override { return unit().生命值_临界状态 < headless; }
    const Manner& manner() const override { return state().ends_with("_jp") ? on_foot : plain; }
    const Manner& next_manner() const override { return afloat() ? plain : on_foot; }

    std::optional<float> animation_speed() const override {
        return in_state("sq", "jp", "death_jp") ? pace() * wobble() : Zombie::animation_speed();
    }

    void check_balloons() {
        // Each call needs the stage left by the one before, so their order matters. With a limit
        // of 100, a drop to 30 bursts 气球2 and 气球3 in one check and leaves 气球1; a drop to 0 bursts
        // all three.
        const auto bursts = [&](int stage, float share, std::string_view slot) {
            if (气球临界状态 != stage || 气球生命值 > share * 气球生命值上限) return false;
            ++气球临界状态;
            tear_off({slot});
            play_one(音效_气球爆炸);
            return true;
        };
        bursts(0, 0.66f, "气球2");
        bursts(1, 0.33f, "气球3");
        if (bursts(2, 0, "气球1")) enter("jp");
    }

    void check_body() {
        if (reaches_stage(hatless, 0.66f)) {
            tear_off({"帽子"});
            shed(掉落物_帽子, hat);
        }
        if (reaches_stage(armless, 0.33f)) {
            figure().show("右手", 1);
            shed(掉落物_胳膊, arm);
        }
        if (reaches_stage(headless, 0)) {
            tear_off({"头部", "嘴"});
            shed(掉落物_头部, head);
        }
    }

    void shed(const Template* piece, const Perch& from) const {
        play_one(音效_断肢);
        if (!afloat()) return drop_fresh(piece, from.height_on_foot);
        drop_fresh(piece, from.height_afloat, from.ahead_afloat * facing());
    }

    void fall() {
        // The fall is a distance per frame, which a pause would not stop by itself.
        if (game_speed() <= 0) return;
        // The speed builds up with game time, but is taken off once per call. At a step of 0.02 it
        // gains 0.003 a call, so ten calls lower the zombie by 0.165. The height stops at 0.
        Y加速度 += gravity * game_time_step();
        unit().判断_高度 = std::max(unit().判断_高度 - Y加速度, 0.f);
    }

    void die() {
        // The state is tested before it is entered, so the burst is not heard again if a later
        // check gets here.
        if (afloat() && !in_state("death")) play_one(音效_气球爆炸);
        enter(afloat() ? "death" : "death_jp");
        unit().生命值_临界状态 = dead;
    }

    static float height_to_clear(const Unit& other) { return other.判断_身高 + 1; }

    void glide() {
        if (unit().特征_无法移动) return enter("stand");
        float& height = unit().判断_高度;
        // While there is a target the height is kept or raised; sinking back to 底线高度 waits until
        // there is none. Targets that stand 低矮 cause no climb.
        if (const Unit* obstacle = target()) {
            if (height < height_to_clear(*obstacle) && !stands(*obstacle, {低矮})) return enter("sq");
        } else if (height > 底线高度) {
            height = std::max(height - sinking_speed * game_time_step(), 底线高度);
        }
        advance(glide_gait);
    }

    void rise() {
        if (!target()) return;
        // Taller obstacles are climbed faster: for a height of 1.2 the rate is 2.4, and the climb
        // ends at 2.2. If the target is lost, the height stays as it is until "SQ" brings back
        // "walk".
        const float climb = (0.75f * target()->判断_身高 + 1.5f) * game_time_step();
        unit().判断_高度 = std::min(unit().判断_高度 + climb, height_to_clear(*target()));
    }
};
REGISTER_COMPONENT(AI_气球僵尸ai);

}  // namespace hedgerow
